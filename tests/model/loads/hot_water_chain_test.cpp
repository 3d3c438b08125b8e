// The value chain of the simple hot-water dialog: flats, flows, power, norm energy, accumulator
// need, the method sets and the packed helper values, with the dialog's worked figures.
#include "model/loads/hot_water_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "model/loads/hot_water_diagram_test_support.h"
#include "model/loads/hot_water_dialog_pictures.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

TEST(HotWaterChain, FlatsRoundHalvesToEvenAndRefuseWhatACountCannotHold) {
  struct Case {
    Single area, perFlat;
    std::optional<Integer> flats;
  };
  const Case cases[] = {
      {1000, 80, 12},                 // 12.5 -> 12
      {1100, 80, 14},                 // 13.75
      {1080, 80, 14},                 // 13.5 -> 14
      {1000, 0, std::nullopt},        // no area per flat
      {32767, 1, 32767},              // the largest count
      {32768, 1, std::nullopt},       // one flat more than a 16-bit count
      {3000000, 80, std::nullopt},    // 37500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(HotWaterFlats(c.area, c.perFlat), c.flats);
  }
}

TEST(HotWaterChain, FlowsPowerAndEnergyFollowTheWorkedFigures) {
  EXPECT_FLOAT_EQ(HotWaterNormFlowPerFlat(-0.1f), 0.0f);
  EXPECT_FLOAT_EQ(HotWaterNormFlowPerFlat(0.2f), 0.2f);
  // 12 flats x 0.2 l/s.
  EXPECT_NEAR(HotWaterTotalNormFlow(0.2f, 12), 2.4, 1e-6);
  EXPECT_FLOAT_EQ(HotWaterTotalNormFlow(-0.2f, 12), 0.0f);
  // 0.08 + 0.015 x 2.32 + 3.1 x sqrt(0.08 x 0.015) x sqrt(2.32) = 0.08 + 0.0348 + 0.163568 = 0.27837.
  EXPECT_NEAR(HotWaterProbableFlow(2.4f, 0.08f, 0.015f, 3.1f), 0.27837, 1e-5);
  // No norm flow, no probable flow (the formula gives 0.109 and is limited to N).
  EXPECT_DOUBLE_EQ(HotWaterProbableFlow(0, 0.08f, 0.015f, 3.1f), 0.0);
  // 0.278 l/s x 50 K x 4.18 = 58.102 kW; per 1000 m2 58.102 W/m2.
  EXPECT_NEAR(*HotWaterPower(0.278f, 50, 4.18f, true, 1000), 58.102, 1e-3);
  EXPECT_NEAR(*HotWaterPower(0.278f, 50, 4.18f, false, 1000), 58.102, 1e-3);
  EXPECT_EQ(HotWaterPower(0.278f, 50, 4.18f, false, 0), std::nullopt);
  EXPECT_NEAR(*HotWaterPower(0.278f, 50, 4.18f, true, 0), 58.102, 1e-3);
  EXPECT_FLOAT_EQ(*HotWaterPower(0.278f, -50, 4.18f, true, 1000), 0.0f);
  // Residential 30, office and other 5 kWh/m2; 30 kWh/m2 on 1000 m2 is 30 MWh.
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(0), 30.0f);
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(1), 5.0f);
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(2), 5.0f);
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(-1), 0.0f);
  EXPECT_FLOAT_EQ(HotWaterToWholeBuilding(30, 1000), 30.0f);
  EXPECT_FLOAT_EQ(*HotWaterToPerArea(58.1f, 1000), 58.1f);
  EXPECT_EQ(HotWaterToPerArea(58.1f, 0), std::nullopt);
  // The other dialog's options: its own norms and factor.
  const HotWaterBuildingNorm ben[] = {{20, "", "", true}};
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(0, HotWaterChainOptions{ben, 1.25f}), 25.0f);
  EXPECT_FLOAT_EQ(HotWaterNormEnergy(1, HotWaterChainOptions{ben, 1.25f}), 0.0f);
  EXPECT_EQ(HotWaterNormLine(0, "år"), "30 kWh/m²,år");
  EXPECT_EQ(HotWaterNormLine(1, "year"), "  5 kWh/m²,year");
  EXPECT_EQ(HotWaterNormLine(2, "år"), "");
}

