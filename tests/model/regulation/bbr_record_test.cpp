// The regulation check's record in the project file: its two layouts, the tail's defaults for
// older files, and a cut record that changes nothing.
#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/shield_test_support.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "settings/storage_state.h"
#include "support/error_number.h"
#include "support/stub_regulation_version.h"

namespace qn7 {
namespace {

using test::RecordBytes;

class BbrRecordTest : public test::EnvelopeFileTest {
 protected:
  // The program's own links, put back after each case.
  RegulationVersionLinks savedLinks_ = regulationVersionLinks();
  void TearDown() override {
    regulationVersionLinks() = savedLinks_;
    test::EnvelopeFileTest::TearDown();
  }
  // Reads `bytes` into `check` and gives the position after the read.
  Long Read(BBR_Class& check, const std::string& bytes, Single version, Integer readAs = 0) {
    const int fn = OpenBytes(bytes);
    check.LoadBin(fn, version, readAs);
    const Long after = Seek(fn);
    Close(fn);
    return after;
  }
};

// Fields 2..72 as a hand-made record holds them: Singles 1.5, 2.5, ... and Integers 10, 11, ...
// in field order, the Booleans true.
RecordBytes FixedPart() {
  RecordBytes r;
  float f = 1.5f;
  int i = 10;
  const auto F = [&] { r.F(f); f += 1.0f; };
  const auto I = [&] { r.I(i); ++i; };
  const auto B = [&] { r.I(-1); };
  F(), F(), F(), I(), I(), F(), F(), I(), F(), F(), F(), B(), I(), I(), F(), F(), B();  // 2..18
  for (int n = 19; n <= 35; ++n) F();
  I(), F(), F(), I(), F(), F(), F(), I(), F(), F(), I(), F(), F(), F(), F(), I(), F(), I(), I();  // 36..54
  F(), F(), F(), F(), F(), F(), B(), F(), F(), F(), F(), F(), F();  // 55..67
  r.I(27), r.I(3), r.I(4), r.I(2), r.I(0);  // 68..72: Version 27, index, nr, zone, zone auto
  return r;
}

RecordBytes Tail() {
  RecordBytes r;
  r.F(1.0f).F(0.8f);
  for (int i = 0; i <= 4; ++i) r.F(1.1f + i).F(0.5f + i);
  r.F(1.7f).F(1.9f).F(123.0f);
  return r;
}

TEST_F(BbrRecordTest, AHandMadeRecordIsReadFieldByField) {
  const std::string bytes = RecordBytes().I(27).Raw(FixedPart().str()).Raw(Tail().str()).str();
  ASSERT_EQ(bytes.size(), 306u);
  BBR_Class c;
  c.KylUppräkning = 4.0f;
  EXPECT_EQ(Read(c, bytes, 201705.0f), 307);
  // Singles count up from 1.5 and Integers from 10 in field order.
  EXPECT_EQ(c.A_Temp, 1.5f);
  EXPECT_EQ(c.TillLägg_Area_Effekt, 3.5f);
  EXPECT_EQ(c.Byggnads_Index, 10);
  EXPECT_EQ(c.Byggnads_Kod, 11);
  EXPECT_EQ(c.Effekt_MaxInstallerad_Auto, 12);
  EXPECT_EQ(c.Effekt_MaxInstallerad_UtanTillägg, 8.5f);
  EXPECT_TRUE(c.Effekt_Ok);
  EXPECT_EQ(c.ElUppvärmt_Auto, 14);
  EXPECT_TRUE(c.Energi_Ok);
  EXPECT_EQ(c.Fastighetsel_Maskiner, 11.5f);  // field 19, the eleventh Single
  EXPECT_EQ(c.Fastighetsel_ÄrVärde, 23.5f);   // field 31
  EXPECT_EQ(c.Brukarel_ÄrVärde, 27.5f);       // field 35
  EXPECT_EQ(c.Fastighetsel_Sort, 15);
  EXPECT_EQ(c.Frikyla_ÄrVärde, 29.5f);
  EXPECT_EQ(c.Help, 16);
  EXPECT_EQ(c.Luftflöde_DVUT_Auto, 18);
  EXPECT_EQ(c.Luftflöde_Typ, 19);
  EXPECT_EQ(c.NormalStorlek_Auto, 21);
  EXPECT_EQ(c.UM_Ärvärde, 45.5f);
  EXPECT_TRUE(c.UM_Godkänd);
  EXPECT_EQ(c.Värme_Ventilation_ÄrVärde, 51.5f);
  EXPECT_EQ(c.Version, 27);
  EXPECT_EQ(c.Version_Index, 3);
  EXPECT_EQ(c.zon, 2);
  EXPECT_EQ(c.Zon_Auto, 0);
  EXPECT_EQ(c.BenVersion, 1.0f);
  EXPECT_EQ(c.Primärenergifaktor_Ort, 0.8f);
  EXPECT_EQ(c.Primärenergifaktor_Värme_PE(4), 5.1f);
  EXPECT_EQ(c.Primärenergifaktor_Värme_TOT(2), 2.5f);
  EXPECT_EQ(c.Primärenergifaktor_Kyla, 1.7f);
  EXPECT_EQ(c.Primärenergifaktor_FastEl, 1.9f);
  EXPECT_EQ(c.Byggnadens_primärenergital, 123.0f);
  // Not in the record: the display factor of cooling is the version's factor of electricity.
  EXPECT_EQ(c.Primärenergifaktor_Kyla_Disp, kDefaultElFactor);
  EXPECT_EQ(c.KylUppräkning, 4.0f);

  EXPECT_EQ(Written([&](int fn) { c.StoreBin(fn, 201705.0f); }), bytes);
}

TEST_F(BbrRecordTest, WritingAndReadingGivesTheSameRecordAndTheVersionIsSelected) {
  // The fake classes give version v the factor of electricity 1 + v / 100.
  test::ScopedStubRegulationVersions versions;
  BBR_Class c;
  c.Version = 25;
  c.Effekt_Ok = true;
  c.Brukarel_Extra_ÄrVärde = 3.25f;
  c.Primärenergifaktor_Värme_TOT(4) = 0.75f;
  c.BenVersion = 2.0f;
  const std::string bytes = Written([&](int fn) { c.StoreBin(fn, 201705.0f); });
  ASSERT_EQ(bytes.size(), 306u);
  EXPECT_EQ(test::Int16At(bytes, 0), 25);
  EXPECT_EQ(test::Int16At(bytes, 236), 25);
  EXPECT_EQ(test::Int16At(bytes, 40), -1);
  EXPECT_EQ(test::SingleAt(bytes, 116), 3.25f);
  EXPECT_EQ(test::SingleAt(bytes, 290), 0.75f);

  BBR_Class r;  // the version-28 object is active
  EXPECT_EQ(Read(r, bytes, 201705.0f), 307);
  EXPECT_EQ(Written([&](int fn) { r.StoreBin(fn, 201705.0f); }), bytes);
  // The factor of the object active before the read (28), not of the version read (25).
  EXPECT_EQ(r.Primärenergifaktor_Kyla_Disp, 1.28f);
  ASSERT_NE(r.VERSIONSDATA(), nullptr);
  EXPECT_EQ(r.VERSIONSDATA()->Version, 25);
  EXPECT_EQ(r.VERSIONSDATA()->Mother, &r);
}

TEST_F(BbrRecordTest, WithoutVersionClassesTheVersionLinkGivesTheFactorOfElectricity) {
  regulationVersionLinks().Create = nullptr;
  regulationVersionLinks().ElFactor = [](Integer v) { return v == 26 ? 1.8f : 9.0f; };
  BBR_Class c;
  c.Version = 25;
  const std::string bytes = Written([&](int fn) { c.StoreBin(fn, 201705.0f); });
  BBR_Class r;  // version 26
  Read(r, bytes, 201705.0f);
  EXPECT_EQ(r.Primärenergifaktor_Kyla_Disp, 1.8f);
  // A record without tail takes it for every factor.
  Read(r, FixedPart().str(), 0.0f);
  EXPECT_EQ(r.Primärenergifaktor_Värme_PE(0), 9.0f);  // the version before this read: 25
}

TEST_F(BbrRecordTest, OlderLayoutsAreReadThroughTheirGates) {
  struct Case {
    Single version;
    Integer readAs;
    bool leadingVersion;
    bool tail;
    Long consumed;
  };
  for (const Case& k : {Case{201612.0f, 0, true, true, 306}, Case{201611.0f, 0, false, false, 244},
                        Case{0.0f, 0, false, false, 244}, Case{0.0f, 2, false, true, 304},
                        Case{201611.0f, 2, false, true, 304}}) {
    RecordBytes r;
    if (k.leadingVersion) r.I(27);
    r.Raw(FixedPart().str());
    if (k.tail) r.Raw(Tail().str());
    r.I(0x7777);  // what follows the record
    BBR_Class c;
    EXPECT_EQ(Read(c, r.str(), k.version, k.readAs), k.consumed + 1) << k.version << " " << k.readAs;
    EXPECT_EQ(c.Version, 27);
    EXPECT_EQ(c.A_Temp, 1.5f);
    if (k.tail) {
      EXPECT_EQ(c.Byggnadens_primärenergital, 123.0f);
      EXPECT_EQ(c.BenVersion, 1.0f);
    } else {
      // Defaults: every factor the version's factor of electricity, the number 1.
      EXPECT_EQ(c.Primärenergifaktor_Värme_PE(3), kDefaultElFactor);
      EXPECT_EQ(c.Primärenergifaktor_Värme_TOT(0), 1.0f);
      EXPECT_EQ(c.Primärenergifaktor_FastEl, kDefaultElFactor);
      EXPECT_EQ(c.Primärenergifaktor_Kyla, kDefaultElFactor);
      EXPECT_EQ(c.Byggnadens_primärenergital, 1.0f);
      EXPECT_EQ(c.BenVersion, 0.0f);
    }
  }
  // A writer of an older version leaves the tail out.
  BBR_Class c;
  EXPECT_EQ(Written([&](int fn) { c.StoreBin(fn, 201610.0f); }).size(), 246u);
}

TEST_F(BbrRecordTest, ARecordWithoutTailTakesTheSitesGeographicFactor) {
  // Ale (site 3) has 0.9 of its own; Abisko (site 1) has none and takes its nearest site's.
  const std::string bytes = FixedPart().str();
  projectInput().SVEBY16 = 3;
  BBR_Class c;
  Read(c, bytes, 0.0f);
  EXPECT_EQ(c.Primärenergifaktor_Ort, 0.9f);

  projectInput().SVEBY16 = 1;
  Read(c, bytes, 0.0f);
  SVEBY16_DataClass& sites = MyClimate().D();
  ASSERT_GE(sites.NearPrimEnergyFaktorOrt(1), 1.0f);
  EXPECT_NE(c.Primärenergifaktor_Ort, 999.0f);
  EXPECT_EQ(c.Primärenergifaktor_Ort, sites.PrimEnergyFaktor(static_cast<int>(sites.NearPrimEnergyFaktorOrt(1))));
}

TEST_F(BbrRecordTest, AStandardUseStampBelowOneReadsAsZero) {
  RecordBytes tail;
  tail.F(0.5f);
  const std::string full = Tail().str();
  const std::string bytes = RecordBytes().I(27).Raw(FixedPart().str()).Raw(tail.str()).Raw(full.substr(4)).str();
  BBR_Class c;
  Read(c, bytes, 201705.0f);
  EXPECT_EQ(c.BenVersion, 0.0f);
}

TEST_F(BbrRecordTest, ACutRecordIsRefusedAndChangesNothing) {
  BBR_Class source;
  source.A_Temp = 812.0f;
  source.Version = 27;
  const std::string bytes = Written([&](int fn) { source.StoreBin(fn, 201705.0f); });
  for (std::size_t cut : {std::size_t{1}, std::size_t{100}, std::size_t{244}, std::size_t{305}}) {
    BBR_Class c;
    c.Help = 5;
    const std::string before = Written([&](int fn) { c.StoreBin(fn, 201705.0f); });
    EXPECT_EQ(test::ErrorNumberOf([&] { Read(c, bytes.substr(0, cut), 201705.0f); }), 62) << cut;
    EXPECT_EQ(Written([&](int fn) { c.StoreBin(fn, 201705.0f); }), before) << cut;
  }
}

TEST_F(BbrRecordTest, CopyOfTakesTheListedFieldsOnly) {
  BBR_Class s;
  s.Version = 28;
  s.Primärenergifaktor_Kyla_Disp = 2.0f;
  s.Byggnadens_primärenergital = 77.0f;
  s.Primärenergifaktor_Värme_PE(2) = 1.3f;
  s.FileVersion = 5.0f;
  s.Viktningsfaktor_Kyla = 3.0f;
  s.Solceller_Export_ÄrVärde = 9.0f;
  s.Atemp_LägenhetMax = 40.0f;
  s.Brukarel_ÄrVärde = 6.0f;  // stored, but a result of the calculation, not copied
  BBR_Class c;
  c.CopyOf(s);
  EXPECT_EQ(c.Version, 28);
  EXPECT_EQ(c.Primärenergifaktor_Kyla_Disp, 2.0f);
  EXPECT_EQ(c.Byggnadens_primärenergital, 77.0f);
  EXPECT_EQ(c.Primärenergifaktor_Värme_PE(2), 1.3f);
  EXPECT_EQ(c.FileVersion, -2.0f);
  EXPECT_EQ(c.Viktningsfaktor_Kyla, 0.0f);
  EXPECT_EQ(c.Solceller_Export_ÄrVärde, 0.0f);
  EXPECT_EQ(c.Atemp_LägenhetMax, 30.0f);
  EXPECT_EQ(c.Brukarel_ÄrVärde, 0.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { c.Primärenergifaktor_Värme_TOT(5); }), 9);
}

TEST_F(BbrRecordTest, TheProjectHoldsItsOwnCheck) {
  RegulationCheck().Version = 22;
  Project copy = CurrentProject();
  RegulationCheck().Version = 25;
  EXPECT_EQ(copy.regulationCheck.get().Version, 22);
}

TEST_F(BbrRecordTest, TheRestoreWindowsChoiceOfTheDecemberBuildReadsTheTail) {
  RecordBytes r;
  r.Raw(FixedPart().str()).Raw(Tail().str()).I(0x7777);
  storageState().Pl_OldFileCompat = 2;
  BBR_Class c;
  EXPECT_EQ(Read(c, r.str(), 0.0f), 305);
  EXPECT_EQ(c.Byggnadens_primärenergital, 123.0f);
  // The other older build's choice reads the layout without tail.
  storageState().Pl_OldFileCompat = 1;
  BBR_Class d;
  EXPECT_EQ(Read(d, r.str(), 0.0f), 245);
  EXPECT_EQ(d.Byggnadens_primärenergital, 1.0f);
  storageState().Pl_OldFileCompat = 0;
}

TEST_F(BbrRecordTest, AnImportedRecordWithoutTailLeavesTheProjectsFactorAlone) {
  // Ale (site 3) has the geographic factor 0.9.
  projectInput().SVEBY16 = 3;
  RegulationCheck().Primärenergifaktor_Ort = 1.0001f;
  BBR_Class imported;
  Read(imported, FixedPart().str(), 0.0f);
  EXPECT_EQ(imported.Primärenergifaktor_Ort, 0.9f);
  EXPECT_EQ(RegulationCheck().Primärenergifaktor_Ort, 1.0001f);
}

TEST_F(BbrRecordTest, ChoosingVersion29OnReadOrCopyKeepsTheUsersFactorOfElectricity) {
  // The fake version-29 class writes 1.8 into the user's factor when created, as the real one
  // once did.
  test::ScopedStubRegulationVersions versions(true);
  BBR_Class probe;
  PrimaryEnergyFactors().TAL(1) = 2.5f;
  probe.SetVersion(29);
  ASSERT_EQ(PrimaryEnergyFactors().TAL(1), 1.8f);

  BBR_Class source;
  source.Version = 29;
  const std::string bytes = Written([&](int fn) { source.StoreBin(fn, 201705.0f); });
  PrimaryEnergyFactors().TAL(1) = 2.5f;
  BBR_Class imported;
  Read(imported, bytes, 201705.0f);
  EXPECT_EQ(imported.VERSIONSDATA()->Version, 29);
  EXPECT_EQ(PrimaryEnergyFactors().TAL(1), 2.5f);

  BBR_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.VERSIONSDATA()->Version, 29);
  EXPECT_EQ(PrimaryEnergyFactors().TAL(1), 2.5f);
}

