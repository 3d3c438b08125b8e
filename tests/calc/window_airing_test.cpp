// Window airing: X = (1 - a) X + a Tout with the opening degree a of the indoor temperature, the
// lower limits, the monotony over the classes, and the assignment of low indoor temperatures to
// the outdoor classes from the aired temperatures' hours.
#include "calc/window_airing.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WindowAiringTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    FönsteröppningarRecord& w = Bv().Fönsteröppningar;
    w.typ = 2;  // no lower limit
    w.TempHigh = 26.0f;
    w.TempLow = 22.0f;
    Degrees(0.5f, 0.4f, 0.1f, 0.0f);
    Range(0, 0);
    Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
    Lv().Lv_MinTillatenTemp.at(1, 2) = 18.0f;
  }
  void TearDown() override {
    windowAiringRegulationHook() = nullptr;
    test::StateTest::TearDown();
  }
  // Day high, night high, day low, night low.
  static void Degrees(Single o1, Single o2, Single o3, Single o4) {
    auto& g = Bv().Fönsteröppningar.Öppningsgr;
    g.at(0, 0) = o1;
    g.at(1, 0) = o2;
    g.at(0, 1) = o3;
    g.at(1, 1) = o4;
  }
  static void Range(Integer first, Integer last) {
    balanceTables().Kv_LowestUsedClass.at(0) = first;
    balanceTables().Kv_HighestUsedClass.at(0) = last;
  }
  static void Class(Integer c, Single tOut, Single t1, Single t2, Single hours = 0.0f) {
    RunTables& rt = runTables();
    rt.Kv_DayPartTemp.at(1, c) = tOut;
    rt.Lv_ClassIndoorTemp.at(1, 1, c) = t1;
    rt.Lv_ClassIndoorTemp.at(1, 2, c) = t2;
    rt.Kv_UserDayHours.at(1, c) = hours;
    rt.Kv_UserDayHours.at(2, c) = hours;
  }
  static Single T(Integer slot, Integer c) { return runTables().Lv_ClassIndoorTemp.at(1, slot, c); }
};

TEST_F(WindowAiringTest, OpeningDegreeFollowsTheIndoorTemperature) {
  // H 26, L 22; day 0.5 high / 0.1 low, night 0.4 high / 0 low; outdoors 10 degC.
  // Slot -1 starts at 24, slot 0 at 28: the warmer of day and night decides which the day airs.
  struct Case {
    Single t1, t2;
    Single day, night, slotMinus1, slot0;
  };
  const Case cases[] = {
      // above H: a = 0.5 -> 0.5*27 + 5 = 18.5; night at L: a = 0 -> 20. T1 > T2: day airs slot -1
      // (0.5*24 + 5 = 17), night slot 0 with a = 0.
      {27.0f, 20.0f, 18.5f, 20.0f, 17.0f, 28.0f},
      // exactly H: a = (26-22)/5 * 0.4 + 0.1 = 0.42 -> 0.58*26 + 4.2 = 19.28; night above H:
      // a = 0.4 -> 0.6*30 + 4 = 22. T1 < T2: day airs slot 0 (0.58*28 + 4.2 = 20.44), night
      // slot -1 (0.6*24 + 4 = 18.4).
      {26.0f, 30.0f, 19.28f, 22.0f, 18.4f, 20.44f},
      // exactly L: a = 0.1 -> 0.9*22 + 1 = 20.8; night just above L, 22.5: a = 0.5/5*0.4 = 0.04
      // -> 0.96*22.5 + 0.4 = 22. T1 < T2: day airs slot 0 (0.9*28 + 1 = 26.2), night slot -1
      // (0.96*24 + 0.4 = 23.44).
      {22.0f, 22.5f, 20.8f, 22.0f, 23.44f, 26.2f},
  };
  for (const Case& k : cases) {
    Class(0, 10.0f, k.t1, k.t2);
    runTables().Lv_ClassIndoorTemp.at(1, -1, 0) = 24.0f;
    runTables().Lv_ClassIndoorTemp.at(1, 0, 0) = 28.0f;
    WindowAiring();
    EXPECT_NEAR(T(1, 0), k.day, 1e-4) << k.t1;
    EXPECT_NEAR(T(2, 0), k.night, 1e-4) << k.t2;
    EXPECT_NEAR(T(-1, 0), k.slotMinus1, 1e-4) << k.t1;
    EXPECT_NEAR(T(0, 0), k.slot0, 1e-4) << k.t1;
  }
}

TEST_F(WindowAiringTest, LowerLimitsByKind) {
  // Fully open windows at 0 degC outdoors take 24 degC to 0; the class minimum is 18, L 20.
  Bv().Fönsteröppningar.TempLow = 20.0f;
  Bv().Fönsteröppningar.TempHigh = 30.0f;
  Degrees(1.0f, 1.0f, 1.0f, 1.0f);
  runTables().Lv_InDoorTemp_Min.at(1, 0, 1) = 18.0f;
  runTables().Lv_InDoorTemp_Min.at(1, 0, 2) = 18.0f;
  struct Case {
    Integer typ;
    Single day;    // was 24, above L
    Single night;  // was 19, not above L
  };
  for (const Case& k : {Case{0, 18.0f, 18.0f}, Case{1, 20.0f, 18.0f}, Case{2, 0.0f, 0.0f}}) {
    Bv().Fönsteröppningar.typ = k.typ;
    Class(0, 0.0f, 24.0f, 19.0f);
    WindowAiring();
    EXPECT_FLOAT_EQ(T(1, 0), k.day) << k.typ;
    EXPECT_FLOAT_EQ(T(2, 0), k.night) << k.typ;
  }
}

