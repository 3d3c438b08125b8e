// The frequency of indoor temperatures over the half-degree levels, spread over each class's day
// cycle, and the walk that assigns indoor temperatures to the outdoor classes by share of hours.
#include "calc/indoor_temp_frequency.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class IndoorTempFrequencyTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    Range(0, 1);
  }
  static void Range(Integer first, Integer last) {
    balanceTables().Kv_LowestUsedClass.at(0) = first;
    balanceTables().Kv_HighestUsedClass.at(0) = last;
  }
  // Day cycle tMin..tMax, day and night temperatures, hours of day and night.
  static void Class(Integer c, Single tMin, Single tMax, Single t1, Single t2, Single h1, Single h2) {
    RunTables& rt = runTables();
    rt.Lv_ClassIndoorTemp.at(1, -1, c) = tMin;
    rt.Lv_ClassIndoorTemp.at(1, 0, c) = tMax;
    rt.Lv_ClassIndoorTemp.at(1, 1, c) = t1;
    rt.Lv_ClassIndoorTemp.at(1, 2, c) = t2;
    rt.Kv_EffectiveHours.at(1, c) = h1;
    rt.Kv_EffectiveHours.at(2, c) = h2;
  }
  static Single Low(Integer slot, Integer x) { return runTables().Lv_LowIndoorTemp.at(1, slot, x); }
  ScriptedMessageBoxes boxes;
};

TEST(TempToClassLevels, HalfDegreeLevelsAndEnds) {
  struct Case {
    Single t;
    Integer level;
  };
  for (const Case& k : {Case{49.7f, 99}, Case{49.71f, 100}, Case{-49.7f, -99}, Case{-49.71f, -100},
                        Case{-0.25f, -1}, Case{20.0f, 40}, Case{20.3f, 41}, Case{0.0f, 0}}) {
    EXPECT_EQ(TempToClass(k.t), k.level) << k.t;
  }
  // A temperature that is no number has no level: an overflow, not an index far outside.
  EXPECT_EQ(test::ErrorNumberOf([] { TempToClass(std::numeric_limits<Single>::quiet_NaN()); }), 6);
}

TEST_F(IndoorTempFrequencyTest, HoursSpreadOverTheDayCycle) {
  // Class 0 spans under 1 K: all 10 day hours at level 42 (21 degC), all 14 night hours at 38.
  Class(0, 21.0f, 21.5f, 21.0f, 19.0f, 10.0f, 14.0f);
  // Class 1, cycle 20..24. Day at 23: r = 0.75, n = Int(20 x 0.25) = 5 tenths at 20.8, 21.6, 22.4,
  // 23.2, 24.0 (levels 42, 43, 45, 46, 48), the other 5 tenths at 24 (48).
  // Night at 22: r = 0.5 counts as the lower half, n = Int(28 x 0.5) = 14 slices at 20 + 4j/14,
  // no rest: levels 41 41 42 42 43 43 44 45 45 46 46 47 47 48.
  Class(1, 20.0f, 24.0f, 23.0f, 22.0f, 10.0f, 14.0f);
  runTables().Kv_EffectiveHoursSum.at(1) = 20.0f;
  runTables().Kv_EffectiveHoursSum.at(2) = 28.0f;
  Dr_IndoorTempFreq();
  struct Level {
    Integer x;
    Single day, night;
  };
  for (const Level& k : {Level{38, 0, 14}, Level{40, 0, 0}, Level{41, 0, 2}, Level{42, 11, 2}, Level{43, 1, 2},
                         Level{44, 0, 1}, Level{45, 1, 2}, Level{46, 1, 2}, Level{47, 0, 2}, Level{48, 6, 1},
                         Level{49, 0, 0}}) {
    EXPECT_NEAR(Low(1, k.x), k.day, 1e-5) << k.x;
    EXPECT_NEAR(Low(2, k.x), k.night, 1e-5) << k.x;
  }
  Single day = 0, night = 0;
  for (Integer x = -100; x <= 100; ++x) day += Low(1, x), night += Low(2, x);
  EXPECT_NEAR(day, 20.0f, 1e-4);
  EXPECT_NEAR(night, 28.0f, 1e-4);
}

