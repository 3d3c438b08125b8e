// The lowest, highest and fan flows of the user day's ventilation by system choice. Full flow 2,
// low speed 1, hygiene flows 0.4 by day and 0.3 at night, fan-schedule factor 0.5 by day and
// 0.25 at night; the class temperature is also the day-part outdoor temperature.
#include "calc/supply_air_flow_limits.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/night_cool_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SupplyAirFlowLimitsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      rt.Kv_DayPartTemp.at(1, c) = rt.Kv_DayPartTemp.at(2, c) = static_cast<Single>(c) / 2.0f;
    }
    rt.Lv_FanScheduleFactor.at(1) = 0.5f;
    rt.Lv_FanScheduleFactor.at(2) = 0.25f;
    BvInput& bv = Bv();
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_MinFlow.at(1, 0) = 1.0f;
    bv.Bv_HygienFlow.at(1, 1) = 0.4f;
    bv.Bv_HygienFlow.at(1, 2) = 0.3f;
    bv.Bv_NightFan.at(1) = 1;
    bv.Bv_DFlowBreak.at(1, 1) = 10.0f;
  }
  static void System(Integer s) { Bv().Bv_Systemval.at(1) = s; }
};

TEST_F(SupplyAirFlowLimitsTest, NoSystemIsUnlimitedExceptWithoutDaytimeFlow) {
  System(0);
  EXPECT_EQ(GetMinSupplyAirFlow(2, 5.0f), 0.0f);
  EXPECT_EQ(GetMaxSupplyAirFlow(2, 5.0f, true), 10000.0f);
  Bv().Bv_NoFlowDaytime.at(1) = 1;
  EXPECT_EQ(GetMaxSupplyAirFlow(1, 5.0f, true), 0.0f);
  // The hygiene floor of choices 3 to 5 does not apply by day either; the night is untouched.
  System(5);
  EXPECT_EQ(GetMinSupplyAirFlow(1, 5.0f), 0.0f);
  EXPECT_EQ(GetMinSupplyAirFlow(2, 5.0f), 0.3f);
}

TEST_F(SupplyAirFlowLimitsTest, TwoSpeedFanBreaksStrictlyAtItsBreakPoint) {
  System(1);
  Bl().Bl_TwoFlow.at(1) = 1;
  struct Case {
    Integer dp;
    Single t;
    bool factor;
    Single expected;
  };
  const Case cases[] = {
      {1, 9.5f, false, 1.0f},    // below the break point: low speed
      {1, 10.0f, false, 2.0f},   // at it: full flow
      {1, 10.0f, true, 1.0f},    // 2 × 0.5
      {2, 9.5f, true, 0.25f},    // 1 × 0.25
      {2, 12.0f, false, 2.0f},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(GetTwoStepSupplyAirFlow(k.dp, k.t, k.factor), k.expected) << k.dp << " " << k.t;
  }
  // Only the low speed at night: the day always at full flow, the night always at low speed.
  Bv().Bv_NightOnlyLowFlow.at(1) = 1;
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, 0.0f, false), 2.0f);
  EXPECT_EQ(GetTwoStepSupplyAirFlow(2, 20.0f, false), 1.0f);
}

TEST_F(SupplyAirFlowLimitsTest, NightWithoutNightOperationFallsToHygieneUnlessNightCooling) {
  System(1);
  BvInput& bv = Bv();
  bv.Bv_NightFan.at(1) = 0;
  EXPECT_EQ(GetTwoStepSupplyAirFlow(2, 20.0f, true), 0.3f);
  EXPECT_EQ(GetMinSupplyAirFlow(2, 20.0f), 0.3f);
  // Forced night cooling at every class from 10 degC (start condition 0, window 5..30).
  Bl().Bl_ForcedNightCool.at(1) = 1.0f;
  bv.AktivNattKyla.MinTempUte = 5.0f;
  bv.AktivNattKyla.MaxTempUte = 30.0f;
  EXPECT_EQ(GetTwoStepSupplyAirFlow(2, 20.0f, true), 2.0f);
  EXPECT_EQ(GetMaxSupplyAirFlow(2, 20.0f, true), 2.0f);
  EXPECT_EQ(GetMinSupplyAirFlow(2, 20.0f), 0.3f);  // going down to the hygiene flow
  bv.AktivNattKyla.Lowtempaction = 1;
  EXPECT_EQ(GetMinSupplyAirFlow(2, 20.0f), 2.0f);
  // VAV: no night operation gives the night hygiene flow, night cooling the full flow.
  System(2);
  Bl().Bl_ForcedNightCool.at(1) = 0.0f;
  EXPECT_EQ(GetMaxSupplyAirFlow(2, 20.0f, true), 0.3f);
  EXPECT_EQ(GetMaxSupplyAirFlow(1, 20.0f, true), 1.0f);  // 2 × 0.5
}

