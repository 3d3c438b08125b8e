// Own-climate generation: where the monthly and yearly hours land per class, that every method
// adds 10 day and 14 night hours a day, the mean placement's rounding, the bell's reach, the
// choices for tiny variations and for the max/min method, and the extremes written into the
// temperature rows. The generator works on tables of its own.
#include "dialogs/climate/own_climate_generation.h"

#include <gtest/gtest.h>

#include "dialogs/climate/own_climate_curves.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

long PartSum(const OwnClimateGenerator& g, int part, int column = 1) {
  long sum = 0;
  for (int c = kClassMin; c <= kClassMax; ++c) sum += g.Hours().at(part, column, c);
  return sum;
}

// Lowest and highest class with hours of a part.
std::pair<int, int> Reach(const OwnClimateGenerator& g, int part) {
  int lo = 999, hi = -999;
  for (int c = kClassMin; c <= kClassMax; ++c)
    if (g.Hours().at(part, 1, c) != 0) {
      lo = std::min(lo, c);
      hi = std::max(hi, c);
    }
  return {lo, hi};
}

void SetAllMonths(OwnClimateGenerator& g, Single a, Single b, Single c, Single d) {
  for (int m = 1; m <= 12; ++m) {
    g.MonthValue(0, m) = a;
    g.MonthValue(1, m) = b;
    g.MonthValue(2, m) = c;
    g.MonthValue(3, m) = d;
  }
}

TEST(OwnClimateGeneration, MeanPlacementPutsAMonthsHoursInOneClassOfEveryColumn) {
  OwnClimateGenerator g;
  SetAllMonths(g, 20, 15, 0, 0);
  g.MonthValue(0, 1) = 5;   // January day mean: class 10
  g.MonthValue(1, 1) = -3;  // January night mean: class -6
  g.GenerateMonths(1, MonthMethod::OneVariation);  // variation 0: all at the mean
  for (int column = 1; column <= 5; ++column) {
    EXPECT_EQ(g.Hours().at(1, column, 10), 310);  // 31 days * 10
    EXPECT_EQ(g.Hours().at(2, column, -6), 434);  // 31 days * 14
    EXPECT_EQ(g.Hours().at(1, column, 40), 3650 - 310);
  }
  EXPECT_EQ(PartSum(g, 1), 3650);
  EXPECT_EQ(PartSum(g, 2), 5110);
}

TEST(OwnClimateGeneration, MeanClassRoundsHalvesToEven) {
  struct Case {
    double mean;
    int cls;
  };
  for (const Case& k : {Case{0.25, 0}, Case{0.75, 2}, Case{-0.25, 0}, Case{1.25, 2}}) {
    OwnClimateGenerator g;
    g.PlaceAtMean(k.mean, 100, 1);
    EXPECT_EQ(g.Hours().at(1, 3, k.cls), 100) << k.mean;
  }
  OwnClimateGenerator outside;
  outside.PlaceAtMean(60.0, 100, 1);  // beyond class 100: left out
  EXPECT_EQ(PartSum(outside, 1), 0);
}

TEST(OwnClimateGeneration, BellSpreadsOverMeanPlusMinusVariationAndKeepsTheHours) {
  OwnClimateGenerator g;
  SetAllMonths(g, 10, 4, -2, 0);  // day 10 +- 4, night -2 with variation 0
  g.GenerateMonths(7, MonthMethod::TwoVariations);
  // Day samples 6 .. 14 degC: classes 12 .. 28 only.
  const auto [lo, hi] = Reach(g, 1);
  EXPECT_GE(lo, 12);
  EXPECT_LE(hi, 28);
  EXPECT_GT(hi - lo, 10);
  // 3650 day hours, each class rounded on its own: 12 months of up to 17 classes +- 0.5.
  EXPECT_NEAR(PartSum(g, 1), 3650, 12 * 17 / 2);
  EXPECT_EQ(g.Hours().at(2, 1, -4), 5110);  // night all at -2 degC
  // July's weights peak at the mean and are 0 beyond the interval.
  EXPECT_GT(g.MonthDistribution(0, 7, 20), g.MonthDistribution(0, 7, 14));
  EXPECT_EQ(g.MonthDistribution(0, 7, 30), 0.0f);
  EXPECT_EQ(g.ShownMonth(), 7);
}

TEST(OwnClimateGeneration, TinyVariationsUseTheMean) {
  for (double s : {0.000001, 0.003, 0.005}) {
    OwnClimateGenerator g;
    g.Spread(3.0, s, 310, 1, 1);
    EXPECT_EQ(g.Hours().at(1, 1, 6), 310) << s;
  }
  OwnClimateGenerator wider;
  wider.Spread(3.0, 0.02, 310, 1, 1);  // 0.02 already gives weights: still one class, by weight
  EXPECT_EQ(wider.Hours().at(1, 1, 6), 310);
}

