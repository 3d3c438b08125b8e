// The 2017 hot-water dialog's energy without its window: the energy of a cubic metre of hot
// water, the standard user data of the four building types, the temperature-rise factors of the
// cold-water year and the small pictures of the week and the year profiles.
#include "model/loads/hot_water_ben_energy.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "model/input/pv_input.h"
#include "model/loads/hot_water_ben_pictures.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_diagram_test_support.h"
#include "model/loads/hot_water_test_support.h"
#include "model/loads/qvv_class.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

constexpr Long kHwBenRed = 0x0000FF, kHwBenBlue = 0xFF0000, kHwBenGreen = 0x00FF00;
constexpr Long kHwBenSilver = 0xC0C0C0, kHwBenLightGrey = 0xE0E0E0, kHwBenGrey = 0x808080;

TEST(HotWaterBenEnergy, ACubicMetreAndTheStandardUserDataOfEachType) {
  // (55 - (5 + 5) / 2) x 4.18 / 3600 = 50 x 4.18 / 3600 = 0.0580556 MWh a cubic metre.
  const Single e = HotWaterBenEnergyPerVolume(55, 5, 5, 4.18f);
  EXPECT_NEAR(e, 0.0580556, 1e-6);
  // Winter 5 and summer 15 heat from their mean 10: 45 x 4.18 / 3600.
  EXPECT_NEAR(HotWaterBenEnergyPerVolume(55, 5, 15, 4.18f), 0.05225, 1e-6);
  struct Case {
    int type;
    Single area;
    Single specific, building;
    double volume;
  };
  const Case cases[] = {
      {0, 150, 20, 3, 51.675},    // 20 x 150 / 1000 = 3 MWh; 3 / 0.0580556 = 51.67 m3
      {1, 1000, 25, 25, 430.62},  // 25 / 0.0580556
      {2, 1000, 2, 2, 34.45},     // offices and the others take 2 kWh/m2
      {3, 500, 2, 1, 17.225},
      {-1, 1000, 0, 0, 0},        // no type: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const HotWaterBenStandard s = HotWaterBenStandardData(c.type, c.area, e);
    EXPECT_FLOAT_EQ(s.specificEnergy, c.specific);
    EXPECT_FLOAT_EQ(s.buildingEnergy, c.building);
    ASSERT_TRUE(s.volume);
    EXPECT_NEAR(*s.volume, c.volume, 0.01);
  }
  // Hot water no warmer than the cold (or no heat capacity) holds no energy: no volume.
  EXPECT_FLOAT_EQ(HotWaterBenEnergyPerVolume(10, 5, 15, 4.18f), 0.0f);
  EXPECT_FALSE(HotWaterBenStandardData(1, 1000, 0).volume);
  EXPECT_FALSE(HotWaterBenStandardData(1, 1000, HotWaterBenEnergyPerVolume(55, 5, 5, 0)).volume);
  // The multipliers belong to the 2017 types; the simple dialog's types have none.
  EXPECT_FLOAT_EQ(HotWaterBenEnergy(1, HotWaterDialogOptions()), 0.0f);
  EXPECT_FLOAT_EQ(HotWaterBenEnergy(4), 0.0f);
}

TEST(HotWaterBenEnergy, TemperatureRiseFactorsAverageOneAndNeedARise) {
  // Summer 15, winter 5, hot 55: January rises 50, July 40, the year 45 on average.
  std::optional<std::array<Single, 14>> f = HotWaterMonthTempRiseFactors(55, ColdWaterTempProfile(15, 5));
  ASSERT_TRUE(f);
  EXPECT_NEAR((*f)[1], 50.0 / 45, 1e-5);
  EXPECT_NEAR((*f)[7], 40.0 / 45, 1e-5);
  double sum = 0;
  for (int m = 1; m <= 12; ++m) {
    sum += (*f)[static_cast<std::size_t>(m)];
    EXPECT_LE((*f)[static_cast<std::size_t>(m)], (*f)[1] + 1e-6) << m;  // January the largest
    EXPECT_GE((*f)[static_cast<std::size_t>(m)], (*f)[7] - 1e-6) << m;  // July the smallest
  }
  EXPECT_NEAR(sum / 12, 1.0, 1e-5);
  EXPECT_EQ((*f)[0], 0.0f);
  EXPECT_EQ((*f)[13], 0.0f);
  // Summer and winter alike: a flat profile, every factor 1.
  f = HotWaterMonthTempRiseFactors(55, ColdWaterTempProfile(8, 8));
  ASSERT_TRUE(f);
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR((*f)[static_cast<std::size_t>(m)], 1.0, 1e-6) << m;
  // No rise on average, flat or over a varying year: no factors, and no failure.
  EXPECT_FALSE(HotWaterMonthTempRiseFactors(10, ColdWaterTempProfile(10, 10)));
  EXPECT_FALSE(HotWaterMonthTempRiseFactors(10, ColdWaterTempProfile(15, 5)));
}