TEST(HotWaterChain, AccumulatorNeedForOneDayAndItsZeroDivisors) {
  // A day's heat: 30 x 1000 / 365 = 82.19 kWh = 295,890 kJ; water warmed 50 K holds 4.18 x 50
  // = 209 kJ a litre, so 1415.7 l, 141.57 tens -> 142; (142 + 1) x 10 = 1430 l.
  EXPECT_EQ(HotWaterAccumulatorLitres(30, 4.18f, 55, 5, 1000), 1430);
  // 10 x 1000 / 365 = 27.40 kWh = 98,630 kJ / 209 = 471.9 l -> 47 tens; 480 l.
  EXPECT_EQ(HotWaterAccumulatorLitres(10, 4.18f, 55, 5, 1000), 480);
  // Warmed 40 K (50 to 10 degrees): 295,890 / 167.2 = 1769.7 l -> 177 tens; 1780 l.
  EXPECT_EQ(HotWaterAccumulatorLitres(30, 4.18f, 50, 10, 1000), 1780);
  EXPECT_EQ(HotWaterAccumulatorLitres(30, 0, 55, 5, 1000), std::nullopt);
  EXPECT_EQ(HotWaterAccumulatorLitres(30, 4.18f, 55, 55, 1000), std::nullopt);
  EXPECT_EQ(HotWaterAccumulatorLitres(3e30f, 4.18f, 55, 5, 1e6f), std::nullopt);
}

TEST(HotWaterChain, MethodSetsTheirTypesAndStoredEntries) {
  struct Case {
    int entry;
    Single gm, Qm;
  };
  const Case sets[] = {{0, 0.2f, 0.2f}, {1, 0.15f, 0.2f}, {2, 0.08f, 0.25f}, {3, 0.07f, 0.3f}, {4, 0.15f, 0.27f}};
  for (const Case& c : sets) {
    SCOPED_TRACE(c.entry);
    const std::optional<HotWaterFlowConstants> k = HotWaterMethodConstants(c.entry);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->gm, c.gm);
    EXPECT_FLOAT_EQ(k->Qm, c.Qm);
    EXPECT_FLOAT_EQ(k->a, 3.1f);
    EXPECT_FLOAT_EQ(k->Fi, 0.015f);
  }
  EXPECT_FALSE(HotWaterMethodConstants(kHotWaterOwnMethod));
  EXPECT_EQ(HotWaterAllowedMethod(0, true), 1);
  EXPECT_EQ(HotWaterAllowedMethod(2, true), 2);
  EXPECT_EQ(HotWaterAllowedMethod(3, false), 0);
  EXPECT_EQ(HotWaterMethodEntry(-99), 0);
  EXPECT_EQ(HotWaterMethodEntry(-3), 3);
  EXPECT_EQ(HotWaterMethodEntry(2), 2);
  EXPECT_EQ(HotWaterMethodEntry(9), 0);
}

TEST(HotWaterChain, EvenDaySplitSharesAndHelperValues) {
  EXPECT_NEAR(kHotWaterEvenDayShare, 41.6667, 1e-4);
  EXPECT_NEAR(kHotWaterEvenNightShare, 58.3333, 1e-4);
  for (double d : {41.66, 41.67, 41.68}) EXPECT_TRUE(HotWaterIsEvenDayShare(d)) << d;
  for (double d : {41.659, 41.681, 41.6, 60.0}) EXPECT_FALSE(HotWaterIsEvenDayShare(d)) << d;
  for (double s : {0.0, 100.0}) EXPECT_TRUE(HotWaterShareInRange(s)) << s;
  for (double s : {-0.01, 100.01}) EXPECT_FALSE(HotWaterShareInRange(s)) << s;

  const HotWaterHelperValues none = UnpackHotWaterHelper(0);
  EXPECT_EQ(none.waterPerFlat, 100);
  EXPECT_FLOAT_EQ(none.hotWaterShare, 0.45f);
  const HotWaterHelperValues stored = UnpackHotWaterHelper(100.45f);
  EXPECT_EQ(stored.waterPerFlat, 100);
  EXPECT_NEAR(stored.hotWaterShare, 0.45, 1e-5);
  const HotWaterHelperValues other = UnpackHotWaterHelper(80.6f);
  EXPECT_EQ(other.waterPerFlat, 80);
  EXPECT_NEAR(other.hotWaterShare, 0.6, 1e-5);
  EXPECT_FLOAT_EQ(PackHotWaterHelper({100, 0.45f}), 100.45f);
}