TEST(OwnClimateGeneration, MaxMinMethodSpreadsOverTheTypedRange) {
  OwnClimateGenerator g;
  SetAllMonths(g, 10, 0, 2, -4);  // day max 10 min 0; night max 2 min -4
  g.GenerateMonths(0, MonthMethod::MaxMin);
  const auto day = Reach(g, 1);
  const auto night = Reach(g, 2);
  EXPECT_GE(day.first, 0);
  EXPECT_LE(day.second, 20);
  EXPECT_GE(night.first, -8);
  EXPECT_LE(night.second, 4);
  EXPECT_NEAR(PartSum(g, 1), 3650, 12 * 21 / 2);
  EXPECT_NEAR(PartSum(g, 2), 5110, 12 * 13 / 2);
}

TEST(OwnClimateGeneration, NegativeVariationAddsNothingAndExtremesStayOpen) {
  OwnClimateGenerator g;
  g.GenerateYear(5.0, -4.0, 3650, 0.0, -1.0, 5110);
  EXPECT_EQ(PartSum(g, 1), 0);
  EXPECT_EQ(g.LowestDay(), 999.0f);
  EXPECT_EQ(g.HighestNight(), -999.0f);
  for (int row : {0, 40}) {
    EXPECT_EQ(g.Rows().at(row, 0), -999.0f);
    EXPECT_EQ(g.Rows().at(row, 3), 999.0f);
  }
  // The axis then spans the default -30 .. 30.
  EXPECT_EQ(g.AxisLow(), -30.0f);
  EXPECT_EQ(g.AxisHigh(), 30.0f);
}

TEST(OwnClimateGeneration, YearFromMinAndMaxAndUntouchedParts) {
  ClimateHoursByClass start;
  start.at(0, 1, 5) = 77;  // day part 0 and column 6 are not the generator's
  start.at(1, 6, 5) = 88;
  OwnClimateGenerator g;
  g.StartFrom(start, TemperatureRows{});
  g.GenerateYear(5.0, 5.0, 3650, 0.0, 0.0, 5110);  // min 0, max 10 by day
  const auto day = Reach(g, 1);
  EXPECT_GE(day.first, 0);
  EXPECT_LE(day.second, 20);
  EXPECT_EQ(g.Hours().at(0, 1, 5), 77);
  EXPECT_EQ(g.Hours().at(1, 6, 5), 88);
  EXPECT_EQ(g.LowestNight(), 0.0f);
  EXPECT_EQ(g.Rows().at(17, 1), 0.0f);  // highest night in every row
}

TEST(OwnClimateCurves, DurationCurvesByColourAndTheEmptyDayPart) {
  OwnClimateGenerator g;
  g.PlaceAtMean(-2.0, 5110, 2);  // night hours only
  RecordingCanvas canvas;
  canvas.SetSizeTwips(6000, 4000);
  DrawOwnClimateDurationCurves(canvas, g);
  int red = 0, cyan = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op)) {
      red += line->pen.colour == kOwnClimateDayColour;
      cyan += line->pen.colour == kOwnClimateNightColour;
    }
  EXPECT_EQ(red, 0);
  EXPECT_EQ(cyan, 201);  // one segment per class
}

TEST(OwnClimateCurves, AxisLabelsReadTheirGridValues) {
  RecordingCanvas canvas;
  canvas.SetSizeTwips(6000, 4000);
  Kurva_Axlar(canvas, -60.0, 40.0);
  std::vector<std::string> labels;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* text = std::get_if<TextOp>(&op)) labels.push_back(text->text);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "20"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "-40"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "100"), labels.end());
}

TEST(OwnClimateCurves, MonthPictureWithoutAShownMonthHasNoCurve) {
  OwnClimateGenerator g;
  SetAllMonths(g, 10, 4, -2, 3);
  g.GenerateMonths(0, MonthMethod::TwoVariations);
  RecordingCanvas canvas;
  canvas.SetSizeTwips(6000, 4000);
  DrawOwnClimateMonthPicture(canvas, g);
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op)) {
      EXPECT_NE(line->pen.colour, kOwnClimateDayColour);
      EXPECT_NE(line->pen.colour, kOwnClimateNightColour);
    }
  g.GenerateMonths(3, MonthMethod::TwoVariations);
  DrawOwnClimateMonthPicture(canvas, g);
  int red = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op)) red += line->pen.colour == kOwnClimateDayColour;
  EXPECT_GT(red, 10);
}

}  // namespace
}  // namespace qn7
