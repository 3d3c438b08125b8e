// The one-node heat balance of a class: Tin = (Σ G·T + gains) / Σ G, with the ventilation
// conductance q × 1.2156 × A, and the same balance solved for the flow. Floor 100 m², no air
// leakage, no hot water, class 0 (0 degC) unless a test says otherwise.
#include "calc/indoor_balance_temp.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class IndoorBalanceTempTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    Bv().Bv_Totalyta = 100.0f;
    // Opaque 150 W/K and windows 50 W/K towards outdoors: H = 200 W/K.
    rt.Lv_EnvelopeUA.at(6) = 150.0f;
    rt.Lv_EnvelopeUA.at(8) = 50.0f;
    rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.0f;
  }
  // The balance at a flow as the CAV system's class asks it: supply air from Lv_SupplyAirTemp,
  // the leakage taken at the set point, the leaking air at 0 degC.
  static Single AtFlow(Integer c, double flow, double supply, double setPoint) {
    Bv().Bv_Systemval.at(1) = 1;
    runTables().Lv_SupplyAirTemp.at(1, 1, c) = static_cast<Single>(supply);
    runTables().Lv_InDoorTemp_Set.at(1, c, 1) = static_cast<Single>(setPoint);
    return GetIndoorTempAtStoredFlow(1, c, 0.0, flow);
  }
  static void Gains(Integer c, Single perArea) {
    balanceTables().Lv_PowerSet.at(1, 0, 1, c) = perArea;
    balanceTables().Lv_PowerSet.at(1, 0, 2, c) = perArea;
  }
  // Water-borne cooling of 1 l/(s m2) of air at `supply` by day, the night without its fans,
  // 10 W/m2 of gains in class 0; the unit gives the class warmer air by day, 30 degC.
  static void WaterCoolingByDay(Single supply) {
    Bv().Bv_Systemval.at(1) = 3;
    Bv().Bv_NightFan.at(1) = 0;
    Gains(0, 10.0f);
    runTables().Bv_CoolSysFlow = 1.0f;
    runTables().Bv_CoolSysSupplyTemp = supply;
    runTables().Lv_SupplyAirTemp.at(1, 1, 0) = 30.0f;
  }
};

TEST_F(IndoorBalanceTempTest, SteadyStateIsOutdoorPlusGainsOverConductance) {
  struct Case {
    const char* what;
    Integer c;
    Single gains;      // W/m2
    double flow;       // l/(s m2)
    double supply;     // degC
    Single baseUA, baseSide;
    double expected;
  };
  const Case cases[] = {
      // 0 + 1000 W / 200 W/K
      {"gains alone", 0, 10.0f, 0.0, 0.0, 0.0f, 0.0f, 5.0},
      // -10 + 1000 / 200
      {"cold class", -20, 10.0f, 0.0, 0.0, 0.0f, 0.0f, -5.0},
      // ventilation 1 × 1.2156 × 100 = 121.56 W/K with outdoor supply air: 1000 / 321.56
      {"ventilated", 0, 10.0f, 1.0, 0.0, 0.0f, 0.0f, 3.1098395},
      // (121.56 × 20 + 0) / 321.56: no gains, supply air at 20 degC
      {"warm supply", 0, 0.0f, 1.0, 20.0, 0.0f, 0.0f, 7.5606419},
      // base 20 W/K against 10 degC beyond it: (20 × 10 + 1000) / 220
      {"base side", 0, 10.0f, 0.0, 0.0, 20.0f, 10.0f, 5.4545455},
  };
  for (const Case& k : cases) {
    Gains(k.c, k.gains);
    runTables().Lv_EnvelopeUA.at(5) = k.baseUA;
    runTables().Kv_BaseZoneTemp(0, 1, k.c) = k.baseSide;
    EXPECT_NEAR(AtFlow(k.c, k.flow, k.supply, 20.0), k.expected, 1e-5) << k.what;
  }
}

