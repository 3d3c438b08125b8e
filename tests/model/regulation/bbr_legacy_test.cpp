// The regulation check and the old-format regulation record: codes written after a calculation
// and settings taken from older files.
#include <gtest/gtest.h>

#include "app/program.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "support/error_number.h"
#include "support/stub_regulation_version.h"

namespace qn7 {
namespace {

class BbrLegacyTest : public ::testing::Test {
 protected:
  // The program's own links, put back after each case.
  RegulationVersionLinks savedLinks_ = regulationVersionLinks();
  void SetUp() override { ResetAllState(); }
  void TearDown() override {
    regulationVersionLinks() = savedLinks_;
    ResetAllState();
  }
  Single& S(int j) { return projectInput().bv.BBRMinne.at(j); }
  Integer& I(int k) { return projectInput().bv.BBR_Text.at(k - 1); }
};

TEST_F(BbrLegacyTest, PutToLegacyWritesTheCodesOfVersionZoneAndBuilding) {
  struct Case {
    Integer version;
    Integer zon;
    Integer index;
    Integer normal;
    Single versionCode;
    Integer zoneCode;
    Single buildingCode;
  };
  // Zone code 3 - zon for the three-zone versions 16..21, 4 - zon after them.
  for (const Case& k : {Case{28, 1, 0, 1, 7, 3, 0}, Case{19, 1, 2, 0, 2, 2, 1}, Case{21, 2, 1, 0, 4, 1, 1},
                        Case{22, 1, 1, 0, 5, 3, 3}, Case{25, 3, 2, 1, 7, 1, 4}, Case{16, 1, 2, 0, 1, 2, 1}}) {
    BBR_Class c;
    c.Version = k.version;
    c.zon = k.zon;
    c.Byggnads_Index = k.index;
    c.NormalStorlek = k.normal;
    c.Fastighetsel_Belysning_Andel = 40.0f;
    c.Fastighetsel_Maskiner_Andel = 60.0f;
    c.Effekt_ÄrVärde = 8.5f;
    c.ElUppvärmt = 1;
    c.PutToLegacy();
    EXPECT_EQ(S(5), k.versionCode) << k.version;
    EXPECT_EQ(S(6), k.zoneCode) << k.version;
    EXPECT_EQ(I(2), k.zoneCode) << k.version;
    EXPECT_EQ(S(3), k.buildingCode) << k.version;
    EXPECT_EQ(I(1), k.index) << k.version;
    EXPECT_EQ(S(1), 40.0f);
    EXPECT_EQ(S(2), 60.0f);
    EXPECT_EQ(S(4), 8.5f);
    EXPECT_EQ(S(8), 1.0f);
  }
  // A building type outside the code table leaves the code as it was.
  S(3) = 9.0f;
  BBR_Class odd;
  odd.Version = 25;
  odd.Byggnads_Index = 3;
  odd.PutToLegacy();
  EXPECT_EQ(S(3), 9.0f);
  // A zone whose code overflows writes nothing: 4 - (-32767) is beyond the Integer range.
  odd.zon = -32767;
  odd.Fastighetsel_Belysning_Andel = 99.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { odd.PutToLegacy(); }), 6);
  EXPECT_EQ(S(1), 0.0f);  // still the first odd write
  EXPECT_EQ(I(2), 3);
}

TEST_F(BbrLegacyTest, SetFromLegacyTakesTheSettingsAndSelectsTheVersion22Object) {
  test::ScopedStubRegulationVersions versions;
  S(1) = 30.0f;
  S(2) = 45.0f;
  S(4) = 6.0f;
  S(7) = 0.4f;
  S(8) = 0.5f;  // halves to even: 0
  S(11) = 2.5f;  // 2
  S(12) = 0.7f;
  S(13) = 3.0f;
  S(5) = 0.0f;
  S(6) = 3.0f;
  I(1) = 3;
  BBR_Class c;
  c.NormalStorlek = 1;
  c.Fastighetsel_Belysning = 12.0f;
  c.SetFromLegacy();
  EXPECT_EQ(S(5), 6.0f);  // a missing code is mended in the record itself
  EXPECT_EQ(c.Version, 24);
  ASSERT_NE(c.VERSIONSDATA(), nullptr);
  EXPECT_EQ(c.VERSIONSDATA()->Version, 22);  // the class of versions 22..24
  EXPECT_EQ(c.VERSIONSDATA()->Mother, &c);
  EXPECT_EQ(c.zon, 1);  // 4 - 3, no test-year site
  EXPECT_EQ(c.Byggnads_Index, 1);
  EXPECT_EQ(c.Fastighetsel_Sort, 0);
  EXPECT_EQ(c.Fastighetsel_Belysning_Andel, 30.0f);
  EXPECT_EQ(c.Fastighetsel_Maskiner_Andel, 45.0f);
  EXPECT_EQ(c.Fastighetsel_Extra_Andel, 100.0f);
  EXPECT_EQ(c.ElUppvärmt_Auto, 0);
  EXPECT_EQ(c.Luftflöde_DVUT_Auto, 0);
  EXPECT_EQ(c.ElUppvärmt_Effekt, 6.0f);
  EXPECT_EQ(c.Effekt_MaxInstallerad, 6.0f);
  EXPECT_EQ(c.Luftflöde_DVUT_Eget, 0.4f);
  EXPECT_EQ(c.Luftflöde_Eget, 0.7f);
  EXPECT_EQ(c.Luftflöde_Typ, 2);
  EXPECT_EQ(c.ElUppvärmt, 0);
  EXPECT_EQ(c.Frikyla_ÄrVärde, 3.0f);
  EXPECT_EQ(c.NormalStorlek, 1);
  EXPECT_EQ(c.Fastighetsel_Belysning, 12.0f);
}

