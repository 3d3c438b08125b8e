// The FEBY12 data: the locality table, the criteria's start and automatic site values, and the
// 258-byte record of the three criteria objects.
#include <gtest/gtest.h>

#include "model/envelope/shield_test_support.h"
#include "model/regulation/feby12_class.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

// Checks the locality lookup of FEBY12_class, the automatic site values of its criteria objects,
// and the record it saves and loads. Automatic values come from the shared function link returned
// by feby12SiteLink, which a test replaces to place the project at a chosen site. The link in
// force is kept when the fixture is built and put back in TearDown, so a replaced one does not
// reach other tests. The record tests compare bytes, which shows a field that is shifted, lost or
// changed by a failed load.
class Feby12RecordTest : public test::EnvelopeFileTest {
 protected:
  void TearDown() override {
    feby12SiteLink() = installedLink_;
    test::EnvelopeFileTest::TearDown();
  }
  const Feby12SiteLink installedLink_ = feby12SiteLink();
};

// A site found in the link list as FEBY12 locality 1 (Kiruna), zone 1.
bool Kiruna(Integer& locality, Integer& zone) {
  // A finder fills in both results and returns true when the site is found.
  locality = 1;
  zone = 1;
  return true;
}

TEST_F(Feby12RecordTest, TheLocalityTable) {
  const FEBY12_class f;
  EXPECT_EQ(f.DUT_Antal, 26);
  EXPECT_EQ(f.DUT_ORT(6), "Östersund/Frösön");
  EXPECT_EQ(f.DUT_DUT(1, 12), -24.3f);
  EXPECT_EQ(f.DUT_DUT(26, 1), -11.6f);
  EXPECT_EQ(f.DUT_DUT(13, 5), -13.8f);
  // Rows run from 1 to 26 and days from 1 to 12. Outside them the temperature lookup answers
  // -9999, while the name lookup below raises error 9.
  for (auto [n, days] : {std::pair{0, 12}, std::pair{27, 12}, std::pair{5, 13}, std::pair{5, 0}}) {
    EXPECT_EQ(f.DUT_DUT(static_cast<Integer>(n), static_cast<Integer>(days)), -9999.0f) << n << " " << days;
  }
  EXPECT_EQ(test::ErrorNumberOf([&] { f.DUT_ORT(27); }), 9);
}

TEST_F(Feby12RecordTest, CriteriaStartValuesAndTheSitesAutomaticValues) {
  FEBY12_class f;
  EXPECT_EQ(f.Passivhus.Style, "Passivhus");
  EXPECT_EQ(f.Minienergihus.Style, "MiniEnergihus");
  // The project's climate site is in no link list: it is not found.
  EXPECT_EQ(f.Passivhus.Ort_, 0);
  EXPECT_EQ(f.Passivhus.DVUT_12_, 0.0f);
  EXPECT_EQ(f.Passivhus.Verksamhetstid, 40.0f);
  EXPECT_EQ(f.Passivhus.Koefficient_E, 0.07f);
  EXPECT_EQ(f.Passivhus.Koefficient_F, 20.0f);
  EXPECT_EQ(f.Nollenergihus.E_el().Qvote, 2.5f);
  EXPECT_EQ(f.Nollenergihus.E_ö().Qvote, 1.0f);
  EXPECT_EQ(f.Nollenergihus.E_fjv().Qvote, 0.8f);
  EXPECT_EQ(f.Nollenergihus.E_kyla().Qvote, 0.4f);

  // The link changes after the object was built, so the stored fields still hold 0 until the
  // reading methods ask again.
  feby12SiteLink().Find = Kiruna;
  FEBY12_PAM_Class& p = f.Passivhus;
  EXPECT_EQ(p.Ort(), 1);
  EXPECT_EQ(p.Klimatzon(), 1);
  // Locality 1 at 12 days in the table gives -24.3.
  EXPECT_EQ(p.DVUT_12(), -24.3f);
  EXPECT_EQ(p.DVUT_12_, -24.3f);  // stored by the read
  // Writing the design temperature ends only its own automatic value.
  p.DVUT_12(-20.0f);
  EXPECT_EQ(p.DVUT_12_Auto, 0);
  EXPECT_EQ(p.Ort_Auto, 1);
  EXPECT_EQ(p.DVUT_12(), -20.0f);

  // The copy keeps the automatic flags and holds the source's values brought up to date; it
  // follows a later change of the site.
  FEBY12_PAM_Class copy;
  // Minienergihus has not been read since the link changed, so 1 in the copy's Ort_ shows that
  // CopyOf refreshes the values first.
  copy.CopyOf(f.Minienergihus);
  EXPECT_EQ(copy.Style, "MiniEnergihus");
  EXPECT_EQ(copy.Ort_Auto, 1);
  EXPECT_EQ(copy.Klimatzon_Auto, 1);
  EXPECT_EQ(copy.DVUT_12_Auto, 1);
  EXPECT_EQ(copy.Ort_, 1);
  EXPECT_EQ(copy.DVUT_12_, -24.3f);
  // An empty link finds no site. The copy's values are still automatic, so they drop back to 0 on
  // the next read.
  feby12SiteLink() = {};
  EXPECT_EQ(copy.Ort(), 0);
  EXPECT_EQ(copy.DVUT_12(), 0.0f);
}

