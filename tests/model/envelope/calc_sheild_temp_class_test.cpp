// The facade surface temperature: the balance solved against hand-worked steady states, the
// worked cases of the three faces, the wind limits where a face takes the air temperature, the
// search's resolution, and the yearly sums and mean wind over a small hand-made climate year.
#include "model/envelope/calc_sheild_temp_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kWindward = 1;
constexpr Integer kSide = 0;
constexpr Integer kLeeward = -1;
// The last step of the search: 100 / 2^14.
constexpr double kSheildTempLastStep = 0.006103515625;

TEST(FacadeSurfaceTemperature, SolvesTheSurfaceHeatBalance) {
  // Betong (reflection 0.25, absorptivity 0.5) absorbs 0.75 x 0.5 = 0.375 of the sun. Each case
  // is built so that the balance closes at 16 K above air at 0 °C, where 2 x 16^0.25 = 4 and the
  // wind over the face is v = 16 / 50 + w:
  struct Case {
    const char* face;
    Integer angle;
    double radiation, indoor, u, wind;
  };
  const Case cases[] = {
      // w 1.68, v 2: h = 4.5 x 2 + 5 - 0.14 x 4 = 13.44; losses 13.44 x 16 + 4 = 219.04
      // = sun 0.375 x 573.44 = 215.04 + inside (20 - 16) x 1 = 4.
      {"windward", kWindward, 573.44, 20, 1, 1.68},
      // w 1.68, v 2: h = (1 + 1.5) x 2 + (0.4 + 5) = 10.4; losses 166.4 + 4 = 170.4
      // = sun 0.375 x 448 = 168 + inside (18.4 - 16) x 1 = 2.4.
      {"side", kSide, 448, 18.4, 1, 1.68},
      // w 6.68, v 7 > 5: h = 7.41 x 7^0.78 = 7.41 x 4.56223 = 33.80607; losses 540.8971 + 4 =
      // 544.8971 = sun 0.375 x 1453.059 with a wall that conducts nothing.
      {"side, strong wind", kSide, 1453.059, 0, 0, 6.68},
      // w 1.68, v 2: h = 1.5 x 2 + 5 = 8; losses 128 + 4 = 132 = sun 0.375 x 352.
      {"leeward", kLeeward, 352, 0, 0, 1.68},
  };
  CalcSheildTemp_Class calc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const double t = calc.CalcSurfaceTemp(c.radiation, 0, 8, c.indoor, c.u, c.wind, c.angle);
    EXPECT_NEAR(t, 16.0, kSheildTempLastStep);
  }
  // The same sun on a wall in 10 °C air: the surface keeps its 16 K above the air.
  EXPECT_NEAR(calc.CalcSurfaceTemp(352, 10, 8, 10, 0, 1.68, kLeeward), 26.0, kSheildTempLastStep);
}