TEST_F(BbrLegacyTest, OlderVersionsCountZonesFromThreeAndCodeTheBuildingInTheValues) {
  struct Case {
    Single versionCode;
    Single buildingCode;
    Integer version;
    Integer index;
  };
  for (const Case& k : {Case{1, 0, 16, 0}, Case{4, 1, 21, 1}, Case{2, 4, 19, 2}}) {
    S(5) = k.versionCode;
    S(6) = 1.0f;
    S(3) = k.buildingCode;
    I(1) = 0;
    BBR_Class c;
    c.Byggnads_Index = 2;
    c.SetFromLegacy();
    EXPECT_EQ(c.Version, k.version);
    EXPECT_EQ(c.zon, 2);  // 3 - 1
    EXPECT_EQ(c.Byggnads_Index, k.index);
    EXPECT_EQ(c.Fastighetsel_Sort, 1);
  }
}

TEST_F(BbrLegacyTest, ATestYearSiteGivesItsZoneAndWritesItBack) {
  // Ale (site 3) lies in zone 4 of the site table.
  projectInput().SVEBY16 = 3;
  S(5) = 5.0f;
  S(6) = 3.0f;
  I(1) = 7;
  BBR_Class c;
  c.SetFromLegacy();
  EXPECT_EQ(c.Version, 22);
  EXPECT_EQ(c.zon, 4);
  EXPECT_EQ(S(6), 4.0f);
  EXPECT_EQ(c.Byggnads_Index, 1);
  EXPECT_EQ(c.Fastighetsel_Sort, 0);
}

TEST_F(BbrLegacyTest, AnUnknownVersionComesBackAsVersion24) {
  BBR_Class c;
  c.Version = 17;
  c.PutToLegacy();
  BBR_Class r;
  r.SetFromLegacy();
  EXPECT_EQ(r.Version, 24);
}

TEST_F(BbrLegacyTest, SetFromLegacySelectsTheObjectOfTheVersionItSets) {
  test::ScopedStubRegulationVersions versions;
  struct Case {
    Single versionCode;
    Integer version;
    Integer classVersion;
  };
  // Versions 19..21 share the version-19 class, 22..24 the version-22 class.
  for (const Case& k : {Case{1, 16, 16}, Case{2, 19, 19}, Case{3, 20, 19}, Case{4, 21, 19}, Case{5, 22, 22},
                        Case{7, 24, 22}}) {
    S(5) = k.versionCode;
    BBR_Class c;
    c.SetFromLegacy();
    EXPECT_EQ(c.Version, k.version);
    ASSERT_NE(c.VERSIONSDATA(), nullptr);
    EXPECT_EQ(c.VERSIONSDATA()->Version, k.classVersion) << k.version;
  }
}

TEST_F(BbrLegacyTest, AnOverflowingRecordChangesNeitherObjectNorRecord) {
  test::ScopedStubRegulationVersions versions;
  S(1) = 30.0f;
  S(5) = 1.0f;
  S(8) = 1.0e6f;  // beyond the Integer range
  BBR_Class c;
  c.Fastighetsel_Belysning_Andel = 5.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { c.SetFromLegacy(); }), 6);
  EXPECT_EQ(c.Fastighetsel_Belysning_Andel, 5.0f);
  EXPECT_EQ(c.Version, 26);
  S(8) = 0.0f;
  S(5) = 0.0f;
  BBR_Class d;
  d.Version = 28;
  S(6) = 70000.0f;  // 4 - 70000 overflows; the mended version code stays unwritten
  EXPECT_EQ(test::ErrorNumberOf([&] { d.SetFromLegacy(); }), 6);
  EXPECT_EQ(S(5), 0.0f);
  EXPECT_EQ(d.Version, 28);
}

}  // namespace
}  // namespace qn7