TEST_F(IndoorBalanceTempTest, FlowForATemperatureInvertsTheBalance) {
  Gains(0, 30.0f);  // 3000 W: free temperature 15 degC
  // To hold 12 degC with supply air at 6 degC: surplus 3000 − 200 × 12 = 600 W over 6 K gives
  // 100 W/K, i.e. 100 / 1.2156 / 100 = 0.8226390 l/(s m2).
  const Single flow = GetAirFlowForIndoorTemp(1, 0, 12.0, 99.0, 6.0, 0.0);
  EXPECT_NEAR(flow, 0.8226390, 1e-6);
  EXPECT_NEAR(AtFlow(0, flow, 6.0, 12.0), 12.0, 1e-4);
  // Supply air at the free temperature changes nothing: no flow.
  EXPECT_EQ(GetAirFlowForIndoorTemp(1, 0, 12.0, 0.0, 15.0, 0.0), 0.0f);
  // Supply air at the wanted temperature: the 1000 W/K stand-in, 1000 / 1.2156 / 100.
  EXPECT_NEAR(GetAirFlowForIndoorTemp(1, 0, 12.0, 0.0, 12.0, 0.0), 8.2263902, 1e-5);
  // Colder than wanted already: never a negative flow.
  EXPECT_EQ(GetAirFlowForIndoorTemp(1, 0, 18.0, 0.0, 6.0, 0.0), 0.0f);
}

TEST_F(IndoorBalanceTempTest, WithoutSystemOnlyTheFreeTemperatureIsFormed) {
  Gains(0, 10.0f);
  Bv().Bv_Systemval.at(1) = 0;
  EXPECT_EQ(GetIndoorTempWithVentilation(1, 0, 0.0), -999.0f);
  EXPECT_EQ(GetIndoorTempAtStoredFlow(2, 0, 0.0, 1.0), -999.0f);
  // No flow at all, and not raised to tLow: 1000 / 200.
  EXPECT_NEAR(GetFreeIndoorTemp(1, 0, 18.0, 0.0), 5.0, 1e-5);
  // Nothing conducts and nothing flows: the fixed value 1.
  runTables().Lv_EnvelopeUA.at(6) = runTables().Lv_EnvelopeUA.at(8) = 0.0f;
  EXPECT_EQ(AtFlow(0, 0.0, 16.0, 20.0), 1.0f);
}

TEST_F(IndoorBalanceTempTest, CavHeatingCoilHeldToItsPowerLimit) {
  // Class -20 (-10 degC), intake at -10, supply set point 18, flow 1, class start 20; H = 100
  // W/K towards outdoors, no gains. K = 121.56 + 100.
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  rt.Lv_EnvelopeUA.at(6) = 100.0f;
  rt.Lv_EnvelopeUA.at(8) = 0.0f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.0f;
  rt.Lv_SupplyAirTemp.at(1, 1, -20) = 18.0f;
  rt.Lv_ClassStartTemp(1, -20, 1) = 20.0f;
  bv.Bv_PowerLimitOn.at(1, 0) = bv.Bv_PowerLimitOn.at(1, 1) = 1;
  bv.Bv_PowerLimitValue.at(1, 1) = 10.0f;
  struct Case {
    Single efficiency;
    double expected;
  };
  // 80 %: recovery 24 K, coil 4 K = 4.86 W/m2 under the limit: supply 18,
  //   (121.56 × 18 − 1000) / 221.56 = 5.3623398.
  // 50 %: recovery 15 K, coil 13 K = 15.8 W/m2: supply −10 + 15 + 10 / 1.2156 = 13.226390,
  //   (121.56 × 13.226390 − 1000) / 221.56 = 2.7432750.
  const Case cases[] = {{80.0f, 5.3623398}, {50.0f, 2.7432750}};
  for (const Case& k : cases) {
    bv.Bv_Verkningsgrad.at(1) = k.efficiency;
    EXPECT_NEAR(GetIndoorTempWithVentilation(1, -20, -10.0), k.expected, 1e-4) << k.efficiency;
  }
  // Without the limits the set point stands.
  bv.Bv_PowerLimitOn.at(1, 0) = 0;
  EXPECT_NEAR(GetIndoorTempWithVentilation(1, -20, -10.0), 5.3623398, 1e-4);
  // Never below the class's lowest permitted temperature.
  rt.Lv_InDoorTemp_Min.at(1, -20, 1) = 19.0f;
  EXPECT_EQ(GetIndoorTempWithVentilationMin(1, -20, -10.0), 19.0f);
}

