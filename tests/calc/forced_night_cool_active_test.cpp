// Whether forced night cooling runs at a class: the switch, the system choice, the exclusive
// outdoor window, the start conditions judged on the class below, and the latch that keeps it
// running at every warmer class of the user day.
#include "calc/forced_night_cool_active.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// User day 1, CAV, the switch on, the window 10..30 degC on the night temperature, which here is
// the class temperature itself.
class ForcedNightCoolActiveTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    for (int c = kClassMin; c <= kClassMax; ++c) rt.Kv_DayPartTemp.at(2, c) = static_cast<Single>(c) / 2.0f;
    rt.Lv_NightCoolLowestTemp = 9999.0f;
    Bl().Bl_ForcedNightCool.at(1) = 1.0f;
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(1) = 1;
    bv.AktivNattKyla.MinTempUte = 10.0f;
    bv.AktivNattKyla.MaxTempUte = 30.0f;
  }
  static void Mode(Integer m) { Bv().AktivNattKyla.IndoorTempStartSet = m; }
  static Single Latch() { return runTables().Lv_NightCoolLowestTemp; }
};

TEST_F(ForcedNightCoolActiveTest, SwitchOffOrWaterCoolingNeverRuns) {
  Mode(0);
  Bl().Bl_ForcedNightCool.at(1) = 0.0f;
  EXPECT_FALSE(ForcedNightCoolActive(20.0f, 0));
  EXPECT_EQ(Latch(), 9999.0f);

  Bl().Bl_ForcedNightCool.at(1) = 1.0f;
  Bv().Bv_Systemval.at(1) = 3;
  EXPECT_FALSE(ForcedNightCoolActive(20.0f, 1));
  EXPECT_EQ(Bl().Bl_ForcedNightCool.at(1), 0.0f);  // the switch stays off
  Bv().Bv_Systemval.at(1) = 1;
  EXPECT_FALSE(ForcedNightCoolActive(20.0f, 0));
  EXPECT_EQ(Latch(), 9999.0f);
}

TEST_F(ForcedNightCoolActiveTest, OutdoorWindowIsExclusiveAtBothEnds) {
  Mode(0);
  struct Case {
    Single t;
    bool runs;
  };
  // The latch is reset before each case, so only the window decides.
  const Case cases[] = {{9.5f, false}, {10.0f, false}, {10.5f, true}, {29.5f, true}, {30.0f, false}, {35.0f, false}};
  for (const Case& k : cases) {
    runTables().Lv_NightCoolLowestTemp = 9999.0f;
    EXPECT_EQ(ForcedNightCoolActive(k.t, 0), k.runs) << k.t;
  }
  // The window is tested on the night temperature, not on t.
  runTables().Lv_NightCoolLowestTemp = 9999.0f;
  runTables().Kv_DayPartTemp.at(2, 40) = 31.0f;
  EXPECT_FALSE(ForcedNightCoolActive(20.0f, 0));
}

TEST_F(ForcedNightCoolActiveTest, ModeZeroLatchesTheLowestTemperatureAsked) {
  Mode(0);
  EXPECT_TRUE(ForcedNightCoolActive(20.0f, 0));
  EXPECT_EQ(Latch(), 20.0f);
  EXPECT_TRUE(ForcedNightCoolActive(15.0f, 1));
  EXPECT_EQ(Latch(), 15.0f);
  EXPECT_TRUE(ForcedNightCoolActive(25.0f, 0));
  EXPECT_EQ(Latch(), 15.0f);
}

TEST_F(ForcedNightCoolActiveTest, DayBalanceModeStartsOnceAndWarmerClassesFollow) {
  Mode(1);
  BalanceTables& bt = balanceTables();
  // Day balance temperature of every class 16 degC, of class 31 (15.5 degC) 20 degC.
  for (int c = kClassMin; c <= kClassMax; ++c) bt.Lv_BalansTemp.at(1, 1, c) = 16.0f;
  EXPECT_FALSE(ForcedNightCoolActive(15.5f, 0));  // 15.5 > 16 fails
  EXPECT_FALSE(ForcedNightCoolActive(16.0f, 0));  // 16 > 16 fails: strict
  EXPECT_TRUE(ForcedNightCoolActive(16.5f, 0));
  EXPECT_EQ(Latch(), 16.5f);
  for (int c = kClassMin; c <= kClassMax; ++c) bt.Lv_BalansTemp.at(1, 1, c) = 40.0f;
  EXPECT_TRUE(ForcedNightCoolActive(17.0f, 0));  // own condition fails, the latch carries it
  EXPECT_FALSE(ForcedNightCoolActive(16.0f, 0));  // colder than the latch: tested again, fails
}

TEST_F(ForcedNightCoolActiveTest, IndoorTemperatureModesJudgeTheWarmerPartOfTheClassBelow) {
  RunTables& rt = runTables();
  const int i = 40;  // 20 degC; the class below is 39
  rt.Lv_ClassIndoorTemp.at(1, 1, 39) = 22.0f;
  rt.Lv_ClassIndoorTemp.at(1, 2, 39) = 21.0f;
  struct Case {
    Integer mode;
    Single nightMin, nightSet, start;
    bool runs;
  };
  const Case cases[] = {
      {3, 22.0f, 0.0f, 0.0f, false},  // 22 > 22 fails
      {3, 21.9f, 0.0f, 0.0f, true},
      {4, 0.0f, 22.0f, 0.0f, true},  // 22 >= 22 holds
      {4, 0.0f, 22.1f, 0.0f, false},
      {5, 0.0f, 0.0f, 22.0f, false},
      {5, 0.0f, 0.0f, 21.5f, true},
      {2, 0.0f, 0.0f, 0.0f, true},   // 20 > night balance 0 of the class below
      {7, 0.0f, 0.0f, 0.0f, false},  // unknown mode never starts
  };
  for (const Case& k : cases) {
    rt.Lv_NightCoolLowestTemp = 9999.0f;
    Mode(k.mode);
    rt.Lv_InDoorTemp_Min.at(1, i, 2) = k.nightMin;
    rt.Lv_InDoorTemp_Set.at(1, i, 2) = k.nightSet;
    Bv().AktivNattKyla.IndoorTempStart = k.start;
    EXPECT_EQ(ForcedNightCoolActive(20.0f, 0), k.runs) << "mode " << k.mode;
  }
  // An unknown mode still follows a latch set below.
  rt.Lv_NightCoolLowestTemp = 12.0f;
  EXPECT_TRUE(ForcedNightCoolActive(20.0f, 0));
}

TEST_F(ForcedNightCoolActiveTest, ColdestClassStartsOnlyWithoutStartCondition) {
  RunTables& rt = runTables();
  Bv().AktivNattKyla.MinTempUte = -60.0f;
  for (Integer mode = 1; mode <= 5; ++mode) {
    rt.Lv_NightCoolLowestTemp = 9999.0f;
    Mode(mode);
    EXPECT_FALSE(ForcedNightCoolActive(-50.0f, 0)) << "mode " << mode;
    EXPECT_EQ(Latch(), 9999.0f);
  }
  Mode(0);
  EXPECT_TRUE(ForcedNightCoolActive(-50.0f, 0));
  EXPECT_EQ(Latch(), -50.0f);
  EXPECT_EQ(test::ErrorNumberOf([] { ForcedNightCoolActive(50.5f, 0); }), 9);
}

}  // namespace
}  // namespace qn7