TEST_F(WindowAiringTest, ClosedWindowsKeepTemperaturesButAWarmerClassNeverEndsCooler) {
  Degrees(0.0f, 0.0f, 0.0f, 0.0f);
  Range(-1, 1);
  Class(-1, -0.5f, 23.0f, 21.0f);
  Class(0, 0.0f, 22.0f, 21.5f);
  Class(1, 0.5f, 24.0f, 20.0f);
  WindowAiring();
  EXPECT_FLOAT_EQ(T(1, -1), 23.0f);
  EXPECT_FLOAT_EQ(T(1, 0), 23.0f);  // raised to the class below
  EXPECT_FLOAT_EQ(T(1, 1), 24.0f);
  EXPECT_FLOAT_EQ(T(2, -1), 21.0f);
  EXPECT_FLOAT_EQ(T(2, 0), 21.5f);
  EXPECT_FLOAT_EQ(T(2, 1), 21.5f);  // raised to the class below
}

TEST_F(WindowAiringTest, LowIndoorTemperatureByShareOfHours) {
  // Closed windows, day = night in each class, 10 hours each: class 0 at 15 degC, class 1 at
  // 25 degC. Day hours: 10 x 10 at level 30 and at level 50; the day running sums are 100 and 200.
  // Class 0 reaches its share at level 30 (15 degC, below the day minimum 20 and the night
  // minimum 18); class 1 at level 50 (25 degC, not below either). Class -100 keeps its preset.
  Degrees(0.0f, 0.0f, 0.0f, 0.0f);
  Range(0, 1);
  Class(0, 0.0f, 15.0f, 15.0f, 10.0f);
  Class(1, 0.5f, 25.0f, 25.0f, 10.0f);
  bool checked = false;
  windowAiringRegulationHook() = [&] {
    checked = true;
    EXPECT_FLOAT_EQ(runTables().Lv_LowIndoorTemp.at(1, -1, 0), 15.0f);
  };
  WindowAiring();
  EXPECT_TRUE(checked);
  const RunTables& rt = runTables();
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -1, 0), 15.0f);
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -2, 0), 15.0f);
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -1, 1), 20.0f);
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -2, 1), 18.0f);
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -1, -100), 20.0f);
  EXPECT_FLOAT_EQ(rt.Lv_LowIndoorTemp.at(1, -2, -100), 18.0f);
}

// The histogram level of a temperature is limited to -100..100; a temperature that is no number
// has no level and fails the call with an overflow, which the run reports, instead of writing
// far outside the histogram.
TEST_F(WindowAiringTest, ATemperatureFarOutsideIsLimitedAndOneThatIsNoNumberIsAnOverflow) {
  Degrees(0.0f, 0.0f, 0.0f, 0.0f);
  struct Case {
    const char* what;
    Single t1;
    int error;
  };
  const Case cases[] = {
      {"1e30 degC: level 100", 1e30f, 0},
      {"an infinity: level 100", std::numeric_limits<Single>::infinity(), 0},
      {"minus an infinity: level -100", -std::numeric_limits<Single>::infinity(), 0},
      {"no number", std::numeric_limits<Single>::quiet_NaN(), 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The night at 10 degC, 10 hours each part: 70 night hours at level 20 and 70 at the day's.
    Class(0, 0.0f, k.t1, 10.0f, 10.0f);
    runTables().Lv_LowIndoorTemp.at(1, -2, 0) = -1.0f;
    EXPECT_EQ(test::ErrorNumberOf([] { WindowAiring(); }), k.error);
    if (k.error != 0) continue;
    // The night's running sum of class 0 is 14 x 10 = 140 hours. With the day's hours at level
    // 100 the cumulated night histogram reaches 140 only at the last level the pointer takes,
    // 99 (49.5 degC, not below the night minimum 18): the preset stays. With them at level -100
    // it holds 70 up to level 19 and 140 from level 20: 10 degC, below the minimum.
    const Single expected = k.t1 > 0.0f ? 18.0f : 10.0f;
    EXPECT_FLOAT_EQ(runTables().Lv_LowIndoorTemp.at(1, -2, 0), expected);
  }
}

TEST_F(WindowAiringTest, OnlyCavExhaustAndNaturalDraughtAreAired) {
  const bool expected[] = {false, true, false, false, true, true};
  for (Integer choice = 0; choice <= 5; ++choice) {
    Bv().Bv_Systemval.at(2) = choice;
    EXPECT_EQ(WindowAiringApplies(2), expected[choice]) << choice;
  }
}

}  // namespace
}  // namespace qn7