TEST_F(IndoorTempFrequencyTest, ClassesGetTheLevelOfTheirShareOfHours) {
  // Day hours 10 at level 38 and 10 at 46, night 10 at 36 and 10 at 44; half the hours lie at or
  // below class 0. The walks start at the day minimum's level 40, so only hours from there count:
  // the day reaches 50 % at level 46 (class 0 -> 23 degC), then runs past its highest level to
  // 47, and classes 1..99 get 47/2 - 0.25. The night: 44 (22 degC), then 45 -> 22.25. Classes
  // before the share is reached keep their lowest allowed temperature (20 day, 17 night); class
  // 100 keeps its highest allowed (26).
  Class(0, 19.0f, 19.0f, 19.0f, 18.0f, 10.0f, 10.0f);
  Class(1, 23.0f, 23.0f, 23.0f, 22.0f, 10.0f, 10.0f);
  RunTables& rt = runTables();
  rt.Kv_EffectiveHoursSum.at(1) = rt.Kv_EffectiveHoursSum.at(2) = 20.0f;
  for (Integer c = -100; c <= 100; ++c) {
    const Single share = c < 0 ? 0.0f : c == 0 ? 50.0f : 100.0f;
    rt.Kv_FikPartOfYear.at(1, c) = rt.Kv_FikPartOfYear.at(2, c) = share;
    rt.Lv_InDoorTemp_Min.at(1, c, 1) = 20.0f;
    rt.Lv_InDoorTemp_Min.at(1, c, 2) = 17.0f;
    rt.Lv_InDoorTemp_Max.at(1, c, 1) = rt.Lv_InDoorTemp_Max.at(1, c, 2) = 26.0f;
  }
  Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
  Dr_IndoorTempFreq();
  EXPECT_TRUE(boxes.Records().empty());
  struct Case {
    Integer c;
    Single day, night;
  };
  for (const Case& k : {Case{-100, 20.0f, 17.0f}, Case{-1, 20.0f, 17.0f}, Case{0, 23.0f, 22.0f},
                        Case{1, 23.25f, 22.25f}, Case{99, 23.25f, 22.25f}, Case{100, 26.0f, 26.0f}}) {
    EXPECT_FLOAT_EQ(Low(-1, k.c), k.day) << k.c;
    EXPECT_FLOAT_EQ(Low(-2, k.c), k.night) << k.c;
  }
}

TEST_F(IndoorTempFrequencyTest, EmptyFrequencies) {
  runTables().Lv_LowIndoorTemp.at(1, -1, 5) = 7.0f;
  // No day hours: the procedure ends quietly before the assignment.
  Class(0, 20.0f, 20.0f, 20.0f, 20.0f, 0.0f, 10.0f);
  Class(1, 20.0f, 20.0f, 20.0f, 20.0f, 0.0f, 10.0f);
  Dr_IndoorTempFreq();
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_FLOAT_EQ(Low(-1, 5), 7.0f);
  EXPECT_FLOAT_EQ(Low(2, 40), 20.0f);

  // Day hours without night hours: the night search runs off the table.
  Class(0, 20.0f, 20.0f, 20.0f, 20.0f, 10.0f, 0.0f);
  Class(1, 20.0f, 20.0f, 20.0f, 20.0f, 10.0f, 0.0f);
  Dr_IndoorTempFreq();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, ErrorText(9) + "  Pv_DayPart = 1\nFTempI = -101\nnivo= 3\nLA = ");
  EXPECT_EQ(boxes.Records()[0].title, "Dr_IndoorTempFreq_error");
  EXPECT_FLOAT_EQ(Low(-1, 5), 7.0f);
  EXPECT_FLOAT_EQ(Low(1, 40), 20.0f);
}

}  // namespace
}  // namespace qn7
