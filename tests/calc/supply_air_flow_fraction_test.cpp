// The flow fraction of a class that the energy balance runs with: which rule decides, what it
// stores per class, the interpolated share, the solver's arguments and the floor at 0.
#include "calc/supply_air_flow_fraction.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

struct SolverCall {
  Integer dp = 0;
  Integer c = 0;
  Single temp = 0.0f;
  Integer flag = -1;
  Single refTemp = 0.0f;
  int count = 0;
  bool hasFree = false;
  Single free = 0.0f;
};
SolverCall g_call;
Single g_solverAnswer = 0.0f;

Single FakeSolver(Integer dp, Integer c, Single temp, Integer flag, Single refTemp, const Single* freeTemp) {
  g_call = {dp, c, temp, flag, refTemp, g_call.count + 1, freeTemp != nullptr, freeTemp != nullptr ? *freeTemp : 0.0f};
  return g_solverAnswer;
}

// User day 1, CAV, 100 m2, dimensioning flow 2 l/(s m2), no high supply-air temperature, class 20
// (+10 degC) at 18 degC indoors with 16 degC supply air, set point 21, lowest 20. The warmest class
// in use is 50 (+25 degC) with a balance temperature of 15 in both day parts.
class SupplyAirFlowFractionTest : public test::StateTest {
 protected:
  static constexpr Integer kClass = 20;

  void SetUp() override {
    test::StateTest::SetUp();
    g_call = {};
    g_solverAnswer = 0.0f;
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_SupplyAirTemp_low.at(1) = 12.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = -999.0f;
    rt.Lv_FanScheduleFactor.at(1) = 1.0f;
    rt.Lv_FanScheduleFactor.at(2) = 1.0f;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int p = 1; p <= 2; ++p) {
        rt.Lv_InDoorTemp_Min.at(1, c, p) = 20.0f;
        rt.Lv_InDoorTemp_Set.at(1, c, p) = 21.0f;
        rt.Lv_ClassIndoorTemp.at(1, p, c) = 18.0f;
        rt.Lv_SupplyAirTemp.at(1, p, c) = 16.0f;
        rt.Lv_SupplyAirTemp.at(1, -p, c) = 16.0f;
      }
      rt.Kv_DayPartTemp.at(2, c) = static_cast<Single>(c) / 2.0f;
    }
    for (int p = 1; p <= 2; ++p) {
      rt.Kv_HighestUsedTemp.at(p) = 25.0f;
      bt.Kv_HighestUsedClass.at(p) = 50;
      bt.Lv_BalansTemp.at(1, p, 50) = 15.0f;
      bt.Lv_BalansTemp.at(1, p, kClass) = 8.0f;
    }
    rt.Lv_FlowCase.at(kClass) = 7;  // no rule has this number
    rt.Lv_ClassFlow.at(1, kClass) = -1.0f;
    rt.Lv_ClassFlow.at(2, kClass) = -1.0f;
  }
  static Single Fraction(Integer dp, Single supplyTemp = 15.0f) {
    return SupplyAirFlowFraction(dp, kClass, supplyTemp, 25.0f, FakeSolver);
  }
  static Integer Rule() { return runTables().Lv_FlowCase.at(kClass); }
  static Single ClassFlow(Integer dp) { return runTables().Lv_ClassFlow.at(dp, kClass); }

  ScriptedMessageBoxes boxes;
};

TEST_F(SupplyAirFlowFractionTest, NoSystemNoNightFanOrWarmSupplyAirGiveNothingAndStoreNoRule) {
  Bv().Bv_Systemval.at(1) = 0;
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(Fraction(2), 0.0f);
  Bv().Bv_Systemval.at(1) = 1;

  Bv().Bv_NightFan.at(1) = 99;
  EXPECT_EQ(Fraction(2), 0.0f);
  Bv().Bv_NightFan.at(1) = 0;

  runTables().Lv_FanScheduleFactor.at(2) = 0.0f;
  EXPECT_EQ(Fraction(2), 0.0f);
  runTables().Lv_FanScheduleFactor.at(2) = 1.0f;

  // Capped supply air as warm as the room: day at equality, night only when strictly below.
  runTables().Lv_SupplyAirTemp.at(1, -1, kClass) = 18.0f;
  EXPECT_EQ(Fraction(1), 0.0f);
  runTables().Lv_SupplyAirTemp.at(1, -2, kClass) = 18.0f;
  EXPECT_EQ(Fraction(2), 0.0f);
  EXPECT_EQ(Rule(), 7);
  EXPECT_EQ(ClassFlow(1), -1.0f);
  EXPECT_EQ(g_call.count, 0);
}

