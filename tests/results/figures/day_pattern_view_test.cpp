// The daily-course view's sums and searches: the chart range from the classes' indoor
// temperatures, the grid steps on each side of their limits, the background's bands and lines
// counted by colour, the class of a real outdoor temperature in the order of the four searches,
// the reference copy, and the stepping bounds.
#include "results/figures/day_pattern_view.h"

#include <gtest/gtest.h>

#include <variant>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DayPatternView : public test::StateTest {};

TEST_F(DayPatternView, TheChartRangeRoundsToWholeTensOutsideTheClassesInUse) {
  struct Case {
    Single highest, lowest;
    Long top, bottom;
  };
  // 10 Int(26.3 / 10 + 1) = 30, 10 Int(18.2 / 10 - 1) = 0; exactly 30 gives 40; -3 gives -10 - 10.
  const Case cases[] = {{26.3f, 18.2f, 30, 0}, {30.0f, 20.0f, 40, 10}, {29.9f, -3.0f, 30, -20}};
  for (const Case& c : cases) {
    ResetAllState();
    balanceTables().Kv_LowestUsedClass.at(0) = -4;
    balanceTables().Kv_HighestUsedClass.at(0) = 10;
    RunTables& run = runTables();
    // The extremes sit at two different classes; a class outside the range holds more.
    run.Lv_ClassIndoorTemp.at(1, 0, 6) = c.highest;
    run.Lv_ClassIndoorTemp.at(1, -1, -2) = c.lowest;
    for (Integer k = -4; k <= 10; ++k) {
      if (k != 6) run.Lv_ClassIndoorTemp.at(1, 0, k) = c.highest - 1;
      if (k != -2) run.Lv_ClassIndoorTemp.at(1, -1, k) = c.lowest + 1;
    }
    run.Lv_ClassIndoorTemp.at(1, 0, 11) = 99;
    run.Lv_ClassIndoorTemp.at(1, -1, -5) = -99;
    const PatternRange r = PatternChartRange(run, 1);
    EXPECT_EQ(r.top, c.top) << c.highest;
    EXPECT_EQ(r.bottom, c.bottom) << c.lowest;
  }
}

TEST_F(DayPatternView, GridStepsAndTheBackground) {
  EXPECT_EQ(PatternGridStep(34, 15), 1);
  EXPECT_EQ(PatternGridStep(35, 15), 5);
  EXPECT_EQ(PatternGridStep(54, 15), 5);
  EXPECT_EQ(PatternGridStep(55, 15), 10);
  RecordingCanvas chart(7200, 4575);
  DrawPatternBackground(chart, 30, 10);
  int bands = 0, white = 0;
  for (const CanvasOp& op : chart.Ops()) {
    if (const auto* rect = std::get_if<RectOp>(&op)) {
      // Light cyan day band and light grey night band, filled.
      if (rect->brush.colour == 0xFFFFC0 || rect->brush.colour == 0xC0C0C0) ++bands;
    } else if (const auto* line = std::get_if<LineOp>(&op)) {
      if (line->pen.colour == 0xFFFFFF) ++white;
    }
  }
  EXPECT_EQ(bands, 2);
  // Range 20: lines at 10, 15, 20, 25, 30 and the 23 hour lines.
  EXPECT_EQ(white, 5 + 23);
}

TEST_F(DayPatternView, TheClassOfARealOutdoorTemperature) {
  RunTables& run = runTables();
  // Classes -100..100 with day temperatures c / 2 + 1 and night temperatures c / 2 - 1.
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    run.Kv_DayPartTemp.at(1, c) = static_cast<Single>(c / 2.0 + 1);
    run.Kv_DayPartTemp.at(2, c) = static_cast<Single>(c / 2.0 - 1);
  }
  struct Case {
    Single q;
    std::optional<Integer> c;
  };
  // 5.2 lies between night and day of classes 9..13 (4.5 - 1 .. 6.5 + 1): the lowest, 9, wins.
  // 99.6 is above every night and between no day values: beyond the last class nothing.
  const Case cases[] = {{5.2f, 9}, {0.0f, -1}, {-49.9f, -100}, {-60.0f, -100}, {60.0f, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ClassOfOutdoorTemp(run, c.q), c.c) << c.q;
  // Day and night alike at the class's own number: a temperature equal to a table value matches
  // no bracket and falls through to the later searches.
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    run.Kv_DayPartTemp.at(1, c) = static_cast<Single>(c);
    run.Kv_DayPartTemp.at(2, c) = static_cast<Single>(c);
  }
  // No bracket; 3.5 lies between the days of classes 3 and 4.
  EXPECT_EQ(ClassOfOutdoorTemp(run, 3.5f), 3);
  // 3 equals a value everywhere: no bracket, no between, the first day above it is class 4.
  EXPECT_EQ(ClassOfOutdoorTemp(run, 3.0f), 4);
}

TEST_F(DayPatternView, TheReferenceTakesStepsOneToFourWithoutTheirStaticPart) {
  CavStepRecordTable current{};
  CavStepRecordTable reference{};
  current.at(1, 5).course[2] = 23.5f;
  current.at(1, 5).state = 3;
  current.at(1, 5).nightCoolMark = 1;
  current.at(4, -100).start = 10;
  current.at(4, -100).duration = 14;
  current.at(2, 100).nightCoolMark = 1;
  current.at(5, 5).course[2] = 7;
  StoreCavStepReference(current, reference);
  EXPECT_EQ(reference.at(1, 5).course[2], 23.5f);
  EXPECT_EQ(reference.at(1, 5).state, 3);
  EXPECT_EQ(reference.at(1, 5).nightCoolMark, 1);
  EXPECT_EQ(reference.at(4, -100).start, 10);
  EXPECT_EQ(reference.at(4, -100).duration, 14);
  EXPECT_EQ(reference.at(2, 100).nightCoolMark, 0);
  EXPECT_EQ(reference.at(5, 5).course[2], 0);
}

TEST_F(DayPatternView, SteppingBoundsMustBeNumbers) {
  using Range = std::optional<std::pair<Integer, Integer>>;
  EXPECT_EQ(SteppingClasses("25", "35"), (Range{{50, 70}}));
  EXPECT_EQ(SteppingClasses("-2,5", "3.5"), (Range{{-5, 7}}));
  EXPECT_EQ(SteppingClasses("varm", "35"), Range{});
  EXPECT_EQ(SteppingClasses("25", ""), Range{});
}

}  // namespace
}  // namespace qn7