// A class's passes keep its limits from the first pass while forced night cooling is off: then
// they read only the input and the class's outdoor air, never what a pass changes (the class's
// gains, room and supply-air temperatures, loss factors, the guesses). With night cooling on the
// VAV's night flow follows the gains: 100 m2, 200 W/K, 10 degC outdoors, night floor 20 degC,
// supply air 10 degC, so a flow of (100 g - 2000) / 10 / 1215.6 x 1000 / 100 l/(s m2) holds the
// floor: 1.645 at 40 W/m2, 3.291 at 60 W/m2.
TEST_F(SupplyAirFlowLimitsTest, WithoutNightCoolingTheLimitsReadNothingAClassPassChanges) {
  constexpr Integer c = 20;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  Bv().Bv_Totalyta = 100.0f;
  rt.Lv_EnvelopeUA.at(6) = 200.0f;
  rt.Lv_InDoorTemp_Min.at(1, c, 2) = 20.0f;
  const auto pass = [&](Single gains) {
    for (int dp = 1; dp <= 2; ++dp) {
      bt.Lv_PowerSet.at(1, 0, dp, c) = gains;
      bt.Lv_ClassLossFactor.at(dp - 1, c) = gains / 10.0f;
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 10.0f;
      rt.Lv_IndoorTempGuess.at(dp - 1) = gains / 2.0f;
      for (int slot = -2; slot <= 2; ++slot) rt.Lv_ClassIndoorTemp.at(1, slot, c) = gains / 2.0f;
    }
  };
  for (Integer system : {0, 1, 2, 3, 4, 5}) {
    System(system);
    pass(40.0f);
    Single before[2][2];
    for (int dp = 1; dp <= 2; ++dp) {
      before[dp - 1][0] = GetMinSupplyAirFlow(dp, 10.0f);
      before[dp - 1][1] = GetMaxSupplyAirFlow(dp, 10.0f, true);
    }
    pass(60.0f);
    for (int dp = 1; dp <= 2; ++dp) {
      EXPECT_EQ(GetMinSupplyAirFlow(dp, 10.0f), before[dp - 1][0]) << system << " " << dp;
      EXPECT_EQ(GetMaxSupplyAirFlow(dp, 10.0f, true), before[dp - 1][1]) << system << " " << dp;
    }
  }
  System(2);
  test::NightCoolingOnWideWindow();
  pass(40.0f);
  EXPECT_NEAR(GetMinSupplyAirFlow(2, 10.0f), 2000.0 / 10.0 / 1215.6 * 10.0, 1e-5);
  pass(60.0f);
  EXPECT_NEAR(GetMinSupplyAirFlow(2, 10.0f), 4000.0 / 10.0 / 1215.6 * 10.0, 1e-5);
}

TEST_F(SupplyAirFlowLimitsTest, OutdoorControlledFlowRunsBetweenItsTwoPoints) {
  System(1);
  BvInput& bv = Bv();
  bv.Bv_SpecialInairI.at(1, 2) = 1;
  bv.Bv_SpecialInairV.at(1, 4) = 0.0f;
  bv.Bv_SpecialInairV.at(1, 5) = 10.0f;
  // Low speed at 0 and below, full at 10 and above, halfway at 5; times 0.5 whatever the flag.
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, -5.0f, false), 0.5f);
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, 5.0f, false), 0.75f);
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, 15.0f, false), 1.0f);
  // The points swapped: still between them, ends exchanged.
  bv.Bv_SpecialInairV.at(1, 4) = 10.0f;
  bv.Bv_SpecialInairV.at(1, 5) = 0.0f;
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, -5.0f, false), 1.0f);
  EXPECT_EQ(GetTwoStepSupplyAirFlow(1, 15.0f, false), 0.5f);
  // Exhaust air: hygiene flow at the warm end, low speed at the cold end, times the factor.
  System(4);
  EXPECT_EQ(GetMaxSupplyAirFlow(1, -5.0f, false), 0.2f);  // 0.4 × 0.5
  EXPECT_EQ(GetMinSupplyAirFlow(1, 15.0f), 0.5f);          // 1 × 0.5
}

TEST_F(SupplyAirFlowLimitsTest, WaterCoolingFollowsTheFanScheduleWithHygieneLevels) {
  System(3);
  EXPECT_EQ(GetMinSupplyAirFlow(1, 0.0f), 0.4f);
  EXPECT_EQ(GetMaxSupplyAirFlow(2, 0.0f, true), 0.3f);
  // A schedule without switch points averages its full level, which becomes the larger
  // hygiene flow; its levels are overwritten.
  auto schedule = std::make_shared<Shema>();
  schedule->VagHel = 7.0f;
  popt().GS().SetLShema(1, 0, 1, 1, schedule);
  EXPECT_EQ(GetMinSupplyAirFlow(1, 0.0f), 0.4f);
  EXPECT_EQ(GetMaxSupplyAirFlow(2, 0.0f, true), 0.4f);
  EXPECT_EQ(schedule->VagHel, 0.4f);
  EXPECT_EQ(schedule->VagHygDag, 0.3f);
  EXPECT_EQ(schedule->VagHygNatt, 0.3f);
}

TEST_F(SupplyAirFlowLimitsTest, DayPartMinimumPairsLowSpeedWithTheWarmEnd) {
  BvInput& bv = Bv();
  EXPECT_EQ(GetMinFlowForDayPart(1, 5.0f, 0.0, 0.6f, 0.2f), 0.6f);
  EXPECT_EQ(GetMinFlowForDayPart(2, 5.0f, 0.0, 0.6f, 0.2f), 0.2f);
  bv.Bv_SpecialInairI.at(1, 2) = 1;
  bv.Bv_SpecialInairV.at(1, 4) = 0.0f;
  bv.Bv_SpecialInairV.at(1, 5) = 10.0f;
  // Halfway between the level (at 0 degC) and the low speed 1 (at 10 degC).
  EXPECT_EQ(GetMinFlowForDayPart(1, 5.0f, 0.0, 0.6f, 0.2f), 0.8f);
  EXPECT_EQ(GetMinFlowForDayPart(2, 5.0f, 0.0, 0.6f, 0.2f), 0.6f);
  bv.Bv_NightOnlyLowFlow.at(1) = 1;
  EXPECT_EQ(GetMinFlowForDayPart(2, 5.0f, 0.0, 0.6f, 0.2f), 0.0f);
  bv.Bv_NightFan.at(1) = 0;
  EXPECT_EQ(GetMinFlowForDayPart(2, 5.0f, 0.0, 0.6f, 0.2f), 0.2f);
}

}  // namespace
}  // namespace qn7