TEST_F(SupplyAirFlowFractionTest, WithoutHighSupplyTempTheSupplyAirAgainstRoomAndSetPointDecides) {
  struct Case {
    Single supplyTemp;
    Integer rule;
    Single fraction;
    Single classFlow;
  };
  const Case cases[] = {
      {18.0f, 3, 0.0f, 0.0f},  // supply air as warm as the room (18): no flow
      {21.0f, 3, 0.0f, 0.0f},
      {17.5f, 1, 0.8f, 1.6f},  // below the room and the set point: the share below
      {0.0f, 1, 0.8f, 1.6f},   // 0 reads as 16
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.supplyTemp);
    // Free temperature of the warmest class: its supply air 16 is below the lowest 20, so 20.
    // R1 = (20 - 12) / (18 - 16) = 4; x1 = (10 - 8) / (25 - 15) = 0.2; R = 0.8;
    // the flow 2 x 0.8 = 1.6 l/(s m2), the fraction 0.8.
    EXPECT_FLOAT_EQ(Fraction(1, k.supplyTemp), k.fraction);
    EXPECT_EQ(Rule(), k.rule);
    EXPECT_FLOAT_EQ(ClassFlow(1), k.classFlow);
  }
}

TEST_F(SupplyAirFlowFractionTest, SupplyAirAtTheSetPointBelowTheRoomRunsTheFullDimensioningFlow) {
  RunTables& rt = runTables();
  rt.Lv_ClassIndoorTemp.at(1, 1, kClass) = 23.0f;
  EXPECT_EQ(Fraction(1, 21.0f), 1.0f);
  EXPECT_EQ(Rule(), 2);
  EXPECT_EQ(ClassFlow(1), 2.0f);
  // The night part compares with the day set point too.
  rt.Lv_ClassIndoorTemp.at(1, 2, kClass) = 23.0f;
  rt.Lv_InDoorTemp_Set.at(1, kClass, 2) = 22.5f;
  EXPECT_EQ(Fraction(2, 21.0f), 1.0f);
  EXPECT_EQ(ClassFlow(2), 2.0f);
}

TEST_F(SupplyAirFlowFractionTest, RuleOneBelowItsBalancePointOrWithAFlatRangeGivesNothing) {
  BalanceTables& bt = balanceTables();
  bt.Lv_BalansTemp.at(1, 1, kClass) = 12.0f;  // x1 = (10 - 12) / 10 < 0
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(Rule(), 1);
  EXPECT_EQ(ClassFlow(1), -1.0f);

  bt.Lv_BalansTemp.at(1, 1, kClass) = 8.0f;
  bt.Lv_BalansTemp.at(1, 1, 50) = 25.0f;  // the warmest class balances at its own temperature
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(Rule(), 1);
  EXPECT_EQ(ClassFlow(1), -1.0f);
}

TEST_F(SupplyAirFlowFractionTest, RuleZeroShowsItsBoxOnlyWithoutAFloorArea) {
  runTables().Lv_InDoorTemp_Set.at(1, kClass, 1) = 18.0f;  // set point = room: no need
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(Rule(), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  Bv().Bv_Totalyta = 0.0f;
  runTables().Lv_FlowCase.at(kClass) = 7;
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(Rule(), 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].buttons & 0x70, vbInformation);
}