class HotWaterBenProfileTest : public test::HotWaterTest {};

TEST_F(HotWaterBenProfileTest, TheColdWaterYearLeavesTheMonthlyUseFactorsAlone) {
  for (int m = 0; m <= 13; ++m) Pv().Pv_HotWaterMonthProfile.at(m) = 1.1f;
  const std::array<Single, 14> t = ColdWaterTempProfile(15, 5);
  // January the winter's 5, July the summer's 15, April and October halfway.
  EXPECT_NEAR(t[1], 5, 1e-5);
  EXPECT_NEAR(t[7], 15, 1e-4);
  EXPECT_NEAR(t[4], 10, 1e-4);
  EXPECT_NEAR(t[10], 10, 1e-4);
  // December padded before January, January after December (within the 3.1416 the curve uses).
  EXPECT_NEAR(t[0], t[12], 1e-4);
  EXPECT_NEAR(t[13], t[1], 1e-4);
  for (int m = 0; m <= 13; ++m) EXPECT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), 1.1f) << m;
  // The record's own profile is the same curve, and it goes into the program-wide profile.
  QVV().Calc_TempProfile(15, 5);
  for (int m = 0; m <= 13; ++m) EXPECT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), t[static_cast<std::size_t>(m)]) << m;
}

std::vector<test::Drawn> HwBenBars(const RecordingCanvas& c) {
  return test::Only(test::Decode(c), test::Drawn::FilledBox, kHwBenRed);
}

TEST(HotWaterBenPictures, TheWeekDiagramScalesThePartUsedLessPerDay) {
  struct Bar {
    double x1, x2, height;
  };
  struct Case {
    double weekdays, holidays;
    std::vector<Bar> bars;
  };
  const Case cases[] = {
      // 71.43 / 5 = 14.29 and 28.57 / 2 = 14.29 a day: r = 1, one bar over the week.
      {71.43, 28.57, {{0, 7, 10}}},
      // 80 / 5 = 16 against 20 / 2 = 10: r = 1.6, the weekend 10 / 1.6 = 6.25 high.
      {80, 20, {{5, 7, 6.25}, {0, 5, 10}}},
      // 50 / 5 = 10 against 50 / 2 = 25: r = 0.4, the working days 4 high.
      {50, 50, {{5, 7, 10}, {0, 5, 4}}},
      // No weekend use: the working days full, the weekend bar left out.
      {100, 0, {{0, 5, 10}}},
      // No working-day use: the weekend full, nothing over the working days.
      {0, 100, {{5, 7, 10}}},
      // A share outside 0..100 is no split: no bar.
      {120, -20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weekdays);
    RecordingCanvas canvas(2800, 375);
    DrawHotWaterWeek(canvas, c.weekdays, c.holidays);
    const std::vector<test::Drawn> bars = HwBenBars(canvas);
    ASSERT_EQ(bars.size(), c.bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_NEAR(bars[i].x1, c.bars[i].x1, 1e-6);
      EXPECT_NEAR(bars[i].x2, c.bars[i].x2, 1e-6);
      EXPECT_NEAR(bars[i].y1, 0, 1e-6);
      EXPECT_NEAR(bars[i].y2, c.bars[i].height, 1e-3);
    }
    const std::vector<test::Drawn> all = test::Decode(canvas);
    EXPECT_EQ(test::Only(all, test::Drawn::FilledBox, kHwBenLightGrey).size(), 1u);
    EXPECT_EQ(test::Only(all, test::Drawn::Line, kHwBenGrey, 1).size(), 8u);  // a mark a day
    const std::vector<test::Drawn> split = test::Only(all, test::Drawn::Line, kHwBenGrey, 3);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_NEAR(split[0].x1, 5, 1e-6);
  }
  // Six working days and one weekend day: the split and the bars move with them. 60 / 6 = 10
  // against 40 / 1 = 40: r = 0.25.
  RecordingCanvas canvas(2800, 375);
  DrawHotWaterWeek(canvas, 60, 40, 6, 1);
  const std::vector<test::Drawn> bars = HwBenBars(canvas);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_NEAR(bars[0].x1, 6, 1e-6);
  EXPECT_NEAR(bars[1].x2, 6, 1e-6);
  EXPECT_NEAR(bars[1].y2, 2.5, 1e-3);
}

