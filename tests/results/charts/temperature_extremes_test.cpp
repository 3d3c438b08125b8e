// Hours a year at or above five levels, worked by hand from small class tables: the walk from the
// top class down, levels counted at their half-degree class, the scaling to a year of 3650 day and
// 5110 night hours, the rounding, the cut extremes, and the indoor hours of one and of two kinds
// of day.
#include "results/charts/temperature_extremes.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class TemperatureExtremes : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RunTables& run = runTables();
    BalanceTables& b = balanceTables();
    // Damped classes by day 40..44 (20..22 °C) with 50, 40, 30, 20, 10 hours; by night 30..32
    // with 20 each.
    b.Kv_LowestUsedClass.at(1) = 40;
    b.Kv_HighestUsedClass.at(1) = 44;
    b.Kv_LowestUsedClass.at(2) = 30;
    b.Kv_HighestUsedClass.at(2) = 32;
    for (int c = 40; c <= 44; ++c) run.Kv_EffectiveHours.at(1, c) = static_cast<Single>(10 * (45 - c));
    for (int c = 30; c <= 32; ++c) run.Kv_EffectiveHours.at(2, c) = 20;
    run.Kv_EffectiveHoursSum.at(1) = 150;
    run.Kv_EffectiveHoursSum.at(2) = 60;
    run.Kv_HighestUsedTemp.at(1) = 21.37F;
    run.Kv_LowestUsedTemp.at(1) = -0.05F;
  }
};

TEST_F(TemperatureExtremes, TheDampedTemperatureCountsTheHoursFromTheTopClassDown) {
  // 22 -> class 44; 21 -> 42; 20.25 -> 40.5 -> 40; 20.75 -> 41.5 -> 42; 15 -> 30.
  const ExtremesEvaluation e = EvaluateTemperatureExtremes(1, {22, 21, 20.25F, 20.75F, 15});
  ASSERT_TRUE(e.hoursFilled);
  EXPECT_FALSE(e.weekSplit);
  // By day x 3650 / 150: 10 -> 243.3, 60 -> 1460, 150 -> 3650; by night x 5110 / 60.
  const std::array<Long, 5> day = {243, 1460, 3650, 1460, 3650};
  const std::array<Long, 5> night = {0, 0, 0, 0, 5110};
  EXPECT_EQ(e.dayHours, day);
  EXPECT_EQ(e.nightHours, night);
  // Cut, not rounded: 21.37 shows 21.3 and -0.05 shows -0.1.
  EXPECT_EQ(e.day[0], "21.3");
  EXPECT_EQ(e.day[1], "-0.1");
}

TEST_F(TemperatureExtremes, ScaledHoursRoundUpFromSixTenths) {
  RunTables& run = runTables();
  run.Kv_EffectiveHoursSum.at(1) = 3650;  // scale 1
  run.Kv_EffectiveHours.at(1, 44) = 12.5F;
  run.Kv_EffectiveHours.at(1, 43) = 0.2F;
  const ExtremesEvaluation e = EvaluateTemperatureExtremes(1, {22, 21.5F, 100, 100, 100});
  EXPECT_EQ(e.dayHours[0], 12);  // 12.5
  EXPECT_EQ(e.dayHours[1], 13);  // 12.7
  EXPECT_EQ(e.dayHours[2], 0) << "a level above every class";
  // A day part without hours leaves the rows as they were; the extremes are still refreshed.
  run.Kv_EffectiveHoursSum.at(2) = 0;
  const ExtremesEvaluation none = EvaluateTemperatureExtremes(1, {22, 21, 20, 19, 18});
  EXPECT_FALSE(none.hoursFilled);
  EXPECT_EQ(none.day[0], "21.3");
}