TEST(FacadeSurfaceTemperature, WorkedCasesOfTheThreeFaces) {
  // Klarglas, 500 W/m2, 10 °C out, 20 °C in, U 1, wind 5; the leeward face already has
  // v = 200 / 50 + 5 = 9 >= 8 at the first trial and takes the air temperature.
  CalcSheildTemp_Class calc;
  struct Case {
    Integer angle;
    double sunlit, shaded;
  };
  const Case cases[] = {{kWindward, 10.872802734375, 10.335693359375},
                        {kSide, 10.811767578125, 10.311279296875},
                        {kLeeward, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(calc.CalcSurfaceTemp(500, 10, 1, 20, 1, 5, c.angle), c.sunlit);
    EXPECT_EQ(calc.CalcSurfaceTemp(0, 10, 1, 20, 1, 5, c.angle), c.shaded);
  }
  // Tegel Svart, windward, wind 1.
  EXPECT_EQ(calc.CalcSurfaceTemp(500, 10, 7, 20, 1, 1, kWindward), 41.048583984375);
  EXPECT_EQ(calc.CalcSurfaceTemp(0, 10, 7, 20, 1, 1, kWindward), 10.775146484375);
}

TEST(FacadeSurfaceTemperature, StrongWindHoldsAFaceAtTheAirTemperature) {
  // At the first trial v = 4 + wind: the windward limit 10 is reached from wind 6, the leeward
  // limit 8 from wind 4. Just below, the face is warmer than the air.
  CalcSheildTemp_Class calc;
  struct Case {
    Integer angle;
    double wind;
    bool atAir;
  };
  const Case cases[] = {{kWindward, 6, true},   {kWindward, 12, true}, {kWindward, 5.9, false},
                        {kLeeward, 4, true},    {kLeeward, 20, true},  {kLeeward, 3.9, false},
                        {kSide, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " at " << c.wind);
    const double t = calc.CalcSurfaceTemp(500, -5, 7, 20, 1, c.wind, c.angle);
    if (c.atAir)
      EXPECT_EQ(t, -5.0);
    else
      EXPECT_GT(t, -5.0 + 1.0);
  }
}

TEST(FacadeSurfaceTemperature, TheSearchEndsOneLastStepFromItsOddMultiples) {
  CalcSheildTemp_Class calc;
  // No sun and no difference to the inside: every trial lies above the air, so every move is
  // down, and 200 - (100 + 50 + ... + 100 / 2^14) leaves one last step above the air.
  for (Integer angle : {kWindward, kSide, kLeeward})
    for (double u : {0.0, 1.0, 5.0}) {
      SCOPED_TRACE(testing::Message() << angle << " U " << u);
      EXPECT_EQ(calc.CalcSurfaceTemp(0, 3, 12, 3, u, 2, angle), 3 + kSheildTempLastStep);
    }
  // Fifteen moves of 100 / 2^k, each up or down, sum to an odd multiple of the last step.
  for (double radiation : {0.0, 137.0, 500.0, 900.0}) {
    const double t = calc.CalcSurfaceTemp(radiation, 10, 4, 21, 0.4, 1, kSide);
    const double steps = (t - 210.0) / kSheildTempLastStep;
    EXPECT_EQ(steps, std::round(steps));
    EXPECT_EQ(std::fmod(std::fabs(steps), 2.0), 1.0) << radiation;
  }
}

TEST(FacadeSurfaceTemperature, NegativeSunCountsAsNone) {
  CalcSheildTemp_Class calc;
  for (Integer angle : {kWindward, kSide, kLeeward})
    EXPECT_EQ(calc.CalcSurfaceTemp(-300, 10, 1, 20, 1, 2, angle), calc.CalcSurfaceTemp(0, 10, 1, 20, 1, 2, angle));
}

TEST(FacadeSurfaceTemperature, AMaterialOutsideTheCatalogueIsABoundError) {
  CalcSheildTemp_Class calc;
  EXPECT_EQ(ErrorNumberOf([&] { calc.CalcSurfaceTemp(500, 10, 21, 20, 1, 5, kSide); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { calc.CalcSurfaceTemp(500, 10, 0, 20, 1, 5, kSide); }), 9);
  SVEBY16_ClimateClass empty;
  EXPECT_EQ(ErrorNumberOf([&] { calc.CalcSurfaceTemp_Year(empty, 21, 20, 0, kSide); }), 9);
  EXPECT_EQ(calc.Material().Material(19).Name_Swe, "Luft");
}

// ---- Over a climate year ---------------------------------------------------------------

std::string SheildTempNumber(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// One hour line of a test-year file: temperature, wind and the two radiation components.
std::string SheildTempLine(int m, int d, int h, double t, double wind, double r1, double r2) {
  return "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;" +
         SheildTempNumber(t) + ";80;" + SheildTempNumber(wind) + ";x;" + SheildTempNumber(r1) + ";" +
         SheildTempNumber(r2) + "\r\n";
}

constexpr int kSheildTempMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Every day alike: 10..13 h sunny (194.6667 + 200 W/m2) in 0 °C air with wind 1.68; 14..15 h
// sunny (300 W/m2) but at 17 °C with wind 1; the other hours dark with wind 9, from -5 °C down
// in half degrees over a 40-day cycle, so that no daily mean holds more days than a climate
// year allows. February 29 is in the file but not in the year walked.
std::string SheildTempYearFile() {
  std::string s = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";
  int dayOfYear = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kSheildTempMonthDays[m - 1] + (m == 2 ? 1 : 0); ++d, ++dayOfYear)
      for (int h = 0; h < 24; ++h) {
        if (h >= 10 && h <= 13)
          s += SheildTempLine(m, d, h, 0, 1.68, 194.6667, 200);
        else if (h == 14 || h == 15)
          s += SheildTempLine(m, d, h, 17, 1, 300, 0);
        else
          s += SheildTempLine(m, d, h, -5 - 0.5 * (dayOfYear % 40), 9, 0, 0);
      }
  return s;
}

class FacadeSurfaceTemperatureYear : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const std::filesystem::path file = folder_ / "year.csv";
    test::WriteFile(file, SheildTempYearFile());
    year_.ReadHourFile(file.string(), ",");
  }
  ScriptedMessageBoxes boxes_;
  test::ScratchFolder folder_;
  SVEBY16_ClimateClass year_;
};

