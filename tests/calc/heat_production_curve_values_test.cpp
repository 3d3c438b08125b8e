// The heat-production curves' unit conversion, temperature stretch and the supply-temperature
// view's largest summed power.
#include "calc/heat_production_curve_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HeatCurveValues : public test::StateTest {};

TEST_F(HeatCurveValues, GetVConvertsKilowattsIntoTheChosenUnit) {
  Bv().Bv_Totalyta = 400;
  HeatCurveScale scale;
  scale.maxPowerForTemp = 20;
  scale.dimSupplyTemp = 60;
  const struct {
    Integer sort;
    Single expected;
  } cases[] = {{0, 25.0f},      // 10 kW / 400 m2 x 1000
               {1, 0.025f},     // 10 / 400
               {2, 10000.0f},   // x 1000
               {3, 10.0f},
               {4, 0.01f},
               {5, 0.00001f},
               {6, 40.0f},      // 10 / 20 x (60 - 20) + 20
               {7, 10.0f},
               {8, 0.0f},
               {-1, 0.0f}};
  for (const auto& c : cases) {
    scale.sortPosition = c.sort;
    EXPECT_NEAR(GetV(10.0f, scale), c.expected, 1e-5f * (1 + c.expected)) << c.sort;
  }
  scale.sortPosition = 3;
  scale.dayPartPosition = 3;  // nothing selected
  EXPECT_FLOAT_EQ(GetV(10.0f, scale), 0.0f);
  Bv().Bv_Totalyta = 0;
  scale = {};
  EXPECT_FLOAT_EQ(GetV(10.0f, scale), 0.0f);
  EXPECT_FLOAT_EQ(FMTemp(-30, 0.8f), -24.0f);
}

TEST_F(HeatCurveValues, TheLargestSumOverTheUnitsWithinTheRunsClasses) {
  Primärenergi supply;
  supply.NrOfUnits = 0;
  test::AddDefaultUnits(supply, 2);
  supply.NrOfUnits = 2;
  BalanceTables& bt = balanceTables();
  bt.Kv_LowestUsedClass.at(0) = -40;
  bt.Kv_HighestUsedClass.at(0) = 20;
  supply.Unit(1).DayPower(2, 0, 1, -40) = 6;
  supply.Unit(2).DayPower(2, 0, 1, -40) = 5;   // 6 + 5 = 11 at class -40
  supply.Unit(1).DayPower(2, 0, 1, -20) = 9;   // 9 alone
  supply.Unit(1).DayPower(2, 0, 1, -60) = 50;  // outside the run's classes
  EXPECT_FLOAT_EQ(MaxPowerForTemp(supply, 2, 0, 1), 11.0f);
  EXPECT_FLOAT_EQ(MaxPowerForTemp(supply, 3, 0, 1), 0.0f);
}

TEST(HeatCurveAxis, TheBoundsLieOnePerCentAboveTheRoundValues) {
  const struct {
    Single m, top, step;
    std::string format;
  } cases[] = {{0.0100f, 0.01f, 0.001f, "0.000"}, {0.0101f, 0.1f, 0.01f, "0.00"}, {37.3f, 50, 10, "0"},
               {15000, 20000, 10000, "0 000"},   {600000, 1000000, 1000000, "0 000"}};
  for (const auto& c : cases) {
    const HeatCurveAxis a = HeatCurveAxisFor(c.m);
    EXPECT_FLOAT_EQ(a.top, c.top) << c.m;
    EXPECT_FLOAT_EQ(a.step, c.step) << c.m;
    EXPECT_EQ(a.format, c.format) << c.m;
  }
}

// Two heat units and a solar-cell unit; the run's damped classes -40 .. 40.
class HeatCurveDrawing : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 100;
    test::AddBoilerHeatPumpAndSolarCells(supply);
    balanceTables().Kv_LowestUsedClass.at(0) = -40;
    balanceTables().Kv_HighestUsedClass.at(0) = 40;
    for (int t = -40; t <= 40; ++t) {
      supply.Unit(1).DayPower(2, 0, 0, t) = 4;  // kW
      supply.Unit(2).DayPower(2, 0, 0, t) = 3;
      supply.Unit(3).DayPower(2, 0, 0, t) = 1;
    }
    choice.kind = 2;
    choice.scale.sortPosition = 3;  // kW
    choice.minOutdoorTemp = -10;
    choice.maxOutdoorTemp = 10;
    choice.unitText = "kW";
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const CanvasOp& op : g.Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) t.push_back(text->text);
    return t;
  }
  // The y of the lines in the colour, user units: the scale's top is 1.1 x axis top.
  std::vector<double> LineEnds(Long colour) const {
    std::vector<double> ys;
    for (const CanvasOp& op : g.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.colour == colour)
        ys.push_back(g.FromTwipsY(line->to.y));
    return ys;
  }
  Primärenergi supply;
  HeatCurveChoice choice;
  RecordingCanvas g{9000, 4500};
};

TEST_F(HeatCurveDrawing, StackedKindsDrawTheRunningTotalOfTheHeatUnits) {
  DrawHeatProductionCurves(g, supply, choice);
  // Largest sum of the heat units 4 + 3 = 7 kW: axis top 10, labels 1 .. 9 and "10 kW".
  const auto texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "10 kW"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sol ( El )"), texts.end());
  // A tick every 10 degC (class / 20 whole): -10, 0 and 10, the last two with a leading blank.
  for (const char* tick : {"-10", " 0", " 10"}) EXPECT_NE(std::find(texts.begin(), texts.end(), tick), texts.end()) << tick;
  // Unit 2 (red) runs at 4 + 3 = 7 raised by 2 x 10 / 300; the solar unit (green) at the heat
  // units' 7 raised by 3 x 10 / 300, its own electricity not shown.
  const std::vector<double> red = LineEnds(0x0000FF);
  ASSERT_GT(red.size(), 2u);
  EXPECT_NEAR(red.back(), 7 + 2 * 10.0 / 300, 1e-3);
  const std::vector<double> green = LineEnds(0x00FF00);
  ASSERT_GT(green.size(), 2u);
  EXPECT_NEAR(green.back(), 7 + 3 * 10.0 / 300, 1e-3);
}

TEST_F(HeatCurveDrawing, TypedLimitsBeyondFiftyDegreesAreHeldAtFifty) {
  choice.minOutdoorTemp = -80;
  choice.maxOutdoorTemp = 80;
  EXPECT_NO_THROW(DrawHeatProductionCurves(g, supply, choice));
  // Class -100 .. 100 with a tenth of the span, 200, on each side.
  EXPECT_NEAR(g.ScaleLeft(), -120.0, 1e-6);
  EXPECT_NEAR(g.ScaleWidth(), 240.0, 1e-6);
}

}  // namespace
}  // namespace qn7
