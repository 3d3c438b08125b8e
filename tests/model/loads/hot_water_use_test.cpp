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
  std::string b = F32(11) + F32(12) + F32(21) + F32(22) + F32(31) + F32(32);
  b += F32(0.1f) + F32(0.2f) + F32(3.1f) + F32(600) + I16(-1) + I16(2) + I16(-3) + F32(0.04f) + F32(0.05f) +
       F32(8) + I16(1) + F32(0.3f) + I16(1) + F32(0.6f) + F32(0.07f) + I16(-1) + F32(4.18f) + F32(1.1f) + I16(0) +
       F32(75) + F32(9) + F32(55) + F32(80) + I16(1) + I16(-1) + I16(2) + F32(0.9f) + I16(1);
  return b;
}

// ---- Creation -----------------------------------------------------------------------------------

TEST_F(HotWaterUseTest, ANewRecordHasTheDefaultProfiles) {
  QVV_Class r;
  EXPECT_NEAR(r.Profile_Temp(1), 4, 1e-5);
  EXPECT_NEAR(r.Profile_Temp(7), 16, 1e-5);
  // 3.1416 is a little short of pi: the padding months match their months to 1e-4 only.
  EXPECT_NEAR(r.Profile_Temp(0), r.Profile_Temp(12), 1e-3);
  EXPECT_NEAR(r.Profile_Temp(13), r.Profile_Temp(1), 1e-3);
  // The cosine with 3.1416: April lies a little above the middle.
  EXPECT_FLOAT_EQ(r.Profile_Temp(4), static_cast<Single>(4 + 12 * (1 - std::cos(3 * 3.1416 / 12 * 2)) / 2));
  EXPECT_FLOAT_EQ(r.Profile_Flow(7), 0.7643312f);
  EXPECT_FLOAT_EQ(r.Profile_Flow(0), 1.146497f);
  EXPECT_FLOAT_EQ(r.Profile_Energy_UnCalc(7), 0.6f);
  double flow = 0, energy = 0;
  for (int m = 1; m <= 12; ++m) {
    flow += r.Profile_Flow(m);
    energy += r.Profile_Energy_UnCalc(m);
  }
  EXPECT_NEAR(flow / 12, 1, 1e-5);
  EXPECT_NEAR(energy / 12, 1, 1e-6);
  // Creation writes the program-wide monthly profile.
  for (int m = 0; m <= 13; ++m) EXPECT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), r.Profile_Temp(m));
  EXPECT_EQ(r.Name, "");
  EXPECT_FLOAT_EQ(r.Eff(0), 0);
  EXPECT_EQ(ErrorNumberOf([&] { r.Eff(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetEne(-1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Profile_Temp(14); }), 9);
}

TEST_F(HotWaterUseTest, EqualLimitsGiveAFlatTemperatureProfile) {
  QVV_Class r;
  r.Calc_TempProfile(10, 10);
  for (int m = 0; m <= 13; ++m) {
    EXPECT_FLOAT_EQ(r.Profile_Temp(m), 10);
    EXPECT_FLOAT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), 10);
  }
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
  r.QtvvPowTotc = 5;
  r.PowerTot = 5;

  std::string expected = F32(11) + F32(12) + F32(21) + F32(22) + F32(31) + F32(32);
  expected += F32(0.9f) + F32(0.9f) + F32(3.1f) + F32(600) + I16(-1) + I16(2) + I16(-3) + F32(0.04f) +
              F32(0.05f) + F32(8) + I16(1) + F32(0.3f) + I16(1) + F32(0.6f) + F32(0.07f) + I16(-1) + F32(4.18f) +
              F32(1.1f) + I16(0) + F32(75) + F32(9) + F32(55) + F32(80) + I16(1) + I16(-1) + I16(2) + F32(0.9f) +
              I16(1);
  expected += F32(41.67f) + F32(5) + F32(6) + F32(7) + F32(8);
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
    r.POwer = 99;
    r.Name = "Gammalt";
    const int fn = OpenBytes("in.bin", Items1To34() + tail + I16(321));
    r.GetFromFile(fn, c.version);
    EXPECT_EQ(static_cast<std::size_t>(Seek(fn) - 1), c.bytesRead);
    Close(fn);
    EXPECT_FLOAT_EQ(r.Eff(2), 31);
    EXPECT_FLOAT_EQ(r.Ene(2), 32);
    EXPECT_FLOAT_EQ(r.Utnytj, 0.9f);  // the third copy counts
    EXPECT_EQ(r.DimType, -3);
    EXPECT_EQ(r.QtvvPowc, -1);
    EXPECT_FLOAT_EQ(r.TempKallvatten, 9);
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
  const std::string bytes = Items1To34() + F32(41.5f) + F32(-0.0f) + F32(1e-30f) + F32(7) + F32(8) + CodeStringBytes("Tappvatten åäö");
  QVV_Class r;
  const int fn = OpenBytes("in.bin", bytes);
  r.GetFromFile(fn, 201300);
  Close(fn);
  // The first two copies of the utilisation are written as the third.
  std::string expected = bytes;
  expected.replace(24, 8, F32(0.9f) + F32(0.9f));
  EXPECT_EQ(Written(r, "out.bin"), expected);
  EXPECT_EQ(r.Name, "Tappvatten åäö");
}