TEST_F(FacadeSurfaceTemperatureYear, SumsTheSunsWarmingOfTheColdSunnyHours) {
  // Only the 365 x 4 = 1460 hours at 10..13 h count (the 17 °C hours add nothing). Leeward,
  // Betong, inside 0 °C, U 1: sunlit, 0.375 x 394.6667 = 148 = 2 x 16^0.25 + 8 x 16 + 16 x 1
  // closes at 16 °C; shaded, inside and outside both at 0 °C, one last step above the air.
  // 1460 x (16 - 0.0061) = 23351.09, each hour within one last step.
  CalcSheildTemp_Class calc;
  EXPECT_NEAR(calc.CalcSurfaceTemp_Year(year_, 8, 0, 1, kLeeward), 23351.09, 1460 * kSheildTempLastStep);
  EXPECT_EQ(calc.CalcSurfaceTemp_Year(year_, 8, 0, 0, kLeeward), 0.0);
  // Clear glass in the same sun barely warms: far less than the concrete.
  EXPECT_LT(calc.CalcSurfaceTemp_Year(year_, 1, 0, 1, kLeeward), 23351.09 / 10);
  // Air absorbs nothing: sunlit equals shaded in every hour.
  EXPECT_EQ(calc.CalcSurfaceTemp_Year(year_, 19, 20, 1, kWindward), 0.0);
}

TEST_F(FacadeSurfaceTemperatureYear, MeanWindOfTheSunlitHours) {
  // 365 days x (4 x 1.68 + 2 x 1) / (365 x 6) = 8.72 / 6 = 1.453333; the dark hours' wind 9
  // does not enter, and no extra hour dilutes the mean.
  CalcSheildTemp_Class calc;
  EXPECT_NEAR(calc.CalcAverageWind_Year(year_), 8.72 / 6, 1e-6);
  SVEBY16_ClimateClass dark;
  EXPECT_EQ(calc.CalcAverageWind_Year(dark), 0.0);
}

TEST_F(FacadeSurfaceTemperatureYear, ReadsTheProjectClimateYear) {
  CalcSheildTemp_Class calc;
  EXPECT_EQ(calc.CalcAverageWind_Year(), 0.0);
  EXPECT_EQ(calc.CalcSurfaceTemp_Year(8, 0, 1, kLeeward), 0.0);
  const std::filesystem::path file = folder_ / "project.csv";
  test::WriteFile(file, SheildTempYearFile());
  MyClimate().D().SVEBYFIL().ReadHourFile(file.string(), ",");
  EXPECT_NEAR(calc.CalcAverageWind_Year(), 8.72 / 6, 1e-6);
  EXPECT_NEAR(calc.CalcSurfaceTemp_Year(8, 0, 1, kLeeward), 23351.09, 1460 * kSheildTempLastStep);
}

}  // namespace
}  // namespace qn7
