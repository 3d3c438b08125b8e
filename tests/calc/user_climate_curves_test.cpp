// User climate curves: a fixed level and a lower limit on the run's outdoor and fictive
// temperature distributions, the diagram's range and curves, and the level list's count.
#include "calc/user_climate_curves.h"

#include <gtest/gtest.h>

#include <variant>

#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kCurveRed = MakeColour(255, 0, 0);

class UserClimateCurves : public test::StateTest {
 protected:
  // A day distribution of 3650 hours and a night one of 5110 over a few classes, the same in
  // every column 1..5, and fictive rows of 3 degC.
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    const int classes[] = {-10, -4, 0, 10};
    const Integer day[] = {100, 50, 200, 3300};
    const Integer night[] = {110, 0, 1000, 4000};
    for (int g = 1; g <= 5; ++g)
      for (int i = 0; i < 4; ++i) {
        rt.Kv_ClimateHours.at(1, g, classes[i]) = day[i];
        rt.Kv_ClimateHours.at(2, g, classes[i]) = night[i];
      }
    for (int p = 1; p <= 2; ++p) {
      for (int c = kClassMin; c <= kClassMax; ++c) {
        rt.Kv_FikPartOfYear.at(p, c) = c < -10 ? 0.0f : (c >= 10 ? 100.0f : 50.0f);
        rt.Kv_ClimatePartOfYear.at(p, c) = rt.Kv_FikPartOfYear.at(p, c);
      }
      rt.Kv_LowestClass.at(p) = balanceTables().Kv_LowestUsedClass.at(p) = -10;
      rt.Kv_HighestClass.at(p) = balanceTables().Kv_HighestUsedClass.at(p) = 10;
      rt.Kv_LowestTemp.at(p) = rt.Kv_LowestUsedTemp.at(p) = -5;
      rt.Kv_HighestTemp.at(p) = rt.Kv_HighestUsedTemp.at(p) = 5;
    }
    for (int r = 0; r < TemperatureRows::kRows; ++r)
      for (int v = 0; v <= 3; ++v) climateTables().Kv_TempRows.at(r, v) = 3;
  }
  static Integer HoursIn(int p, int g, int c) { return runTables().Kv_ClimateHours.at(p, g, c); }
};

TEST_F(UserClimateCurves, FixedLevelOnBothCurvesPutsTheYearIntoOneClass) {
  UserClimateApplyFixedLevel({0, 0}, 10.0f);
  const RunTables& rt = runTables();
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(HoursIn(1, g, 20), 3650) << g;
    EXPECT_EQ(HoursIn(2, g, 20), 5110) << g;
    for (int c : {-10, -4, 0, 10, 19, 21}) EXPECT_EQ(HoursIn(1, g, c) + HoursIn(2, g, c), 0) << g << " " << c;
  }
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(rt.Kv_FikPartOfYear.at(p, 19), 0.0f);
    EXPECT_EQ(rt.Kv_FikPartOfYear.at(p, 20), 100.0f);
    EXPECT_EQ(rt.Kv_ClimatePartOfYear.at(p, 19), 0.0f);
    EXPECT_EQ(rt.Kv_ClimatePartOfYear.at(p, 100), 100.0f);
    EXPECT_EQ(rt.Kv_LowestClass.at(p), 20);
    EXPECT_EQ(rt.Kv_HighestClass.at(p), 20);
    EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(p), 20);
    EXPECT_EQ(rt.Kv_HighestUsedTemp.at(p), 10.0f);
  }
  // The fictive rows take the level in degC.
  for (int v = 0; v <= 3; ++v) EXPECT_EQ(climateTables().Kv_TempRows.at(40, v), 10.0f) << v;

  // Each curve is one horizontal red line at class 20, inside the automatic range 0..20.
  const UserClimateRange range = UserClimateDiagramRange({0, 0}, true, "", "");
  EXPECT_EQ(range.top, 20);
  EXPECT_EQ(range.bottom, 0);
  RecordingCanvas canvas(6000, 4000);
  DrawUserClimateCurves(canvas, {0, 0}, range);
  int red = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->pen.colour == kCurveRed) {
      ++red;
      EXPECT_NEAR(canvas.FromTwipsY(line->from.y), 20, 1e-6);
      EXPECT_NEAR(canvas.FromTwipsY(line->to.y), 20, 1e-6);
    }
  EXPECT_EQ(red, 4);
}

TEST_F(UserClimateCurves, ALevelFallsInTheClassOfTwiceItRoundedToEven) {
  const struct {
    Single t;
    Integer c;
  } cases[] = {{10.25f, 20}, {10.75f, 22}, {10.0f, 20}, {-10.25f, -20}, {0.75f, 2}, {-50.0f, -100}, {50.0f, 100}};
  for (const auto& c : cases) EXPECT_EQ(UserClimateClass(c.t), c.c) << c.t;
  for (double t : {-50.0, 0.0, 50.0}) EXPECT_TRUE(UserClimateLevelAllowed(t)) << t;
  for (double t : {-50.5, 50.25, 1e9}) EXPECT_FALSE(UserClimateLevelAllowed(t)) << t;
}

TEST_F(UserClimateCurves, AnOutdoorLevelLeavesTheFictiveTablesAlone) {
  UserClimateApplyFixedLevel({1, 2}, -3.0f);  // day part, outdoor temperature
  EXPECT_EQ(HoursIn(1, 1, -6), 3650);
  EXPECT_EQ(HoursIn(2, 1, -6), 0);  // the night stays
  EXPECT_EQ(HoursIn(2, 1, 10), 4000);
  for (int g = 2; g <= 5; ++g) EXPECT_EQ(HoursIn(1, g, 10), 3300) << g;
  EXPECT_EQ(runTables().Kv_FikPartOfYear.at(1, 0), 50.0f);
  EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(1), -10);
  EXPECT_EQ(climateTables().Kv_TempRows.at(0, 0), 3.0f);
}