TEST_F(HotWaterUseTest, ARecordCutShortIsAnErrorAndLeavesTheRecordAsItWas) {
  for (std::size_t length : {std::size_t{60}, std::size_t{116}, std::size_t{130}}) {
    SCOPED_TRACE(length);
    QVV_Class r;
    r.SetEff(0, 7);
    r.Name = "Kvar";
    const int fn = OpenBytes("short.bin", (Items1To34() + F32(50) + F32(5) + F32(6) + F32(7) + F32(8)).substr(0, length));
    EXPECT_EQ(ErrorNumberOf([&] { r.GetFromFile(fn, 201300); }), 62);
    Close(fn);
    EXPECT_FLOAT_EQ(r.Eff(0), 7);
    EXPECT_EQ(r.Name, "Kvar");
  }
}

TEST_F(HotWaterUseTest, TheProgramWideRecordIsCreatedOnFirstUse) {
  Pv().Pv_HotWaterMonthProfile.at(5) = -1;
  QVV_Class& r = QVV();
  EXPECT_EQ(&QVV(), &r);
  EXPECT_NEAR(Pv().Pv_HotWaterMonthProfile.at(7), 16, 1e-5);
}

// ---- The older form ----------------------------------------------------------------------------

TEST_F(HotWaterUseTest, TheOlderFormStartsWithItsDefaults) {
  QVVClass r;
  EXPECT_EQ(r.Types, 1);
  EXPECT_EQ(r.AreaC, 1);
  EXPECT_FLOAT_EQ(r.Area, 600);
  EXPECT_FLOAT_EQ(r.Lägenh, 8);
  EXPECT_FLOAT_EQ(r.SecV(0), 80);
  EXPECT_FLOAT_EQ(r.SecV(1), 10);
  EXPECT_FLOAT_EQ(r.SecV(2), 55);
  EXPECT_FLOAT_EQ(r.a, 3.1f);
  EXPECT_FLOAT_EQ(r.ford, 41.67f);
  for (int p = 0; p <= 2; ++p) EXPECT_FLOAT_EQ(r.Eff(p), 129);
  EXPECT_FLOAT_EQ(r.Ene(0), 5);
  EXPECT_FLOAT_EQ(r.Ene(1), 5 * 0.4166666666666667f);
  EXPECT_FLOAT_EQ(r.Ene(2), 5 * 0.5833333333333334f);
  EXPECT_EQ(ErrorNumberOf([&] { r.SecV(4); }), 9);
}

