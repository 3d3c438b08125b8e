// The supply-air temperature for a flow: the fan heat at part flow, the night under forced night
// cooling, water-borne cooling in and outside the repeated outer pass, and the stepwise search
// for the warmest supply air that keeps the room at its set point.
#include "calc/supply_air_for_flow.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/night_cool_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A room whose only losses are 121.56 W/K to the outdoor air at 0 degC (class 0), 100 m² of
// floor and a VAV system: at a flow of 1 l/(s m²) the ventilation has the same conductance, so
// the room sits at supply / 2 + 13.03 degC (the internal gains). Lowest permitted 20, set point
// 21: the search stops once the supply air passes 15.94 degC. The fans (SFP 1.2156, so 1 K per
// l/(s m²) of flow ratio) put 97.5 % of their power into the air.
class SupplyAirForFlowTest : public test::StateTest {
 protected:
  static constexpr Single kGains = 13.03f * 2.0f * 1.2156f;

  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Systemval.at(1) = 2;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 1.0f;
    bv.Bv_SupplyAirTemp_low.at(1) = 12.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = 30.0f;
    bv.Bv_Fantal.at(1) = 1.2156f;
    bv.Bv_Details(1, 1, 1) = 50.0f;
    bv.Bv_Details(1, 4, 1) = 100.0f;
    bv.Bv_Details(1, 4, 2) = 80.0f;
    bv.Bv_Details(1, 3, 1) = 50.0f;
    bv.Bv_Details(1, 3, 2) = 60.0f;
    rt.Lv_FanScheduleFactor.at(1) = 1.0f;
    rt.Lv_FanScheduleFactor.at(2) = 1.0f;
    bv.Bv_NightFan.at(1) = 1;
    rt.Lv_EnvelopeUA.at(6) = 121.56f;
    for (int dp = 1; dp <= 2; ++dp) {
      balanceTables().Lv_PowerSet.at(1, 0, dp, 0) = kGains;
      rt.Lv_InDoorTemp_Min.at(1, 0, dp) = 20.0f;
      rt.Lv_InDoorTemp_Set.at(1, 0, dp) = 21.0f;
      rt.Lv_SupplyAirTemp.at(1, dp, 0) = 7.0f;
      rt.Lv_FirstPassStore.at(1, 2, dp, 0) = 17.0f;
    }
  }
  static Single Stored(int dp) { return runTables().Lv_SupplyAirTemp.at(1, dp, 0); }
  static void SecondPass() {
    Bv().Bv_DiffrentInAirTemp.at(0, 1) = true;
    runTables().Ps_SecondOuterPass = true;
  }
};

TEST_F(SupplyAirForFlowTest, FanHeatFollowsTheSquareLawOutsideOnePerCentOfTheDimensioningFlow) {
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
  // Rise = 0.975 r1 with r1 = (Feq / flow) K: half of the fan losses' 55 % through the motor
  // positions plus 70 % of the power not lost.
  struct Case {
    Single flow;
    double expected;
  };
  const Case cases[] = {
      {2.0f, 0.975},
      {2.019f, 0.975 * 2.0 / 2.019},  // within 1 %: the dimensioning flow's power
      {1.97f, 0.975 * 1.97 / 2.0},  // r1 = flow / Dim outside the band
      {1.0f, 0.975 * 0.5},  // a quarter of the power for half the air
      {4.0f, 0.975 * 2.0},
  };
  for (const Case& k : cases) EXPECT_NEAR(SupplyFanHeatRise(k.flow), k.expected, 1e-5) << k.flow;
  Bv().Bv_Details(1, 3, 4) = 1.0f;  // the supply fan's loss alone: 1 - Q = 0.4
  EXPECT_NEAR(SupplyFanHeatRise(2.0f), 0.675, 1e-5);
}

TEST_F(SupplyAirForFlowTest, FanHeatOfADegenerateFlowIsAnErrorForTheCaller) {
  Bv().Bv_SupplyAirTemp_high.at(1) = -999.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { GetSupplyAirTempForFlow(0.0f, 10.0f, 0, 1); }), 5);
  EXPECT_EQ(test::ErrorNumberOf([] { GetSupplyAirTempForFlow(-1.0f, 10.0f, 0, 1); }), 5);
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1); }), 11);
  EXPECT_EQ(test::ErrorNumberOf([] { GetSupplyAirTempForFlow(0.0f, 10.0f, 0, 1); }), 6);
  // With a high supply-air temperature no fan heat is needed.
  Bv().Bv_SupplyAirTemp_high.at(1) = 30.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1); }), 0);
}

TEST_F(SupplyAirForFlowTest, SearchFindsTheWarmestSupplyAirAtTheSetPointAndPutsTheStoredValueBack) {
  for (int dp = 1; dp <= 2; ++dp) {
    const Single t = GetSupplyAirTempForFlow(1.0f, 10.0f, 0, dp);
    EXPECT_NEAR(t, 15.945f, 0.0061f) << dp;
    EXPECT_EQ(Stored(dp), 7.0f) << dp;
  }
  // The own intake temperature's addition is not held to the set point.
  Bv().Bv_DiffrentInAirTempValue.at(1) = 0.5f;
  EXPECT_NEAR(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 16.445f, 0.0061f);
}