TEST(HotWaterChain, WizardWaterAndEnergyOfTheHotWaterVolume) {
  EXPECT_EQ(HotWaterWizardWaterPerFlat(100.5), 100);  // halves to even
  EXPECT_EQ(HotWaterWizardWaterPerFlat(101.5), 102);
  EXPECT_EQ(HotWaterWizardWaterPerFlat(1e12), std::nullopt);
  // 12 flats x 100 m3 x 40 % = 480 m3; 4.18 x 50 x 480 = 100320 MJ = 27.87 MWh, on 1000 m2
  // 100320 / 3.6 / 1000 = 27.87 kWh/m2.
  const HotWaterWizardEnergy e = HotWaterWizardEnergyOf(480, 4.18f, 50, 1000);
  EXPECT_NEAR(e.mwh, 27.8667, 1e-3);
  ASSERT_TRUE(e.kwhPerArea);
  EXPECT_NEAR(*e.kwhPerArea, 27.8667, 1e-3);
  EXPECT_FALSE(HotWaterWizardEnergyOf(480, 4.18f, 50, 0).kwhPerArea);
  EXPECT_DOUBLE_EQ(HotWaterWizardEnergyOf(480, 4.18f, -50, 1000).mwh, 0.0);
}

std::vector<test::Drawn> HwRedBoxes(const RecordingCanvas& c) {
  std::vector<test::Drawn> red;
  for (const test::Drawn& d : test::Decode(c))
    if (d.kind == test::Drawn::FilledBox && d.colour == 0xFF) red.push_back(d);
  return red;
}

TEST(HotWaterChainPictures, TheDayDiagramScalesThePartUsedLessPerHour) {
  RecordingCanvas c(4215, 375);
  // 41.67 / 10 = 4.167 and 58.33 / 14 = 4.166 an hour: r = 0.998, one box over the day.
  DrawHotWaterDay(c, 41.67, 58.33);
  std::vector<test::Drawn> red = HwRedBoxes(c);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NEAR(red[0].x2 - red[0].x1, 24, 1e-6);
  // 60 / 10 = 6 and 40 / 14 = 2.857 an hour: r = 6 / 2.867 = 2.093; the nights 10 / r = 4.78 high.
  DrawHotWaterDay(c, 60, 40);
  red = HwRedBoxes(c);
  ASSERT_EQ(red.size(), 3u);
  EXPECT_NEAR(red[0].y2, 4.78, 0.01);
  EXPECT_NEAR(red[1].y2, 10, 1e-6);
  EXPECT_NEAR(red[2].y2, 4.78, 0.01);
  // 20 / 10 = 2 and 80 / 14 = 5.714: r = 0.349; the day 3.49 high.
  DrawHotWaterDay(c, 20, 80);
  red = HwRedBoxes(c);
  ASSERT_EQ(red.size(), 3u);
  EXPECT_NEAR(red[1].y2, 3.49, 0.01);
  // A night share of -0.14 % would make the divisor 0: shares outside the day draw no use.
  DrawHotWaterDay(c, 100.14, -0.14);
  EXPECT_TRUE(HwRedBoxes(c).empty());
  // The night and the day part stay drawn.
  int grey = 0, white = 0;
  for (const test::Drawn& d : test::Decode(c)) {
    grey += d.kind == test::Drawn::FilledBox && d.colour == 0xE0E0E0;
    white += d.kind == test::Drawn::FilledBox && d.colour == 0xFFFFFF;
  }
  EXPECT_EQ(grey, 1);
  EXPECT_EQ(white, 1);
}

TEST(HotWaterChainPictures, TheYearPicturesDrawEvenAndByTheMonthlyFactors) {
  const std::array<Single, 14> factors = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
  for (int item = 0; item < 2; ++item) {
    SCOPED_TRACE(item);
    RecordingCanvas c(735, 495);
    DrawHotWaterYear(c, item, factors);
    std::vector<test::Drawn> curve;
    int silver = 0;
    for (const test::Drawn& d : test::Decode(c)) {
      if (d.kind != test::Drawn::Line) continue;
      silver += d.colour == 0xC0C0C0;
      if (d.colour == 0 && d.x2 - d.x1 > 0.5 && d.x2 - d.x1 < 1.5) curve.push_back(d);
    }
    EXPECT_EQ(silver, 13);  // twelve month lines and the mean
    ASSERT_EQ(curve.size(), 11u);
    // July (7) lowest at 0.6 by the factors; 1 all through when even.
    EXPECT_NEAR(curve[6].y1, item == 0 ? 1.0 : 0.6, 1e-5);
    EXPECT_NEAR(curve[0].y1, item == 0 ? 1.0 : 1.3, 1e-5);
    EXPECT_NEAR(curve[10].y2, item == 0 ? 1.0 : 1.2, 1e-5);
  }
}

}  // namespace
}  // namespace qn7