TEST_F(TemperatureExtremes, IndoorHoursWeighTheKindsOfDayOfTheRun) {
  RunTables& run = runTables();
  // Weekdays 25 °C, holidays 18 °C, by day and by night, in every class.
  for (int c = 30; c <= 44; ++c) {
    run.Lv_LowIndoorTemp.at(1, -1, c) = 25;
    run.Lv_LowIndoorTemp.at(1, -2, c) = 25;
    run.Lv_LowIndoorTemp.at(2, -1, c) = 18;
    run.Lv_LowIndoorTemp.at(2, -2, c) = 18;
  }
  const std::array<Single, 5> levels = {30, 20, 15, 15, 15};
  struct Case {
    const char* name;
    bool twoDays;
    Integer hvacDay;
    bool split;
    Long dayAt20, dayAt15, nightAt15;
  };
  const Case cases[] = {
      // Weekdays and holidays apart: 3650 x 5/7 = 2607 and x 2/7 = 1043 day hours; the total is
      // the sum of the two shown, 2607 + 1043.
      {"split week", true, 1, true, 2607, 3650, 5110},
      // Two kinds of day without the split columns: weighed the same way.
      {"two days", true, 0, false, 2607, 3650, 5110},
      // One kind of day: it is the week; what the other day's table holds from an earlier run
      // must not count (it would double the hours to 7300).
      {"one day", false, 0, false, 3650, 3650, 5110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.Bl_TwoUserDays = c.twoDays;
    Bl().HVACDAY = c.hvacDay;
    const ExtremesEvaluation e = EvaluateTemperatureExtremes(2, levels);
    ASSERT_TRUE(e.hoursFilled);
    EXPECT_EQ(e.weekSplit, c.split);
    EXPECT_EQ(e.dayHours[0], 0);
    EXPECT_EQ(e.dayHours[1], c.dayAt20);
    EXPECT_EQ(e.dayHours[2], c.dayAt15);
    EXPECT_EQ(e.nightHours[2], c.nightAt15);
    if (c.split) {
      EXPECT_EQ(e.dayWeekday[2], 2607);
      EXPECT_EQ(e.dayHoliday[2], 1043);
      EXPECT_EQ(e.nightWeekday[2], 3650);
      EXPECT_EQ(e.nightHoliday[2], 1460);
    }
  }
  EXPECT_EQ(EvaluateTemperatureExtremes(2, levels).day[0], "25");
}

// A label keeps the tenths it has: 2.3 and -1.2 as Singles lie a hair below the typed value
// (2.2999999523, -1.2000000477), and cut in Double arithmetic would show 2.2 and -1.3.
TEST_F(TemperatureExtremes, LabelsKeepTheTenthsAsTyped) {
  RunTables& run = runTables();
  struct Case {
    Single high, low;
    const char* highText;
    const char* lowText;
  };
  const Case cases[] = {{2.3F, -1.2F, "2.3", "-1.2"}, {0.35F, -0.35F, "0.3", "-0.4"}, {21.37F, -0.05F, "21.3", "-0.1"}};
  for (const Case& c : cases) {
    run.Kv_HighestTemp.at(1) = c.high;
    run.Kv_LowestTemp.at(1) = c.low;
    run.Kv_HighestUsedTemp.at(1) = c.high;
    run.Kv_LowestUsedTemp.at(1) = c.low;
    for (const Integer valueType : {0, 1}) {
      const ExtremesEvaluation e = EvaluateTemperatureExtremes(valueType, DefaultExtremeLevels(valueType));
      EXPECT_EQ(e.day[0], c.highText) << valueType;
      EXPECT_EQ(e.day[1], c.lowText) << valueType;
    }
  }
}

TEST_F(TemperatureExtremes, EachQuantityStartsWithItsOwnLevels) {
  EXPECT_EQ(DefaultExtremeLevels(0), (std::array<Single, 5>{25, 20, 15, 10, 5}));
  EXPECT_EQ(DefaultExtremeLevels(1), (std::array<Single, 5>{25, 20, 15, 10, 5}));
  EXPECT_EQ(DefaultExtremeLevels(2), (std::array<Single, 5>{40, 35, 30, 25, 20}));
  EXPECT_EQ(DefaultExtremeLevels(3), (std::array<Single, 5>{16, 8, 4, 2, 1}));
}

}  // namespace
}  // namespace qn7