TEST_F(IndoorBalanceTempTest, NoDaytimeFlowLeavesOnlyWaterCoolingVentilated) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  Gains(0, 10.0f);
  bv.Bv_NoFlowDaytime.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.0f;
  bv.Bv_NightFan.at(1) = 1;
  rt.Lv_SupplyAirTemp.at(1, 1, 0) = 20.0f;
  rt.Bv_CoolSysFlow = 1.0f;
  rt.Bv_CoolSysSupplyTemp = 20.0f;
  for (Integer system : {1, 2, 4, 5}) {
    bv.Bv_Systemval.at(1) = system;
    EXPECT_NEAR(GetIndoorTempWithVentilation(1, 0, 0.0), 5.0, 1e-5) << system;  // 1000 / 200
    EXPECT_NEAR(GetIndoorTempAtStoredFlow(1, 0, 0.0, 3.0), 5.0, 1e-5) << system;
  }
  // (121.56 × 20 + 1000) / 321.56
  bv.Bv_Systemval.at(1) = 3;
  EXPECT_NEAR(GetIndoorTempWithVentilation(1, 0, 0.0), 10.670481, 1e-4);
}

// Water-borne cooling at its lowest flow (none here): the warmer of the bare balance, 1000 W /
// 200 W/K = 5 degC, and the cooled one at 1 l/(s m2) of 20 degC air, (121.56 x 20 + 1000) /
// 321.56 = 10.670 degC, which is the balance with the ventilation: given, it stands for it. The
// night without its fans knows no cooled balance.
TEST_F(IndoorBalanceTempTest, WaterCoolingFreeTemperatureTakesTheWarmerOfItsTwoBalances) {
  WaterCoolingByDay(20.0f);
  const IndoorBalanceInputs in = IndoorBalanceInputs::OfCurrent();
  const Single ventilated = GetIndoorTempWithVentilation(in, 1, 0, 0.0);
  EXPECT_NEAR(ventilated, 10.670481, 1e-4);
  EXPECT_NEAR(GetFreeIndoorTemp(in, 1, 0, -9999.0, 0.0, 0.0f), 10.670481, 1e-4);
  EXPECT_EQ(GetFreeIndoorTemp(in, 1, 0, -9999.0, 0.0, 0.0f, ventilated), GetFreeIndoorTemp(in, 1, 0, -9999.0, 0.0, 0.0f));
  EXPECT_NEAR(GetFreeIndoorTemp(in, 2, 0, -9999.0, 0.0, 0.0f), 5.0, 1e-5);
  EXPECT_NEAR(GetFreeIndoorTemp(in, 2, 0, -9999.0, 0.0, 0.0f, 30.0f), 5.0, 1e-5);
  EXPECT_NEAR(GetFreeIndoorTemp(in, 1, 0, 12.0, 0.0, 0.0f, ventilated), 12.0, 1e-6);  // not below tLow
}

// The free temperature of water-borne cooling solves its balance with the ventilation on the
// way, and says so: with 0 degC cooling air by day, (121.56 x 0 + 1000) / 321.56 = 3.1098 degC
// below the bare 1000 / 200 = 5 degC that the free temperature keeps; the night without its fans
// is ventilated at its lowest flow, none here: 5 degC. Other systems ventilate at another flow.
TEST_F(IndoorBalanceTempTest, WaterCoolingsFreeTemperatureCarriesItsVentilatedBalance) {
  WaterCoolingByDay(0.0f);
  const double ventilated[] = {0.0, 3.1098395, 5.0};
  for (Integer dp = 1; dp <= 2; ++dp) {
    SCOPED_TRACE(dp);
    const FreeIndoorTemp free = GetFreeIndoorTempUnbounded(dp, 0, 0.0);
    EXPECT_NEAR(free.t, 5.0, 1e-5);
    EXPECT_TRUE(free.ventilatedKnown);
    EXPECT_NEAR(free.ventilated, ventilated[dp], 1e-5);
    EXPECT_NEAR(GetIndoorTempWithVentilation(dp, 0, 0.0), ventilated[dp], 1e-5);
  }
  Bv().Bv_Systemval.at(1) = 1;
  EXPECT_FALSE(GetFreeIndoorTempUnbounded(1, 0, 0.0).ventilatedKnown);
}