TEST_F(SupplyAirForFlowTest, SearchIsHeldToTheHighTemperatureAndTheLowestPermittedIndoorTemperature) {
  Bv().Bv_SupplyAirTemp_high.at(1) = 14.0f;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 14.0f);
  // Without gains the room stays below its set point: the lowest permitted temperature stops it.
  Bv().Bv_SupplyAirTemp_high.at(1) = 30.0f;
  balanceTables().Lv_PowerSet.at(1, 0, 1, 0) = 0.0f;
  Bv().Bv_DiffrentInAirTempValue.at(1) = 3.0f;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 20.0f);
  // Without a high temperature the cap is the fan air with its fan heat, never below the lowest
  // permitted temperature, so that limit alone decides.
  Bv().Bv_SupplyAirTemp_high.at(1) = -50.0f;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 20.0f);
}

TEST_F(SupplyAirForFlowTest, RoomAlreadyAboveItsSetPointTakesTheLowTemperature) {
  balanceTables().Lv_PowerSet.at(1, 0, 1, 0) = kGains * 2.0f;
  Bv().Bv_DiffrentInAirTempValue.at(1) = 0.5f;
  EXPECT_FLOAT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 12.5f);
  EXPECT_EQ(Stored(1), 7.0f);
}

TEST_F(SupplyAirForFlowTest, NightUnderForcedNightCoolingLeavesTheStoredValue) {
  AktivNattKylaRecord& fnc = test::NightCoolingOnWideWindow();
  fnc.MinInAirTemp = 16.0f;
  fnc.MinInAirTempSet = 0;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 2), 16.0f);
  fnc.MinInAirTempSet = 1;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 2), 12.0f);
  EXPECT_EQ(Stored(2), 7.0f);
  Bv().Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;  // not even the fan heat is added
  SecondPass();
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 2), 12.0f);
  EXPECT_EQ(Stored(2), 7.0f);
  // The day is searched as usual.
  EXPECT_NEAR(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 15.945f, 0.0061f);
}

TEST_F(SupplyAirForFlowTest, WaterCoolingScalesByTheCoolingNeedOnlyInTheRepeatedPass) {
  Bv().Bv_Systemval.at(1) = 3;
  RunTables& rt = runTables();
  rt.Lv_CoolNeed = 1.0f;
  rt.Lv_CoolNeedMax = 4.0f;
  // First pass: the old stored value is the answer, the table keeps the low temperature.
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 7.0f);
  EXPECT_EQ(Stored(1), 12.0f);
  // Repeated pass: 30 - 18 x 1 / 4; the table then takes the first pass's value.
  SecondPass();
  rt.Lv_SupplyAirTemp.at(1, 1, 0) = 7.0f;
  EXPECT_FLOAT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 25.5f);
  EXPECT_EQ(Stored(1), 17.0f);
  rt.Lv_CoolNeedMax = 0.0f;
  rt.Lv_SupplyAirTemp.at(1, 1, 0) = 7.0f;
  EXPECT_EQ(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 7.0f);
  EXPECT_EQ(Stored(1), 17.0f);
}

TEST_F(SupplyAirForFlowTest, RepeatedPassStoresTheFirstPassValueAfterTheSearch) {
  runTables().Ps_SecondOuterPass = true;  // without an own intake temperature nothing changes
  EXPECT_NEAR(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 15.945f, 0.0061f);
  EXPECT_EQ(Stored(1), 7.0f);
  SecondPass();
  EXPECT_NEAR(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 15.945f, 0.0061f);
  EXPECT_EQ(Stored(1), 17.0f);
}

// Heat-recovery option 4: both day parts' stored temperatures take the fan heat at their own
// flow times the share of column 5; a day part without air takes none.
TEST_F(SupplyAirForFlowTest, OptionFourAddsEachDayPartsFanHeat) {
  Bv().Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;
  Bv().Bv_Details(1, 5, 1) = 50.0f;
  RunTables& rt = runTables();
  balanceTables().Lv_SupplyAirFlow.at(1, 2, 0) = 2.0f;  // the night's stored flow: 0.975 x 2 K
  EXPECT_NEAR(GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1), 15.945f, 0.0061f);
  EXPECT_FLOAT_EQ(Stored(1), 7.0f + 0.975f * 0.5f);
  EXPECT_FLOAT_EQ(Stored(2), 7.0f + 1.95f * 0.5f);
  balanceTables().Lv_SupplyAirFlow.at(1, 2, 0) = 0.0f;
  rt.Lv_SupplyAirTemp.at(1, 1, 0) = 7.0f;
  rt.Lv_SupplyAirTemp.at(1, 2, 0) = 7.0f;
  GetSupplyAirTempForFlow(1.0f, 10.0f, 0, 1);
  EXPECT_EQ(Stored(2), 7.0f);
}

}  // namespace
}  // namespace qn7