TEST_F(SupplyAirFlowFractionTest, WithHighSupplyTempTheSolverFindsTheFlowForTheSetPoint) {
  RunTables& rt = runTables();
  Bv().Bv_SupplyAirTemp_high.at(1) = 20.0f;
  rt.Lv_InDoorTemp_Set.at(1, kClass, 2) = 19.0f;
  rt.Lv_InDoorTemp_Min.at(1, kClass, 1) = 21.0f;  // the free temperature is at least 21
  rt.Lv_InDoorTemp_Min.at(1, kClass, 2) = 21.0f;
  g_solverAnswer = 0.6f;
  // Free temperature not below the day set point: the room above the capped supply air decides.
  EXPECT_FLOAT_EQ(Fraction(2), 0.6f);
  EXPECT_EQ(Rule(), 6);
  EXPECT_EQ(g_call.dp, 2);
  EXPECT_EQ(g_call.c, kClass);
  EXPECT_EQ(g_call.temp, 19.0f);  // the night's own set point
  EXPECT_EQ(g_call.flag, 1);
  EXPECT_EQ(g_call.refTemp, 25.0f);

  // A free temperature below the day set point: rule 4, same question.
  rt.Lv_InDoorTemp_Min.at(1, kClass, 1) = 20.0f;
  rt.Lv_SupplyAirTemp.at(1, 1, kClass) = 16.0f;
  EXPECT_FLOAT_EQ(Fraction(1), 0.6f);
  EXPECT_EQ(Rule(), 4);
  EXPECT_EQ(g_call.temp, 21.0f);
  EXPECT_EQ(g_call.flag, 1);
  // The solver is handed the free temperature without the floor of 20 that held it for the rule:
  // without an envelope or leakage the supply air is the room's only exchange, and without gains
  // the room settles at its 16 degC.
  EXPECT_TRUE(g_call.hasFree);
  EXPECT_EQ(g_call.free, 16.0f);

  // A negative answer of the solver is held at 0.
  g_solverAnswer = -0.25f;
  EXPECT_EQ(Fraction(1), 0.0f);

  // No fan-schedule time in the day part: nothing, without asking.
  g_call.count = 0;
  rt.Lv_FanScheduleFactor.at(1) = 0.0f;
  EXPECT_EQ(Fraction(1), 0.0f);
  EXPECT_EQ(g_call.count, 0);
}

TEST_F(SupplyAirFlowFractionTest, ForcedNightCoolingSolvesForTheLowestTemperatureWhenTheHygieneFlowIsSmaller) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  Bl().Bl_ForcedNightCool.at(1) = 1.0f;
  bv.AktivNattKyla.IndoorTempStartSet = 0;  // the outdoor window 0..30 degC alone
  bv.AktivNattKyla.MinTempUte = 0.0f;
  bv.AktivNattKyla.MaxTempUte = 30.0f;
  bv.Bv_HygienFlow.at(1, 1) = 0.5f;  // q = 0.5 / (2 x 1) = 0.25
  rt.Lv_InDoorTemp_Min.at(1, kClass, 2) = 17.0f;
  g_solverAnswer = 0.9f;
  struct Case {
    Integer system;
    Single dayFraction;
    Integer flag;
  };
  const Case cases[] = {{1, 0.26f, 0}, {2, 0.26f, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.system);
    bv.Bv_Systemval.at(1) = k.system;
    rt.Lv_ClassFlowFraction.at(1, kClass) = k.dayFraction;
    g_call = {};
    EXPECT_FLOAT_EQ(Fraction(2), 0.9f);
    EXPECT_EQ(g_call.dp, 2);
    EXPECT_EQ(g_call.temp, 17.0f);
    EXPECT_EQ(g_call.flag, k.flag);
    EXPECT_EQ(Rule(), 7);  // decided before any rule
  }
  // The day ran at no more than the hygiene flow: the ordinary rules decide.
  bv.Bv_Systemval.at(1) = 1;
  rt.Lv_ClassFlowFraction.at(1, kClass) = 0.25f;
  g_call = {};
  Fraction(2);
  EXPECT_EQ(g_call.count, 0);
  EXPECT_EQ(Rule(), 1);
}

TEST_F(SupplyAirFlowFractionTest, AZeroDimensioningFlowOrAnIndexOutOfRangeIsAnError) {
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 0.0f;
  // Rule 1's flow 0 x 0.8 over the dimensioning flow 0: 0 / 0 is an overflow.
  EXPECT_EQ(test::ErrorNumberOf([] { Fraction(1); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([] { SupplyAirFlowFraction(3, kClass, 15.0f, 25.0f, FakeSolver); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { SupplyAirFlowFraction(1, 101, 15.0f, 25.0f, FakeSolver); }), 9);
}

}  // namespace
}  // namespace qn7
