// The hours above an indoor level, counted by hand from a small class table; the scale steps on
// each side of their bounds; the chart's bars and the read-out.
#include "results/charts/extremes_bars.h"

#include <gtest/gtest.h>

#include <variant>

#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ExtremesBars : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RunTables& run = runTables();
    // Classes 20..24 (10..12 °C) by day with 10.4 hours each; indoor 21, 22, 23, 24, 25 °C.
    run.Kv_LowestUsedTemp.at(1) = 10;
    run.Kv_HighestUsedTemp.at(1) = 12;
    run.Kv_LowestUsedTemp.at(2) = 10;
    run.Kv_HighestUsedTemp.at(2) = 10;
    for (int c = 20; c <= 24; ++c) {
      run.Kv_EffectiveHours.at(1, c) = 10.4F;
      run.Lv_LowIndoorTemp.at(1, -1, c) = static_cast<Single>(c + 1);
      run.Lv_LowIndoorTemp.at(2, -1, c) = static_cast<Single>(c - 3);
    }
    run.Kv_EffectiveHours.at(2, 20) = 7;
    run.Lv_LowIndoorTemp.at(1, -2, 20) = 20.5F;
  }
};

TEST_F(ExtremesBars, HoursAboveALevelAreWholeAtEachClassAndScaledByTheDayType) {
  const ExtremesChartChoice plain;
  // Above 22 °C: the classes at 23, 24, 25 °C; each step rounds: 10.4 -> 10, 20.4 -> 20,
  // 30.4 -> 30.
  EXPECT_EQ(SetHr(1, 22.0F, 1, plain), 30);
  EXPECT_EQ(SetHr(1, 24.0F, 1, plain), 10) << "equal to the level does not count";
  EXPECT_EQ(SetHr(1, 30.0F, 1, plain), 0);
  EXPECT_EQ(SetHr(2, 20.0F, 1, plain), 7);
  EXPECT_EQ(SetHr(1, 20.0F, 2, plain), 10) << "of the holidays' 17 .. 21 °C only 21 is above";
  ExtremesChartChoice weekday{true, 0, "Vardag"};
  ExtremesChartChoice holiday{true, 1, "Helg"};
  EXPECT_EQ(SetHr(1, 22.0F, 1, weekday), 21);  // 30 x 5 / 7 = 21.4
  EXPECT_EQ(SetHr(1, 22.0F, 1, holiday), 9);   // 30 x 2 / 7 = 8.6
}

TEST_F(ExtremesBars, TheScaleStepsUpPastEachBound) {
  const struct {
    Long maximum;
    double top, major, minor;
  } cases[] = {{1, 100, 10, 1},        {100, 100, 10, 1},       {101, 200, 20, 10},     {200, 200, 20, 10},
               {201, 500, 100, 50},    {501, 1000, 100, 50},    {1001, 2000, 200, 100}, {2001, 5000, 1000, 500},
               {5000, 5000, 1000, 500}, {5001, 10000, 1000, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maximum);
    const ExtremesScale s = ExtremesScaleFor(c.maximum);
    EXPECT_EQ(s.top, c.top);
    EXPECT_EQ(s.major, c.major);
    EXPECT_EQ(s.minor, c.minor);
  }
}

TEST_F(ExtremesBars, TheChartHasAHundredBarsOfNightUnderDayAndTheReadOutFollowsThePointer) {
  RecordingCanvas picture(11175, 4575);
  DrawStaples(picture, ExtremesChartChoice{});
  int night = 0, day = 0;
  for (const CanvasOp& op : picture.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == 0) {
      if (r->brush.colour == 128 + 256 * 128 + 65536 * 128) ++night;
      if (r->brush.colour == 192 + 256 * 192 + 65536 * 192) ++day;
    }
  EXPECT_EQ(night, 100);
  EXPECT_EQ(day, 100);
  // At x = 2 (22 °C) and height 40: 30 day hours, 0 at night.
  const ExtremesReadOut r = ReadOutAt(2.0, 40.4, ExtremesChartChoice{});
  EXPECT_EQ(r.total, "30");
  EXPECT_EQ(r.day, "30");
  EXPECT_EQ(r.night, "0");
  EXPECT_EQ(r.level, "22.0");
  EXPECT_EQ(r.height, "40");
  EXPECT_EQ(ReadOutAt(-1.5, 0, ExtremesChartChoice{}).level, "18.5");
}

}  // namespace
}  // namespace qn7
