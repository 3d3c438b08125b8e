/*
 * Checks the older hot-water record, QVV_Class: its default profiles, its stored bytes and how
 * much of it a file of a given version holds. Creating a record also writes the cold-water profile
 * in Pv(), which is shared by the whole program, so tests that look at the profile overwrite it or
 * create a record first. Items1To34 supplies the part common to the versions tested, and the tests
 * append the later items to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/file_io.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_test_support.h"
#include "model/loads/qvv_class.h"
#include "platform/form_access.h"
#include "settings/binary_primitives.h"

namespace qn7 {
namespace {

using test::Code;
using test::F32;
using test::ErrorNumberOf;
using test::I16;

class HotWaterUseTest : public test::HotWaterTest {
 protected:
  // Returns the bytes PutToFile gives for a record, with the file closed before they are fetched.
  std::string Written(const QVV_Class& r, const std::string& name) {
    const int fn = OpenBinary(name);
    r.PutToFile(fn);
    Close(fn);
    return Bytes(name);
  }
};

// Items 1..34 of a record with a value of its own in every place; the three copies of the
// utilisation differ so that the last one read can be told apart.
std::string Items1To34() {
  // The items take 114 bytes, the length the oldest versions read. The copies of the utilisation
  // are 0.1 and 0.2 right after the first six numbers, and 0.9 next to last.
  std::string b = F32(11) + F32(12) + F32(21) + F32(22) + F32(31) + F32(32);
  b += F32(0.1f) + F32(0.2f) + F32(3.1f) + F32(600) + I16(-1) + I16(2) + I16(-3) + F32(0.04f) + F32(0.05f) +
       F32(8) + I16(1) + F32(0.3f) + I16(1) + F32(0.6f) + F32(0.07f) + I16(-1) + F32(4.18f) + F32(1.1f) + I16(0) +
       F32(75) + F32(9) + F32(55) + F32(80) + I16(1) + I16(-1) + I16(2) + F32(0.9f) + I16(1);
  return b;
}

// ---- Creation -----------------------------------------------------------------------------------

TEST_F(HotWaterUseTest, ANewRecordHasTheDefaultProfiles) {
  // -1 lies outside the 4..16 range, so a month that creation failed to write would stand out.
  for (int m = 0; m <= 13; ++m) Pv().Pv_HotWaterMonthProfile.at(m) = -1;
  QVV_Class r;
  // Creation writes the program-wide monthly profile: the cold-water temperature 4..16 degC.
  const auto& cold = Pv().Pv_HotWaterMonthProfile;
  // The curve is 4 + 12 * (1 - cos(angle)) / 2. January has angle 0 and gives 4; July has an angle
  // of about pi, where the cosine is -1, and gives 16.
  EXPECT_NEAR(cold.at(1), 4, 1e-5);
  EXPECT_NEAR(cold.at(7), 16, 1e-5);
  // 3.1416 is a little short of pi: the padding months match their months to 1e-4 only.
  EXPECT_NEAR(cold.at(0), cold.at(12), 1e-3);
  EXPECT_NEAR(cold.at(13), cold.at(1), 1e-3);
  // The cosine with 3.1416: April lies a little above the middle.
  EXPECT_FLOAT_EQ(cold.at(4), static_cast<Single>(4 + 12 * (1 - std::cos(3 * 3.1416 / 12 * 2)) / 2));
  EXPECT_FLOAT_EQ(r.Profile_Flow(7), 0.7643312f);
  EXPECT_FLOAT_EQ(r.Profile_Flow(0), 1.146497f);
  EXPECT_FLOAT_EQ(r.Profile_Energy_UnCalc(7), 0.6f);
  double flow = 0, energy = 0;
  // Only the twelve real months count. Places 0 and 13 are padding and would weigh on the mean,
  // which has to be 1 so that a profile spreads a yearly value without changing it.
  for (int m = 1; m <= 12; ++m) {
    flow += r.Profile_Flow(m);
    energy += r.Profile_Energy_UnCalc(m);
  }
  EXPECT_NEAR(flow / 12, 1, 1e-5);
  EXPECT_NEAR(energy / 12, 1, 1e-6);
  EXPECT_EQ(r.Name, "");
  EXPECT_FLOAT_EQ(r.Eff(0), 0);
  EXPECT_EQ(ErrorNumberOf([&] { r.Eff(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetEne(-1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Profile_Flow(14); }), 9);
}

TEST_F(HotWaterUseTest, EqualLimitsGiveAFlatTemperatureProfile) {
  QVV_Class r;
  // With equal limits the amplitude is zero, so the cosine drops out. The call replaces the 4..16
  // curve that creating r has just written.
  r.Calc_TempProfile(10, 10);
  for (int m = 0; m <= 13; ++m) EXPECT_FLOAT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), 10);
}

// ---- The stored record ------------------------------------------------------------------------

TEST_F(HotWaterUseTest, TheRecordIsWrittenItemByItemWithTheNameLast) {
  QVV_Class r;
  r.SetEff(0, 11);
  r.SetEne(0, 12);
  r.SetEff(1, 21);
  r.SetEne(1, 22);
  r.SetEff(2, 31);
  r.SetEne(2, 32);
  // One field in memory, but written in three places: twice after the first six numbers and once
  // near the end.
  r.Utnytj = 0.9f;
  r.a = 3.1f;
  r.Area = 600;
  r.AreaC = -1;
  r.DimMode = 2;
  r.DimType = -3;
  r.Fi = 0.04f;
  r.gm = 0.05f;
  r.Lägenh = 8;
  r.Lägenhc = 1;
  r.Normfl = 0.3f;
  r.Normflc = 1;
  r.Normflper = 0.6f;
  r.Qm = 0.07f;
  r.QtvvPowc = -1;
  r.racp = 4.18f;
  r.sannofl = 1.1f;
  r.sannoflc = 0;
  r.YtaPerlagenh = 75;
  r.TempKallvatten = 9;
  r.TempVarmvatten = 55;
  r.SecV3 = 80;
  r.sorv = 1;
  r.Tvvenergic = -1;
  r.QVV_Type = 2;
  r.Utnytjc = 1;
  r.ford = 41.67f;
  r.POwer = 5;
  r.Temp1 = 6;
  r.Temp2 = 7;
  r.Volume = 8;
  r.Name = "Vv";
  // Not stored.
  r.NormflperC = 5;
  // These fields get values so that writing one of them by mistake would change the bytes or the
  // length.
  r.QtvvPowTotc = 5;
  r.PowerTot = 5;

  std::string expected = F32(11) + F32(12) + F32(21) + F32(22) + F32(31) + F32(32);
  expected += F32(0.9f) + F32(0.9f) + F32(3.1f) + F32(600) + I16(-1) + I16(2) + I16(-3) + F32(0.04f) +
              F32(0.05f) + F32(8) + I16(1) + F32(0.3f) + I16(1) + F32(0.6f) + F32(0.07f) + I16(-1) + F32(4.18f) +
              F32(1.1f) + I16(0) + F32(75) + F32(9) + F32(55) + F32(80) + I16(1) + I16(-1) + I16(2) + F32(0.9f) +
              I16(1);
  expected += F32(41.67f) + F32(5) + F32(6) + F32(7) + F32(8);
  // 114 bytes for items 1 to 34 plus five numbers of 4 bytes. The size is checked before the name
  // is added because the name's length varies.
  ASSERT_EQ(expected.size(), 134u);
  expected += Code("Vv");
  EXPECT_EQ(Written(r, "qvv.bin"), expected);
}

TEST_F(HotWaterUseTest, AReadTakesWhatItsFileVersionHeld) {
  struct Case {
    Single version;
    std::size_t bytesRead;
    float ford;
    float power;
    const char* name;
  };
  const std::string tail = F32(50) + F32(5) + F32(6) + F32(7) + F32(8) + Code("Varmt");
  // The steps show in the byte counts: 114 for the common items, 118 once ford is stored (from
  // 200201), and 146 with four more numbers and the name (from 200999). 200200.5 lies just below
  // the first step and must still be read as the older form.
  const Case cases[] = {
      {200100, 114, 41.67f, 0, "Hotwater"},
      {200200.5f, 114, 41.67f, 0, "Hotwater"},
      {200201, 118, 50, 0, "Hotwater"},
      {200998, 118, 50, 0, "Hotwater"},
      {200999, 146, 50, 5, "Varmt"},
      {201300, 146, 50, 5, "Varmt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    QVV_Class r;
    // Old contents that must not survive: where the file holds no power or name, the read puts in
    // 0 and "Hotwater".
    r.POwer = 99;
    r.Name = "Gammalt";
    const int fn = OpenBytes("in.bin", Items1To34() + tail + I16(321));
    r.GetFromFile(fn, c.version);
    // Seek gives the position of the next byte counted from 1, so one less is the number of bytes
    // read.
    EXPECT_EQ(static_cast<std::size_t>(Seek(fn) - 1), c.bytesRead);
    Close(fn);
    EXPECT_FLOAT_EQ(r.Eff(2), 31);
    EXPECT_FLOAT_EQ(r.Ene(2), 32);
    EXPECT_FLOAT_EQ(r.Utnytj, 0.9f);  // the third copy counts
    EXPECT_EQ(r.DimType, -3);
    EXPECT_EQ(r.QtvvPowc, -1);
    EXPECT_FLOAT_EQ(r.TempKallvatten, 9);
    // The file has a single cold-water temperature, and it fills the two companion fields as well.
    EXPECT_FLOAT_EQ(r.TempKallvatten_s, 9);
    EXPECT_FLOAT_EQ(r.TempKallvatten_v, 9);
    EXPECT_EQ(r.Utnytjc, 1);
    EXPECT_FLOAT_EQ(r.ford, c.ford);
    EXPECT_FLOAT_EQ(r.POwer, c.power);
    EXPECT_FLOAT_EQ(r.Volume, c.power == 0 ? 0 : 8);
    EXPECT_EQ(r.Name, c.name);
  }
}

TEST_F(HotWaterUseTest, ARecordReadBackIsWrittenAgainByteForByte) {
  // Negative zero and a very small number are included because they would betray a detour through
  // text or rounding.
  const std::string bytes = Items1To34() + F32(41.5f) + F32(-0.0f) + F32(1e-30f) + F32(7) + F32(8) + CodeStringBytes("Tappvatten åäö");
  QVV_Class r;
  const int fn = OpenBytes("in.bin", bytes);
  r.GetFromFile(fn, 201300);
  Close(fn);
  // The first two copies of the utilisation are written as the third.
  std::string expected = bytes;
  // Byte 24 follows the six leading numbers; the 8 bytes there are the first two copies, 0.1 and
  // 0.2 in the input.
  expected.replace(24, 8, F32(0.9f) + F32(0.9f));
  EXPECT_EQ(Written(r, "out.bin"), expected);
  EXPECT_EQ(r.Name, "Tappvatten åäö");
}

TEST_F(HotWaterUseTest, ARecordCutShortIsAnErrorAndLeavesTheRecordAsItWas) {
  // The cuts fall at different stages: 60 within the common items, 116 halfway through ford, and
  // 130 just before the last number, Volume.
  for (std::size_t length : {std::size_t{60}, std::size_t{116}, std::size_t{130}}) {
    SCOPED_TRACE(length);
    QVV_Class r;
    r.SetEff(0, 7);
    r.Name = "Kvar";
    const int fn = OpenBytes("short.bin", (Items1To34() + F32(50) + F32(5) + F32(6) + F32(7) + F32(8)).substr(0, length));
    EXPECT_EQ(ErrorNumberOf([&] { r.GetFromFile(fn, 201300); }), 62);
    Close(fn);
    // Eff(0) is the first item in the file and was complete in every case, so its old value shows
    // that nothing is taken over before the whole read has succeeded.
    EXPECT_FLOAT_EQ(r.Eff(0), 7);
    EXPECT_EQ(r.Name, "Kvar");
  }
}

TEST_F(HotWaterUseTest, TheProgramWideRecordIsCreatedOnFirstUse) {
  Pv().Pv_HotWaterMonthProfile.at(5) = -1;
  QVV_Class& r = QVV();
  EXPECT_EQ(&QVV(), &r);
  // The July value proves that the first call to QVV() built the record, since building it fills
  // the shared profile.
  EXPECT_NEAR(Pv().Pv_HotWaterMonthProfile.at(7), 16, 1e-5);
}

}  // namespace
}  // namespace qn7
