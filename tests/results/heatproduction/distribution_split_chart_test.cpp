// The test window's distribution chart: the shades of a unit's colour, the one-unit bars split by
// part of day and of week, the bars of each selection and the legends beside them, on hand-made
// values whose heights are worked out by hand (height = value / largest month x 100).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "results/heatproduction/distribution_split_chart.h"
#include "results/heatproduction/distribution_values.h"

namespace qn7 {
namespace {
namespace distribution_split_chart {

constexpr Long kRed = 0x0000FF;
constexpr Long kYellow = 0x00FFFF;
constexpr Long kBlack = 0x000000;
constexpr Long kWhite = 0xFFFFFF;

TEST(DistributionShades, TheLargestComponentGoesLighterOrDarker) {
  struct Case {
    const char* what;
    Long colour;
    Integer index;
    Long shade;
  };
  const Case cases[] = {
      {"red 255 + 32 passes 255: 223", kRed, 1, 0x0000DF},
      {"red 255 - 64 = 191", kRed, 2, 0x0000BF},
      {"red 255 - 96 = 159", kRed, 3, 0x00009F},
      {"green 100 + 96 = 196", 0x006400, 3, 0x00C400},
      {"yellow: the tie goes to red, 255 - 64", kYellow, 2, 0x00FFBF},
      {"blue 255 - 32", 0xFF0000, 1, 0xDF0000},
      {"bluish (10, 20, 200): blue 200 - 64, the others stay", 0xC8140A, 2, 0x88140A},
      {"green and blue tie: green 200 + 32 = 232", 0xC8C800, 1, 0xC8E800},
      {"brown (128, 64, 0): red 128 + 64 = 192", 0x004080, 2, 0x0040C0},
  };
  for (const Case& c : cases) EXPECT_EQ(V_Color(c.colour, c.index), c.shade) << c.what;
}

// March's cells of the all-units row: radiators, ventilation and hot water per part of day and
// week, so that each bar's boxes can be told apart. The scale value is 200.
std::unique_ptr<DistributionValues> MarchCells() {
  auto v = std::make_unique<DistributionValues>();
  // [part of day][week]: radiators; ventilation is a tenth of it, hot water a fifth.
  const double radiators[3][3] = {{120, 80, 40}, {70, 50, 20}, {50, 30, 20}};
  for (int p = 0; p <= 2; ++p)
    for (int t = 0; t <= 2; ++t) {
      v->at(0, 0, p, t, 3) = radiators[p][t] * 1.3;
      v->at(1, 0, p, t, 3) = radiators[p][t];
      v->at(2, 0, p, t, 3) = radiators[p][t] / 10;
      v->at(3, 0, p, t, 3) = radiators[p][t] / 5;
    }
  return v;
}

TEST(DistributionSplitBars, EachRoutineSplitsTheMonthIntoItsBars) {
  using Routine = void (*)(std::vector<DistributionBox>&, const DistributionValues&, Integer, double, Long, Long);
  struct Bar {
    Single left, width;
    Single radiators;  // height of the radiator box; ventilation 1/10, hot water 1/5 of it
    Long fill;
  };
  struct Case {
    const char* what;
    Routine routine;
    std::vector<Bar> bars;
  };
  // Heights over 200: 120 -> 60, 80 -> 40, 40 -> 20, 70 -> 35, 50 -> 25, 30 -> 15, 20 -> 10.
  const Case cases[] = {
      {"neither split: one bar of the whole day and week", Draw_All_consumer_NoDay_NoWeek, {{2.1f, 0.9f, 60, kRed}}},
      {"workdays and weekends", Draw_All_consumer_NoDay_Week, {{2.1f, 0.45f, 40, kRed}, {2.55f, 0.45f, 20, 0x0000BF}}},
      {"day and night", Draw_All_consumer_Day_NoWeek, {{2.1f, 0.45f, 35, kRed}, {2.55f, 0.45f, 25, 0x0000BF}}},
      {"both: workday day, workday night, weekend day, weekend night",
       Draw_All_consumer_Day_Week,
       {{2.1f, 0.225f, 25, kRed}, {2.325f, 0.225f, 15, 0x0000DF}, {2.55f, 0.225f, 10, 0x0000BF},
        {2.775f, 0.225f, 10, 0x00009F}}},
  };
  const std::unique_ptr<DistributionValues> v = MarchCells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DistributionBox> out;
    c.routine(out, *v, 3, 200.0, kRed, kBlack);
    ASSERT_EQ(out.size(), 3 * c.bars.size());
    for (std::size_t i = 0; i < c.bars.size(); ++i) {
      const Bar& b = c.bars[i];
      const DistributionBox& rad = out[3 * i];
      const DistributionBox& vent = out[3 * i + 1];
      const DistributionBox& hot = out[3 * i + 2];
      for (const DistributionBox* box : {&rad, &vent, &hot}) {
        EXPECT_NEAR(box->left, b.left, 1e-5) << i;
        EXPECT_NEAR(box->width, b.width, 1e-6) << i;
        EXPECT_EQ(box->fill, b.fill) << i;
        EXPECT_EQ(box->hatch, kBlack) << i;
      }
      EXPECT_EQ(rad.pattern, 0);
      EXPECT_EQ(vent.pattern, 4);
      EXPECT_EQ(hot.pattern, 5);
      EXPECT_EQ(vent.spacing, 2.0f);
      EXPECT_EQ(hot.spacing, 3.0f) << "hot water is hatched more loosely";
      EXPECT_EQ(rad.bottom, 0.0f);
      EXPECT_NEAR(rad.height, b.radiators, 1e-4);
      EXPECT_NEAR(vent.bottom, b.radiators, 1e-4);
      EXPECT_NEAR(vent.height, b.radiators / 10, 1e-4);
      EXPECT_NEAR(hot.bottom, b.radiators * 1.1f, 1e-4);
      EXPECT_NEAR(hot.height, b.radiators / 5, 1e-4);
    }
    // The bars of a month lie side by side without gaps, from m - 0.9 to m.
    EXPECT_NEAR(out.back().left + out.back().width, 3.0f, 1e-5);
  }
  // A month without heat: bars of zero height on the base line.
  std::vector<DistributionBox> empty;
  Draw_All_consumer_Day_Week(empty, *v, 4, 200.0, kRed, kBlack);
  ASSERT_EQ(empty.size(), 12u);
  for (const DistributionBox& b : empty) EXPECT_EQ(b.height, 0.0f);
}

// Units 1..n of a month: unit u's total 10u, radiators 5u, ventilation 2u, hot water 3u; the
// all-units row their sum.
std::unique_ptr<DistributionValues> UnitCells(int n, int month) {
  auto v = std::make_unique<DistributionValues>();
  const double share[4] = {10, 5, 2, 3};
  for (int u = 1; u <= n; ++u)
    for (int c = 0; c <= 3; ++c) {
      v->at(c, u, 0, 0, month) = share[c] * u;
      v->at(c, 0, 0, 0, month) += share[c] * u;
    }
  return v;
}

DistributionSplitLegend Colours() {
  DistributionSplitLegend l;
  l.back = {kRed, kYellow, 0x0080FF, 0x004080};
  l.fore = {kBlack, kBlack, kBlack, kWhite};
  return l;
}

TEST(DistributionSplitChart, SixUnitsStackInUnitOrderAndThoseAboveFourAreWhite) {
  const std::unique_ptr<DistributionValues> v = UnitCells(6, 5);
  DistributionChoice all;
  // Totals 10 + 20 + ... + 60 = 210: the scale value.
  EXPECT_NEAR(SplitChartMaximum(*v, all, 6), 210.0, 1e-4);
  const std::vector<DistributionBox> boxes = SplitChartBoxes(*v, all, 6, Colours());
  // Twelve months of six units of four boxes.
  ASSERT_EQ(boxes.size(), 12u * 6 * 4);
  const auto may = boxes.begin() + 4 * 4 * 6;
  Single bottom = 0.0f;
  for (int u = 1; u <= 6; ++u) {
    SCOPED_TRACE(u);
    const DistributionBox* b = &*(may + 4 * (u - 1));
    const Long fill = u <= 4 ? Colours().back[static_cast<std::size_t>(u - 1)] : kWhite;
    const Long hatch = u == 4 ? kWhite : kBlack;
    const Single unit = static_cast<Single>(100.0 * u / 210.0);  // 10u over 210
    EXPECT_NEAR(b[0].bottom, bottom, 1e-4);
    EXPECT_NEAR(b[0].height, 10 * unit, 1e-3);  // the total
    EXPECT_NEAR(b[1].height, 5 * unit, 1e-3);
    EXPECT_NEAR(b[2].bottom, bottom + 5 * unit, 1e-3);
    EXPECT_NEAR(b[3].bottom, bottom + 7 * unit, 1e-3);
    EXPECT_NEAR(b[3].height, 3 * unit, 1e-3);
    EXPECT_EQ(b[3].spacing, 2.0f);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(b[k].fill, fill);
      EXPECT_EQ(b[k].hatch, hatch);
      EXPECT_NEAR(b[k].left, 4.1f, 1e-5);
    }
    bottom += 10 * unit;
  }
  EXPECT_NEAR(bottom, 100.0f, 1e-3) << "the largest month reaches the scale value";
}

TEST(DistributionSplitChart, TheSelectionChoosesTheBars) {
  struct Case {
    const char* what;
    Integer units, unit, consumer;
    std::size_t boxesPerMonth;
    Integer firstPattern;
    Single firstHeight;       // January's first box
    Single hotWaterSpacing;   // of the month's last box, 0 when it has none
  };
  // Three units: the all-units total 60, radiators 30; unit 2 total 20, radiators 10.
  const Case cases[] = {
      {"one of several units, all consumers: total and its consumers", 3, 2, 0, 4, 0, 100.0f, 3.0f},
      {"one of several units, hot water: one box", 3, 2, 3, 1, 5, 100.0f, 2.0f},
      {"all of several units, radiators: the all-units figures", 3, 0, 1, 1, 0, 100.0f, 0.0f},
      {"one unit, ventilation: one rising box", 1, 0, 2, 1, 4, 100.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<DistributionValues> v = UnitCells(c.units, 1);
    // As GetValue leaves the table: the selection in the all-units row, and in every unit row
    // when a unit is chosen; one consumer over all units leaves the unit rows empty.
    double selection[4];
    for (int k = 0; k <= 3; ++k) selection[k] = v->at(k, c.unit, 0, 0, 1);
    if (c.consumer != 0) selection[0] = selection[c.consumer];
    for (int u = 0; u <= c.units; ++u)
      for (int k = 0; k <= 3; ++k)
        if (u == 0 || c.unit != 0) v->at(k, u, 0, 0, 1) = selection[k];
        else if (c.consumer != 0) v->at(k, u, 0, 0, 1) = 0.0;
    DistributionChoice choice;
    choice.unit = c.unit;
    choice.consumer = c.consumer;
    const std::vector<DistributionBox> boxes = SplitChartBoxes(*v, choice, c.units, Colours());
    ASSERT_EQ(boxes.size(), 12 * c.boxesPerMonth);
    EXPECT_EQ(boxes[0].pattern, c.firstPattern);
    EXPECT_NEAR(boxes[0].height, c.firstHeight, 1e-4);
    EXPECT_EQ(boxes[0].fill, kRed) << "unit 1's colours";
    if (c.hotWaterSpacing > 0) {
      EXPECT_EQ(boxes[c.boxesPerMonth - 1].spacing, c.hotWaterSpacing);
    }
  }
}

TEST(DistributionSplitChart, TheLegendsFollowTheSplitBoxesAndTheUnits) {
  struct Case {
    bool day, week;
    std::array<const char*, 4> rows;
    int shown;
    std::array<Long, 4> squares;  // unit 1's squares, rows 1..4
  };
  const Case cases[] = {
      {false, true, {"Vardag", "Helgdag", "-", "-"}, 2, {kRed, 0x0000BF, 0x0000BF, 0x0000BF}},
      {true, false, {"Dag", "Natt", "-", "-"}, 2, {kRed, 0x0000BF, 0x0000BF, 0x0000BF}},
      {true, true, {"Vardag - Dag", "Vardag - Natt", "Helg - Dag", "Helg - Natt"}, 4, {kRed, 0x0000DF, 0x0000BF, 0x00009F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rows[0]));
    const std::unique_ptr<DistributionValues> v = MarchCells();
    DistributionSplitLegend legend = Colours();
    DistributionChoice choice;
    choice.daySplit = c.day;
    choice.weekSplit = c.week;
    RecordingCanvas canvas(1400, 1200);
    ASSERT_TRUE(DrawSplitDistributionChart(canvas, *v, choice, {"P1"}, legend));
    for (std::size_t r = 0; r < 4; ++r) {
      EXPECT_EQ(legend.rowText[r], c.rows[r]);
      EXPECT_EQ(legend.rowVisible[r], static_cast<int>(r) < c.shown);
      EXPECT_EQ(legend.squareColour[r][0], c.squares[r]);
      // Squares only for the units there are.
      EXPECT_EQ(legend.squareVisible[r][0], static_cast<int>(r) < c.shown);
      EXPECT_FALSE(legend.squareVisible[r][1]);
    }
    EXPECT_EQ(legend.unitVisible, (std::array<bool, 4>{true, false, false, false}));
    // The bars are drawn in the colour and shades the squares show.
    bool shadeFilled = false;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == c.squares[1]) shadeFilled = true;
    EXPECT_TRUE(shadeFilled);

    // A consumer chosen afterwards leaves the split legend as it was.
    const DistributionSplitLegend before = legend;
    choice.consumer = 1;
    ASSERT_TRUE(DrawSplitDistributionChart(canvas, *v, choice, {"P1"}, legend));
    EXPECT_EQ(legend.rowText, before.rowText);
    EXPECT_EQ(legend.squareColour, before.squareColour);
  }
}

TEST(DistributionSplitChart, NothingAboveZeroHidesTheChartAndKeepsTheUnitLegend) {
  auto v = std::make_unique<DistributionValues>();
  DistributionSplitLegend legend = Colours();
  legend.unitName[0] = "earlier";
  RecordingCanvas canvas(1400, 1200);
  const std::vector<std::string> six = {"P1", "P2", "P3", "P4", "P5", "P6"};
  EXPECT_FALSE(DrawSplitDistributionChart(canvas, *v, DistributionChoice{}, six, legend));
  EXPECT_TRUE(canvas.Ops().empty());
  EXPECT_EQ(legend.unitName[0], "earlier");
  EXPECT_EQ(legend.unitVisible, (std::array<bool, 4>{true, true, true, true}));
  // Six units: four rows of the unit legend, the split texts beside the fourth column.
  EXPECT_EQ(legend.rowTextColumn, 3);
  const std::unique_ptr<DistributionValues> some = UnitCells(6, 8);
  DistributionChoice second;
  second.unit = 2;
  for (int k = 0; k <= 3; ++k) some->at(k, 0, 0, 0, 8) = some->at(k, 2, 0, 0, 8);
  ASSERT_TRUE(DrawSplitDistributionChart(canvas, *some, second, six, legend));
  EXPECT_EQ(legend.unitName, (std::array<std::string, 4>{"P2", "P2", "P3", "P4"}));
  EXPECT_EQ(legend.unitVisible, (std::array<bool, 4>{true, true, true, true}));
  // Without a unit the texts keep to the first column.
  EXPECT_FALSE(DrawSplitDistributionChart(canvas, *v, DistributionChoice{}, {}, legend));
  EXPECT_EQ(legend.rowTextColumn, 0);
}

}  // namespace distribution_split_chart
}  // namespace
}  // namespace qn7