// The curves of a picture: the month-to-month segments of one colour.
std::vector<test::Drawn> HwBenCurve(const RecordingCanvas& c, Long colour) {
  std::vector<test::Drawn> out;
  for (const test::Drawn& d : test::Only(test::Decode(c), test::Drawn::Line, colour))
    if (d.x2 - d.x1 > 0.5 && d.x2 - d.x1 < 1.5) out.push_back(d);
  return out;
}

TEST(HotWaterBenPictures, YearProfilesDrawTheChosenOneInColourTheOthersGrey) {
  HotWaterBenYearCurves curves;
  curves.energy = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
  curves.flow.fill(1.0f);
  curves.flow[7] = 0.8f;
  std::array<Single, 14> rise{};
  for (int m = 1; m <= 12; ++m) rise[static_cast<std::size_t>(m)] = 1.0f;
  rise[1] = 1.2f;
  curves.temperatureRise = rise;
  RecordingCanvas c(735, 495);
  // Profile 0: eleven red segments at 1; black axes.
  DrawHotWaterBenYearProfile(c, 0, true, curves);
  std::vector<test::Drawn> main = HwBenCurve(c, kHwBenRed);
  ASSERT_EQ(main.size(), 11u);
  for (const test::Drawn& d : main) EXPECT_NEAR(d.y1, 1, 1e-6);
  EXPECT_EQ(test::Only(test::Decode(c), test::Drawn::Line, 0).size(), 2u);
  // Profile 1: the energy curve, July (item 7) at 0.6.
  DrawHotWaterBenYearProfile(c, 1, true, curves);
  main = HwBenCurve(c, kHwBenRed);
  ASSERT_EQ(main.size(), 11u);
  EXPECT_NEAR(main[6].y1, 0.6, 1e-6);
  // Profile 3: the rise in blue, the flow in green and their product in red; July's product
  // 0.8 x 1, January's 1 x 1.2.
  DrawHotWaterBenYearProfile(c, 3, true, curves);
  EXPECT_EQ(HwBenCurve(c, kHwBenBlue).size(), 11u);
  EXPECT_EQ(HwBenCurve(c, kHwBenGreen).size(), 11u);
  main = HwBenCurve(c, kHwBenRed);
  ASSERT_EQ(main.size(), 11u);
  EXPECT_NEAR(main[0].y1, 1.2, 1e-6);
  EXPECT_NEAR(main[6].y1, 0.8, 1e-6);
  // Not chosen: no colour at all, everything grey.
  DrawHotWaterBenYearProfile(c, 3, false, curves);
  const std::vector<test::Drawn> all = test::Decode(c);
  for (Long colour : {kHwBenRed, kHwBenBlue, kHwBenGreen, Long{0}})
    EXPECT_TRUE(test::Only(all, test::Drawn::Line, colour).empty()) << colour;
  EXPECT_EQ(test::Only(all, test::Drawn::Line, kHwBenLightGrey).size(), 13u);  // the grid
  EXPECT_EQ(HwBenCurve(c, kHwBenSilver).size(), 33u);  // three curves
  // Without a temperature rise the temperature profile has no curve, and profile 3 the flow only.
  curves.temperatureRise.reset();
  DrawHotWaterBenYearProfile(c, 2, true, curves);
  EXPECT_TRUE(HwBenCurve(c, kHwBenRed).empty());
  DrawHotWaterBenYearProfile(c, 3, true, curves);
  EXPECT_TRUE(HwBenCurve(c, kHwBenRed).empty());
  EXPECT_TRUE(HwBenCurve(c, kHwBenBlue).empty());
  EXPECT_EQ(HwBenCurve(c, kHwBenGreen).size(), 11u);
}

TEST(HotWaterBenPictures, TheColdWaterYearIsDrawnInDegrees) {
  RecordingCanvas c(2400, 900);
  DrawColdWaterYear(c, ColdWaterTempProfile(15, 5));
  const std::vector<test::Drawn> curve = HwBenCurve(c, kHwBenRed);
  ASSERT_EQ(curve.size(), 11u);
  EXPECT_NEAR(curve[0].y1, 5, 1e-4);   // January
  EXPECT_NEAR(curve[6].y1, 15, 1e-3);  // July
  const std::vector<test::Drawn> all = test::Decode(c);
  // Grid lines at 1, 6, 11 and 16 degrees beside the twelve month lines.
  std::vector<double> levels;
  for (const test::Drawn& d : test::Only(all, test::Drawn::Line, kHwBenSilver))
    if (d.y1 == d.y2) levels.push_back(d.y1);
  ASSERT_EQ(levels.size(), 4u);
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], 1 + 5.0 * static_cast<double>(i), 1e-6);
  EXPECT_EQ(test::Only(all, test::Drawn::Line, 0).size(), 1u);  // the temperature axis
}

}  // namespace
}  // namespace qn7