// The cooling's air is never warmer than the air the unit gives the class: with 20 degC cooling
// air and the unit's 0 degC the room is ventilated with 0 degC air, (121.56 x 0 + 1000) / 321.56
// = 3.1098 degC, by every balance that takes the cooling's air; with the unit at 30 degC the
// cooling's 20 degC stands, (121.56 x 20 + 1000) / 321.56 = 10.670 degC.
TEST_F(IndoorBalanceTempTest, WaterCoolingsAirIsNeverWarmerThanTheUnitsSupplyAir) {
  WaterCoolingByDay(20.0f);
  const struct {
    Single unit;
    double expected;
  } cases[] = {{0.0f, 3.1098395}, {30.0f, 10.670481}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.unit);
    runTables().Lv_SupplyAirTemp.at(1, 1, 0) = k.unit;
    EXPECT_EQ(CoolingSupplyAirTemp(runTables(), 1, 1, 0), k.unit < 20.0f ? k.unit : 20.0f);
    EXPECT_NEAR(GetIndoorTempWithVentilation(1, 0, 0.0), k.expected, 1e-4);
    EXPECT_NEAR(GetIndoorTempAtStoredFlow(1, 0, 0.0, 1.0), k.expected, 1e-4);
    EXPECT_NEAR(GetFreeIndoorTempUnbounded(1, 0, 0.0).ventilated, k.expected, 1e-4);
  }
}

// A class solved pass after pass keeps its balance terms besides the gains; whatever else a
// pass changes forms them anew. Water-borne cooling by day, 1 l/(s m2): 121.56 W/K; leakage of
// 300 m3 at 1 an hour, 101.3 W/K x (1 + 10 sqrt(dT) / 100) at the set point, 0 degC outdoors
// (146.6027 W/K at 20, 147.7215 W/K at 21 degC); envelope 200 W/K. The unit gives the classes
// warmer air than the cooling's, 30 degC.
TEST_F(IndoorBalanceTempTest, KeptTermsFollowTheGainsAndGiveWayToAnyOtherChange) {
  BvInput& bv = Bv();
  RunTables& rt = runTables();
  rt.Lv_SupplyAirTemp.at(1, 1, 0) = rt.Lv_SupplyAirTemp.at(1, 1, 2) = 30.0f;
  bv.Bv_Systemval.at(1) = 3;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_VOLYM = 300.0f;
  bv.Bv_Leaking = 1.0f;
  bv.Bv_Leakfakt = 10.0f;
  rt.Bv_CoolSysFlow = 1.0f;
  struct Step {
    const char* what;
    Single gains, supply, setPoint;
    double expected;
  };
  const Step steps[] = {
      // (121.56 x 20 + 1000) / (121.56 + 146.6027 + 200)
      {"first pass", 10.0f, 20.0f, 20.0f, 7.3290754},
      // (2431.2 + 2000) / 468.1627
      {"gains changed", 20.0f, 20.0f, 20.0f, 9.4650848},
      // (1215.6 + 2000) / 468.1627
      {"supply air changed", 20.0f, 10.0f, 20.0f, 6.8685518},
      // (1215.6 + 2000) / (121.56 + 147.7215 + 200)
      {"leakage temperature changed", 20.0f, 10.0f, 21.0f, 6.8521773},
  };
  BalanceTermsKept kept;
  IndoorBalanceInputs in = IndoorBalanceInputs::OfCurrent();
  in.kept = &kept;
  for (const Step& k : steps) {
    Gains(0, k.gains);
    rt.Bv_CoolSysSupplyTemp = k.supply;
    rt.Lv_InDoorTemp_Set.at(1, 0, 1) = k.setPoint;
    const Single withKept = GetIndoorTempWithVentilation(in, 1, 0, 0.0);
    EXPECT_NEAR(withKept, k.expected, 1e-5) << k.what;
    EXPECT_EQ(withKept, GetIndoorTempWithVentilation(IndoorBalanceInputs::OfCurrent(), 1, 0, 0.0)) << k.what;
  }
  // Another class asked of the same keeper forms terms of its own: class 2 (+1 degC) at 20 W/m2 and
  // its set point 21 (leakage at 20 K again: 146.6027 W/K): (1215.6 + 200 + 2000) / 468.1627.
  Gains(2, 20.0f);
  rt.Lv_InDoorTemp_Set.at(1, 2, 1) = 21.0f;
  EXPECT_NEAR(GetIndoorTempWithVentilation(in, 1, 2, 0.0), 7.2957537, 1e-5);
}

TEST_F(IndoorBalanceTempTest, BadDayPartOrFloorAreaRaise) {
  Bv().Bv_Systemval.at(1) = 1;
  EXPECT_EQ(test::ErrorNumberOf([] { GetIndoorTempAtStoredFlow(3, 0, 0.0, 0.0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { GetIndoorTempAtStoredFlow(1, 101, 0.0, 0.0); }), 9);
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { GetAirFlowForIndoorTemp(1, 0, 12.0, 0.0, 6.0, 0.0); }), 11);
}

}  // namespace
}  // namespace qn7