TEST_F(UserClimateCurves, ALowerLimitMovesTheColderHoursIntoItsClass) {
  UserClimateApplyLowerLimit({1, 1}, -1.0f);  // day part, fictive: class -2
  for (int g = 2; g <= 5; ++g) {
    EXPECT_EQ(HoursIn(1, g, -2), 150) << g;  // 100 from class -10 and 50 from -4
    EXPECT_EQ(HoursIn(1, g, -10) + HoursIn(1, g, -4), 0) << g;
    EXPECT_EQ(HoursIn(1, g, 0) + HoursIn(1, g, 10), 3500) << g;
  }
  EXPECT_EQ(HoursIn(1, 1, -10), 100);  // the outdoor column stays
  const RunTables& rt = runTables();
  EXPECT_EQ(rt.Kv_LowestUsedTemp.at(1), -1.0f);
  EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(1), -2);
  EXPECT_EQ(balanceTables().Kv_HighestUsedClass.at(1), 10);
  EXPECT_EQ(rt.Kv_HighestUsedTemp.at(1), 5.0f);
  EXPECT_EQ(rt.Kv_FikPartOfYear.at(1, -3), 0.0f);
  EXPECT_EQ(rt.Kv_FikPartOfYear.at(1, -2), 50.0f);
  // Only the limit's row value 2 (element 2 for the day) takes the limit.
  EXPECT_EQ(climateTables().Kv_TempRows.at(7, 2), -1.0f);
  EXPECT_EQ(climateTables().Kv_TempRows.at(7, 0), 3.0f);

  // The same limit again changes nothing.
  const ClimateHoursTable before = rt.Kv_ClimateHours;
  const EffectiveHoursTable shares = rt.Kv_FikPartOfYear;
  UserClimateApplyLowerLimit({1, 1}, -1.0f);
  for (int g = 1; g <= 5; ++g)
    for (int c = kClassMin; c <= kClassMax; ++c) ASSERT_EQ(HoursIn(1, g, c), before.at(1, g, c));
  for (int c = kClassMin; c <= kClassMax; ++c) ASSERT_EQ(rt.Kv_FikPartOfYear.at(1, c), shares.at(1, c));
}

TEST_F(UserClimateCurves, ALowerLimitOutsideTheUsedRange) {
  // Below the coldest class: no hours move, the curve starts at the typed class.
  UserClimateLowerLimit(2, kUserClimateOutdoor, -20.0f);
  EXPECT_EQ(HoursIn(2, 1, -10), 110);
  EXPECT_EQ(HoursIn(2, 1, -40), 0);
  EXPECT_EQ(runTables().Kv_LowestClass.at(2), -40);
  EXPECT_EQ(runTables().Kv_LowestTemp.at(2), -20.0f);
  // Above the warmest class: all 5110 hours in the limit's class, which is the whole range.
  UserClimateLowerLimit(2, kUserClimateOutdoor, 20.0f);
  EXPECT_EQ(HoursIn(2, 1, 40), 5110);
  EXPECT_EQ(runTables().Kv_LowestClass.at(2), 40);
  EXPECT_EQ(runTables().Kv_HighestClass.at(2), 40);
  EXPECT_EQ(runTables().Kv_HighestTemp.at(2), 20.0f);
  EXPECT_EQ(runTables().Kv_ClimatePartOfYear.at(2, 40), 100.0f);
  EXPECT_EQ(runTables().Kv_ClimatePartOfYear.at(2, 39), 0.0f);
}

TEST_F(UserClimateCurves, DiagramRange) {
  // Manual start values: 2 x 20 and 2 x -30; the picture runs from 1.1 x 40 to 1.15 x -60.
  const UserClimateRange manual = UserClimateDiagramRange({0, 0}, false, "20", "-30");
  EXPECT_EQ(manual.top, 40);
  EXPECT_EQ(manual.bottom, -60);
  RecordingCanvas canvas(6000, 4000);
  DrawUserClimateCurves(canvas, {0, 0}, manual);
  EXPECT_NEAR(canvas.ScaleTop(), 44, 1e-9);
  EXPECT_NEAR(canvas.ScaleTop() + canvas.ScaleHeight(), -69, 1e-9);
  // Automatic, fictive of both day parts: day -40..50, night -60..30 give -60..50.
  balanceTables().Kv_LowestUsedClass.at(1) = -40;
  balanceTables().Kv_HighestUsedClass.at(1) = 50;
  balanceTables().Kv_LowestUsedClass.at(2) = -60;
  balanceTables().Kv_HighestUsedClass.at(2) = 30;
  const UserClimateRange automatic = UserClimateDiagramRange({0, 1}, true, "20", "-30");
  EXPECT_EQ(automatic.top, 50);
  EXPECT_EQ(automatic.bottom, -60);
  // A range without height leaves a cleared picture.
  RecordingCanvas flat(6000, 4000);
  DrawUserClimateCurves(flat, {0, 0}, UserClimateDiagramRange({0, 0}, false, "0", "0"));
  EXPECT_TRUE(flat.Ops().empty());
}

TEST_F(UserClimateCurves, LevelListCount) {
  const struct {
    const char* text;
    Integer n;
  } cases[] = {{"1", 0}, {"1000", 0}, {"2", 2}, {"999", 999}, {"", 0}, {"abc", 0}, {"3.4", 3}, {"998.6", 999}};
  for (const auto& c : cases) EXPECT_EQ(UserClimateLevelCount(c.text), c.n) << c.text;
}

}  // namespace
}  // namespace qn7