TEST_F(Feby12RecordTest, TheZeroEnergyBalance) {
  FEBY12_Nollenergihus_Class z;
  // Turns off the automatic Till of these three so that the assigned figures count.
  for (auto* e : {&z.E_el(), &z.E_ö(), &z.E_fjv()}) e->Till_Auto = 0;
  z.E_el().Till = 30.0f;
  z.E_el().Från = 10.0f;
  z.E_ö().Till = 5.0f;
  z.E_kyla().Från = 2.0f;
  EXPECT_EQ(z.E_el().Balans_Qvote(), 50.0f);  // (30 - 10) * 2.5
  // Only Från is set here, so the balance is 0 - 2 = -2.
  EXPECT_EQ(z.E_kyla().Balans(), -2.0f);
}

TEST_F(Feby12RecordTest, AHandMadeRecordIsReadFieldByFieldAndWrittenBackTheSame) {
  RecordBytes r;
  r.I(-1);
  // Each energy kind takes 16 bytes: three Singles and two Integers. With the leading Integer that
  // makes 2 + 4 * 16 = 66. The kinds differ by c, so c = 2 gives E_fjv a Till of 12.
  for (int c = 0; c < 4; ++c) r.F(10.0f + c).I(0).F(1.0f + c).I(1).F(0.5f * c);
  ASSERT_EQ(r.size(), 66u);
  // Each criteria object takes 96 bytes, and 66 + 2 * 96 = 258. Adding style to two fields tells
  // the objects apart: Ort_ is 7 in the first and 8 in the second.
  for (int style = 0; style < 2; ++style) {
    r.I(-1).I(1).I(7 + style).I(0).I(2).I(0).F(-18.5f).I(0).F(70.0f).I(0).I(1);
    r.F(0.3f).I(0).F(450.0f).I(0).F(120.0f).I(0).F(0.8f).I(0).F(25.0f).I(0);
    r.F(5.0f).F(0.1f).F(15.0f).F(42.0f + style).F(11.0f).F(12.0f).F(13.0f).F(14.0f).I(0).I(0).I(0).I(2);
  }
  ASSERT_EQ(r.size(), 258u);
  FEBY12_class f;
  const int fn = OpenBytes(r.str());
  f.load(fn);
  // Positions count from 1, so 259 means that exactly 258 bytes were read.
  EXPECT_EQ(Seek(fn), 259);
  Close(fn);
  EXPECT_EQ(f.Nollenergihus.DataChecked, -1);
  EXPECT_EQ(f.Nollenergihus.E_fjv().Till, 12.0f);
  EXPECT_EQ(f.Nollenergihus.E_fjv().Till_Auto, 0);
  EXPECT_EQ(f.Nollenergihus.E_kyla().Från, 4.0f);
  EXPECT_EQ(f.Nollenergihus.E_kyla().Qvote, 1.5f);
  const FEBY12_PAM_Class& m = f.Minienergihus;
  EXPECT_EQ(m.CalcMethod_I, 1);
  EXPECT_EQ(m.Ort_, 8);
  EXPECT_EQ(m.Klimatzon_, 2);
  EXPECT_EQ(m.DVUT_12_, -18.5f);
  EXPECT_EQ(m.Verksamhetstid, 70.0f);
  EXPECT_EQ(m.Blandade, 1);
  EXPECT_EQ(m.AOMSLUT_, 450.0f);
  EXPECT_EQ(m.VentilationsEfficiency_, 0.8f);
  EXPECT_EQ(m.OBalans_LäckageFlöde, 5.0f);
  EXPECT_EQ(m.Koefficient_F, 15.0f);
  EXPECT_EQ(m.E_sum_, 43.0f);
  EXPECT_EQ(m.E_kyla_, 14.0f);
  EXPECT_EQ(m.E_kyla_Auto, 2);
  // The record holds numbers only, so Style must keep its value through a load.
  EXPECT_EQ(m.Style, "MiniEnergihus");
  EXPECT_EQ(f.Passivhus.Ort_, 7);
  EXPECT_EQ(f.Passivhus.Style, "Passivhus");
  EXPECT_EQ(Written([&](int out) { f.Save(out); }), r.str());

}

TEST_F(Feby12RecordTest, ACutRecordIsRefusedAndChangesNothing) {
  FEBY12_class source;
  // These two fields differ from a new object's, so a partly applied record would show.
  source.Passivhus.E_sum_ = 9.0f;
  source.Nollenergihus.DataChecked = -1;
  const std::string bytes = Written([&](int fn) { source.Save(fn); });
  const std::string fresh = Written([&](int fn) { FEBY12_class().Save(fn); });
  // The cuts fall inside the first field, right after the zero-energy object, inside the Passivhus
  // part and one byte before the end. At 66 the first object is complete, yet it must not be taken
  // over.
  for (std::size_t cut : {std::size_t{1}, std::size_t{66}, std::size_t{100}, std::size_t{257}}) {
    FEBY12_class f;
    const int fn = OpenBytes(bytes.substr(0, cut));
    EXPECT_EQ(test::ErrorNumberOf([&] { f.load(fn); }), 62) << cut;
    Close(fn);
    EXPECT_EQ(Written([&](int out) { f.Save(out); }), fresh) << cut;
  }
}

}  // namespace
}  // namespace qn7