class HotWaterUseFormTest : public HotWaterUseTest {
 protected:
  void SetUp() override {
    HotWaterUseTest::SetUp();
    Bv().Bv_Totalyta = 2000;
    auto& list = form_.Add("DimMetod", "ComboBox");
    list.items = {"a", "b", "c"};
    list.listIndex = 2;
    form_.Add("sorv", "OptionButton", 0);
    form_.Add("sorv", "OptionButton", 1).value = -1;
    form_.Add("QtvvPow", "TextBox", 0).text = "40";
    form_.Add("Tvvenergi", "TextBox", 0).text = "50000";
    form_.Add("Lägenhc", "CheckBox", 0).value = 1;
    form_.Add("Lägenh", "TextBox", 0).text = "24";
    form_.Add("Normfl", "TextBox", 0).text = "0,3";
    form_.Add("NormflperC", "CheckBox", 0).value = 0;
    form_.Add("Normflper", "TextBox", 0).text = "0.2";
    form_.Add("sannoflc", "CheckBox", 0).value = 1;
    form_.Add("sannofl", "TextBox", 0).text = "1.5";
    form_.Add("Utnytjc", "CheckBox", 0).value = 1;
    form_.Add("Utnytj", "TextBox", 0).text = "0.8";
    form_.Add("Tvvenergic", "CheckBox", 0).value = 0;
    for (int i = 0; i <= 2; ++i) form_.Add("SecV", "TextBox", i).text = std::to_string(10 * (i + 1));
    form_.Add("gm", "TextBox").text = "0.02";
    form_.Add("Qm", "TextBox").text = "0.03";
    form_.Add("Fi", "TextBox").text = "0.04";
    form_.Add("a", "TextBox").text = "2.5";
    form_.Add("racp", "TextBox").text = "4.19";
    form_.Add("ford", "TextBox", 0).text = "45";
    for (int i = 0; i <= 2; ++i) form_.Add("typval", "OptionButton", i);
    form_.At(ControlId("typval", 2)).value = -1;
    form_.Add("Curv1", "CheckBox", 0);
    form_.Add("Curv1", "CheckBox", 1).value = 1;
  }
  MapFormAccess form_{"HotWaterForm"};
};

TEST_F(HotWaterUseFormTest, TheOlderFormReadsADialogWithValuesForTheWholeBuilding) {
  QVVClass r;
  r.Volume = 3;
  r.GetFromForm(form_);
  EXPECT_EQ(r.DimMode, 2);
  EXPECT_EQ(r.sorv, -1);
  EXPECT_FLOAT_EQ(r.Eff(0), 40.0f / 2000 * 1000);
  EXPECT_FLOAT_EQ(r.Eff(2), 20);
  EXPECT_FLOAT_EQ(r.Ene(0), 25000);
  EXPECT_FLOAT_EQ(r.Ene(1), static_cast<Single>(25000 * 0.4166666666666667));
  EXPECT_EQ(r.AreaC, -1);
  EXPECT_FLOAT_EQ(r.Area, 2000);
  EXPECT_EQ(r.Lägenhc, 1);
  EXPECT_FLOAT_EQ(r.Lägenh, 24);
  EXPECT_FLOAT_EQ(r.Normfl, 0.3f);
  EXPECT_EQ(r.NormflperC, 0);
  EXPECT_FLOAT_EQ(r.sannofl, 1.5f);
  EXPECT_FLOAT_EQ(r.SecV(2), 30);
  EXPECT_FLOAT_EQ(r.a, 2.5f);
  EXPECT_FLOAT_EQ(r.racp, 4.19f);
  EXPECT_FLOAT_EQ(r.ford, 45);
  EXPECT_EQ(r.Types, 2);
  EXPECT_EQ(r.DimType, -2);  // the curve option negates the method
  EXPECT_FLOAT_EQ(r.Volume, 0);

  // The first method with the curve option is -99; values per m2 are taken as they are.
  form_.SetListIndex("DimMetod", 0);
  form_.SetValue(ControlId("sorv", 1), 0);
  r.GetFromForm(form_);
  EXPECT_EQ(r.DimType, -99);
  EXPECT_FLOAT_EQ(r.Eff(0), 40);
  EXPECT_FLOAT_EQ(r.Ene(0), 50000);

  // No floor area: nothing per m2 rather than a division by zero.
  Bv().Bv_Totalyta = 0;
  form_.SetValue(ControlId("sorv", 1), -1);
  r.GetFromForm(form_);
  EXPECT_FLOAT_EQ(r.Eff(0), 0);
  EXPECT_FLOAT_EQ(r.Ene(0), 0);
}

}  // namespace
}  // namespace qn7
