// The radiation view at a typed temperature: the temperature of the table, the facade table for
// the building's rotation worked by hand, its sums of the cut cells, the empty ratio boxes of a
// zero divisor, and the two values it writes into the model as typed.
#include "dialogs/climate/solar_radiation_view.h"

#include <gtest/gtest.h>

#include <string>

#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarRadiationViewTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    // Every direction: direct 100 W/m2, diffuse 50 W/m2, whatever the temperature.
    solarFactorForDirectionHook() = [this](Integer, Integer kind, Single t) -> Single {
      asked = t;
      return kind == 1 ? 100.0f : 50.0f;
    };
    // South: 10 m2 of windows, solar factor 0.5, all glass; 100 m2 of floor.
    Bv().Bv_Totalyta = 100;
    Bv().Bv_Window(0, 0) = 10, Bv().Bv_Window(0, 1) = 0.5f, Bv().Bv_Window(0, 3) = 100;
    Bv().Bv_Wall(0, 0) = 40;
    projectInput().Kv_MarkReflektion = 0.2f;
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    test::StateTest::TearDown();
  }
  static std::string D() { return CStr(1.5).substr(1, 1); }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  Single asked = -1000;
};

TEST_F(SolarRadiationViewTest, TemperatureOfTheTable) {
  popt().Language().SetStrings(1322, "Temp = ");
  struct Case {
    const char* typed;
    Single used;
  };
  const Case cases[] = {{"10.7", 10.5f}, {"-0.2", -0.5f}, {"50", 50}, {"-50", -50},
                        {"50.5", 0}, {"-50.5", 0}, {"-", 0}};
  for (const Case& c : cases) {
    SolarRadiationView v;
    std::string typed = c.typed;
    if (const auto at = typed.find('.'); at != std::string::npos) typed.replace(at, 1, D());
    const SolarRadiationRecalc r = RecalculateSolarRadiation(v, typed);
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.error) << c.typed;
    EXPECT_FLOAT_EQ(asked, c.used) << c.typed;
    EXPECT_EQ(v.temperatureLabel, "Temp = " + CStr(c.used) + " °C") << c.typed;
  }
  SolarRadiationView v;
  v.sol[5] = "kept";
  EXPECT_FALSE(RecalculateSolarRadiation(v, "").ran);
  EXPECT_EQ(v.sol[5], "kept");
  EXPECT_EQ(RecalculateSolarRadiation(v, ".").boxText, "0.");
}

TEST_F(SolarRadiationViewTest, FacadeTableFollowsTheRotation) {
  // Aperture 0.5 x 10 x 100 = 500; diffuse with reflection 50 + (100 + 50) x 0.2 = 80.
  // Direct cell Int(100 x 1 x 500 x 10 / 100) / 1000 = 5, diffuse Int(80 x 500 x 10 / 100) / 1000 = 4.
  Omgivning().ByggnadsVinkel = 0;
  SolarRadiationView v;
  ASSERT_FALSE(RecalculateSolarRadiation(v, "10").error);
  EXPECT_EQ(v.sol[5], "100");
  EXPECT_EQ(v.sol[9], "80");
  EXPECT_EQ(v.sol[1], "0" + D() + "5");
  EXPECT_EQ(v.sol[15], "5");  // south radiation on the south facade
  EXPECT_EQ(v.sol[19], "4");
  EXPECT_EQ(v.sol[47], "0");  // west radiation on it
  EXPECT_EQ(v.sol[63], "9");
  EXPECT_EQ(v.sol[67], "9");
  // Turned 90 degrees the south facade's windows face west: only the west radiation reaches it.
  Omgivning().ByggnadsVinkel = 90;
  ASSERT_FALSE(RecalculateSolarRadiation(v, "10").error);
  EXPECT_EQ(v.sol[15], "0");
  EXPECT_EQ(v.sol[47], "5");
  EXPECT_EQ(v.sol[51], "4");
  EXPECT_EQ(v.sol[63], "9");
  // Turned 45 degrees: half of south and half of west, each cut to three decimals.
  Omgivning().ByggnadsVinkel = 45;
  ASSERT_FALSE(RecalculateSolarRadiation(v, "10").error);
  EXPECT_EQ(v.sol[15], "2" + D() + "5");
  EXPECT_EQ(v.sol[47], "2" + D() + "5");
  EXPECT_EQ(v.sol[63], "9");
}

TEST_F(SolarRadiationViewTest, SolarFactorsAreCutAndAZeroFloorStopsTheFacadeTable) {
  Bv().Bv_Window(1, 1) = 0.6789f;
  SolarRadiationView v;
  ASSERT_FALSE(RecalculateSolarRadiation(v, "0").error);
  EXPECT_EQ(v.sol[2], "0" + D() + "67");
  // 0.32 as a Single is 0.3199999928; its hundredfold as a Single is 32 exactly and stays 0.32.
  Bv().Bv_Window(2, 1) = 0.32f;
  Bv().Bv_Window(3, 1) = 0.57f;
  SolarRadiationView exact;
  ASSERT_FALSE(RecalculateSolarRadiation(exact, "0").error);
  EXPECT_EQ(exact.sol[3], "0" + D() + "32");
  EXPECT_EQ(exact.sol[4], "0" + D() + "57");
  Bv().Bv_Totalyta = 0;
  SolarRadiationView z;
  const SolarRadiationRecalc r = RecalculateSolarRadiation(z, "0");
  EXPECT_TRUE(r.error);
  EXPECT_EQ(z.sol[5], "100");  // the radiation table was filled before the error
  EXPECT_EQ(z.sol[15], "");
}

TEST_F(SolarRadiationViewTest, AreaRatiosWithZeroDivisorsStayEmpty) {
  SolarRadiationView v;
  FillSolarRadiationAreas(v);
  EXPECT_EQ(v.sol[29], "10");
  EXPECT_EQ(v.sol[37], "25");  // 10 / 40 x 100
  EXPECT_EQ(v.sol[41], "10");  // 10 / 100 x 100
  EXPECT_EQ(v.sol[38], "");    // east has no facade area
  EXPECT_EQ(v.sol[14], "25");
  Bv().Bv_Totalyta = 0;
  FillSolarRadiationAreas(v);
  EXPECT_EQ(v.sol[41], "");
  EXPECT_EQ(v.sol[13], "");
  EXPECT_EQ(v.sol[37], "25");
}

TEST_F(SolarRadiationViewTest, RotationAndReflectionAreWrittenAsTypedAndMarkTheProject) {
  Omgivning().ByggnadsVinkel = 10;
  EXPECT_TRUE(WriteSolarRotation("10"));
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);  // the same value is no change
  EXPECT_TRUE(WriteSolarRotation("370"));
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 370.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  SolarRadiationView v;
  RecalculateSolarRadiation(v, "0");
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 10.0f);  // the run's normalisation
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  EXPECT_TRUE(WriteSolarGroundReflection("0" + D() + "3"));
  EXPECT_FLOAT_EQ(projectInput().Kv_MarkReflektion, 0.3f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

}  // namespace
}  // namespace qn7