TEST_F(BbrRecordTest, CopyOfSelectsTheCopiedVersionAndCopiesTheStandardUseData) {
  test::ScopedStubRegulationVersions versions;
  BBR_Class s;
  s.Version = 25;
  s.BEN.ByggnadsIndex = 5;
  s.BEN.AndelArea(1) = 10.0f;
  s.BEN.AntalLägenheter(3) = 4.0f;
  s.BEN.BEN_Version = "2.0";
  BBR_Class c;
  c.FileVersion = 7.0f;
  c.CopyOf(s);
  ASSERT_NE(c.VERSIONSDATA(), nullptr);
  EXPECT_EQ(c.VERSIONSDATA()->Version, 25);
  EXPECT_EQ(c.VERSIONSDATA()->Mother, &c);
  EXPECT_NE(c.VERSIONSDATA(), s.VERSIONSDATA());
  EXPECT_EQ(c.BEN.ByggnadsIndex, 5);
  EXPECT_EQ(c.BEN.AndelArea(1), 10.0f);
  EXPECT_EQ(c.BEN.AntalLägenheter(3), 4.0f);
  EXPECT_EQ(c.BEN.BEN_Version, "1.0");
  EXPECT_EQ(c.FileVersion, 7.0f);
  // The standard use data is in no record: a written and read check keeps its own.
  c.BEN.ByggnadsIndex = 2;
  const std::string bytes = Written([&](int fn) { s.StoreBin(fn, 201705.0f); });
  Read(c, bytes, 201705.0f);
  EXPECT_EQ(c.BEN.ByggnadsIndex, 2);
}

}  // namespace
}  // namespace qn7
