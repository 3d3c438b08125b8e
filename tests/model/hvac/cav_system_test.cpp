#include "model/hvac/cav_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "hvac_test_support.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A building of 100 m² and 300 m³ leaking 0.5 air changes an hour (50.65 W/K), envelope towards
// outdoor air 40 + 20 W/K, ground part 10 W/K at 8 degC, gains 5 W/m² (500 W), supply air at
// 16 degC, day-part outdoor temperatures class / 2. CAV fan: full flow 2 l/(s m²), day factor
// 0.8 and night factor 0.6, two speeds with the low flow 50 % (1 l/(s m²)) below 10 degC,
// hygiene flows 0.2 and 0.35, night operation on.
class CavSystemTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_VOLYM = 300.0f;
    bv.Bv_Leaking = 0.5f;
    bv.Bv_Leakfakt = 0.0f;
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_DayPartFlowFactor.at(1) = 0.8f;
    bv.Bv_DayPartFlowFactor.at(2) = 0.6f;
    bv.Bv_MinFlow.at(1, 0) = 50.0f;
    bv.Bv_MinFlow.at(1, 1) = 0.7f;
    bv.Bv_FlowSort.at(4) = 0;
    bv.Bv_DFlowBreak.at(1, 1) = 10.0f;
    bv.Bv_HygienFlow.at(1, 1) = 0.2f;
    bv.Bv_HygienFlow.at(1, 2) = 0.35f;
    bv.Bv_NightFan.at(1) = 1;
    bv.Bv_NightOnlyLowFlow.at(1) = 0;
    Bl().Bl_TwoFlow.at(1) = 1;
    Lv().Lv_BörTemp.at(1, 1) = 21.0f;

    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    rt.Lv_EnvelopeUA.at(6) = 40.0f;
    rt.Lv_EnvelopeUA.at(8) = 20.0f;
    rt.Lv_BaseUA = 10.0f;
    for (int c = -100; c <= 100; ++c) {
      for (int p = 1; p <= 2; ++p) {
        rt.Kv_DayPartTemp.at(p, c) = static_cast<Single>(c / 2.0);
        rt.Kv_BaseZoneTemp(0, p, c) = 8.0f;
        rt.Lv_SupplyAirTemp.at(1, p, c) = 16.0f;
        balanceTables().Lv_PowerSet.at(1, 0, p, c) = 5.0f;
      }
    }
    cav_.b = std::make_shared<Building>();
    fnc_ = std::make_shared<ForcedNightCool>();
    cav_.b->FNC(fnc_);
    fnc_->MainUnit = &cav_;
  }

  // Forced night cooling by the outdoor window alone, open at every class.
  void RunForcedNightCooling() {
    fnc_->Enabled = 1;
    fnc_->IndoorTempStartSet = 0;
    fnc_->OutdoorTempLimitMin = -100.0f;
    fnc_->OutdoorTempLimitMax = 100.0f;
  }

  CAV_system cav_;
  std::shared_ptr<ForcedNightCool> fnc_;
};

// ---- The steady indoor temperature -------------------------------------------------------------

TEST_F(CavSystemTest, SteadyIndoorTemperatureBalancesVentilationLeakageEnvelopeGroundAndGains) {
  // Flow 1: 121.56 W/K. Sum 50.65 + 121.56 + 60 + 10 = 242.21 W/K.
  EXPECT_NEAR(cav_.DD_IndoorTemp(1, 0, 1.0f, 16.0f, 0.0f), 2524.96 / 242.21, 1e-4);
  // Class 10 (5 degC), leakage air at 3 degC: 1944.96 + 50.65 × 3 + 60 × 5 + 80 + 500.
  EXPECT_NEAR(cav_.DD_IndoorTemp(1, 10, 1.0f, 16.0f, 3.0f), 2976.91 / 242.21, 1e-4);
}

TEST_F(CavSystemTest, TheLeakageIsTakenAtTheDaySetPointAndTheClassTemperature) {
  // 16 K between 21 degC and class 10: 0.5 × 1.4 × 300 / 3600 × 1215.6 = 70.91 W/K, whatever the
  // leakage air's own temperature.
  Bv().Bv_Leakfakt = 10.0f;
  EXPECT_NEAR(cav_.DD_IndoorTemp(2, 10, 1.0f, 16.0f, 3.0f), (1944.96 + 70.91 * 3 + 880) / 262.47, 1e-4);
}

TEST_F(CavSystemTest, WithoutAnyConductanceTheSteadyTemperatureIsOne) {
  Bv().Bv_Leaking = 0.0f;
  runTables().Lv_EnvelopeUA.at(6) = 0.0f;
  runTables().Lv_EnvelopeUA.at(8) = 0.0f;
  runTables().Lv_BaseUA = 0.0f;
  EXPECT_EQ(cav_.DD_IndoorTemp(1, 10, 0.0f, 16.0f, 3.0f), 1.0f);
  // The free temperature is then 1: supply air at 1 degC needs no flow.
  EXPECT_EQ(cav_.GetFlowOfTemp(1, 10, 22.0f, 0.0f, 1.0f, 3.0f), 0.0f);
}

TEST_F(CavSystemTest, WithoutHotWaterHeatThe2011BalanceIsThePlainOne) {
  EXPECT_EQ(cav_.DD_IndoorTemp2011(1, 10, 1.0f, 16.0f, 3.0f), cav_.DD_IndoorTemp(1, 10, 1.0f, 16.0f, 3.0f));
}

// ---- The flow for an indoor temperature --------------------------------------------------------

TEST_F(CavSystemTest, FlowThatHoldsAnIndoorTemperature) {
  // Class 50 (25 degC), leakage air 25 degC, 22 degC wanted with supply air at 16 degC:
  // surplus 500 - 10 × 14 + 60 × 3 + 50.65 × 3 = 691.95 W over 6 K = 115.325 W/K.
  const Single flow = cav_.GetFlowOfTemp(1, 50, 22.0f, 0.0f, 16.0f, 25.0f);
  EXPECT_NEAR(flow, 115.325 / 1215.6 * 1000.0 / 100.0, 1e-5);
  // That flow holds 22 degC in the steady balance.
  EXPECT_NEAR(cav_.DD_IndoorTemp(1, 50, flow, 16.0f, 25.0f), 22.0, 1e-3);
  // Supply air at the wanted temperature: a conductance of 1000 W/K.
  EXPECT_NEAR(cav_.GetFlowOfTemp(1, 50, 22.0f, 0.0f, 22.0f, 25.0f), 1000.0 / 1215.6 * 10.0, 1e-5);
}

TEST_F(CavSystemTest, AZeroFloorAreaGivesNoFlowInsteadOfADivisionByZero) {
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(cav_.GetFlowOfTemp(1, 50, 22.0f, 0.0f, 16.0f, 25.0f), 0.0f);
  EXPECT_EQ(cav_.GetFlowOfTemp(1, 50, 22.0f, 0.0f, 22.0f, 25.0f), 0.0f);
}

// ---- The flows the fan runs with ---------------------------------------------------------------

TEST_F(CavSystemTest, DayFlowOfTheTwoSpeedFan) {
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 9.5f, false), 1.0f);   // below the break point: low speed
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 10.0f, false), 2.0f);  // at it: full flow
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 10.0f, true), 1.6f);   // with the day factor
  Bv().Bv_FlowSort.at(4) = 1;
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 0.0f, false), 0.7f);  // the absolute low flow
  Bv().Bv_FlowSort.at(4) = 2;
  EXPECT_EQ(cav_.GetCavFlow(1, 0.0f, false), 0.0f);
  Bv().Bv_FlowSort.at(4) = 0;
  Bv().Bv_NightOnlyLowFlow.at(1) = 1;
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 0.0f, false), 2.0f);
  Bv().Bv_NightOnlyLowFlow.at(1) = 0;
  Bl().Bl_TwoFlow.at(1) = 0;
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 0.0f, false), 2.0f);
}

TEST_F(CavSystemTest, NightFlowOfTheTwoSpeedFan) {
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 9.5f, false), 1.0f);
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 10.0f, false), 2.0f);
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 10.0f, true), 1.2f);
  Bv().Bv_NightOnlyLowFlow.at(1) = 1;
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 30.0f, true), 1.0f);
  Bv().Bv_NightOnlyLowFlow.at(1) = 0;
  Bv().Bv_NightFan.at(1) = 0;
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 30.0f, true), 0.35f);
  RunForcedNightCooling();
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(2, 30.0f, true), 2.0f);
  EXPECT_FLOAT_EQ(cav_.GetMAXFlow(2, 9.5f, false), 2.0f);
  EXPECT_EQ(cav_.GetCavFlow(3, 30.0f, true), 0.0f);
  EXPECT_EQ(cav_.GetCavFlow(0, 30.0f, true), 0.0f);
}

TEST_F(CavSystemTest, LowerFlowFallsToTheHygieneFlowOnlyWithForcedNightCoolingAndTheFanOff) {
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(1, 9.5f), 1.0f);
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(1, 15.0f), 2.0f);  // no factor
  RunForcedNightCooling();
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(2, 15.0f), 2.0f);  // the fan runs at night
  Bv().Bv_NightFan.at(1) = 0;
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(2, 15.0f), 0.35f);
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(1, 15.0f), 0.2f);
  Bv().AktivNattKyla.Lowtempaction = 1;
  EXPECT_FLOAT_EQ(cav_.GetMinFlow(2, 15.0f), 2.0f);
}

TEST_F(CavSystemTest, TheNightAsksForTheBuildingsForcedNightCoolingObject) {
  cav_.b->FNC(nullptr);
  EXPECT_FLOAT_EQ(cav_.GetCavFlow(1, 15.0f, false), 2.0f);
  EXPECT_EQ(ErrorNumberOf([&] { cav_.GetCavFlow(2, 15.0f, false); }), 91);
  cav_.b.reset();
  EXPECT_EQ(ErrorNumberOf([&] { cav_.GetCavFlow(2, 15.0f, false); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { cav_.GetTempWithThisFlow(1, 0, 1.0f, 16.0f); }), 91);
}

TEST_F(CavSystemTest, AskingTheOwnerOfForcedNightCoolingReadsTheRunTablesAndTheBuilding) {
  balanceTables().Lv_BalansTemp.at(1, 2, 7) = 12.5f;
  cav_.b->IndoorTempAverage(1, 7, 23.0);
  EXPECT_EQ(cav_.OutDoorTemp(1, 9), 4.5f);
  EXPECT_EQ(cav_.BalanceTemp(2, 7), 12.5f);
  EXPECT_EQ(cav_.IndoorTempAverage(1, 7), 23.0f);
  // Rule 2 at 4 degC: 4 > the night balance temperature 12.5 of class 7? No.
  fnc_->Enabled = 1;
  fnc_->IndoorTempStartSet = 2;
  fnc_->OutdoorTempLimitMax = 30.0f;
  fnc_->Starttemp = 9999.0f;
  EXPECT_FALSE(fnc_->Active(4.0f));
  balanceTables().Lv_BalansTemp.at(1, 2, 7) = 3.5f;
  EXPECT_TRUE(fnc_->Active(4.0f));
}

// ---- Lowest and passive temperatures -----------------------------------------------------------

TEST_F(CavSystemTest, LowestTemperatureRunsTheUpperFlowWithTheDayPartFactor) {
  // Class 30 (15 degC): day 2 × 0.8 = 1.6 l/(s m²), 194.496 W/K.
  EXPECT_NEAR(cav_.Df_GetRealLowestTemp(1, 30, 15.0f), 5351.686 / 315.146, 1e-4);
  // Night: 2 × 0.6 = 1.2 l/(s m²), 145.872 W/K.
  EXPECT_NEAR(cav_.Df_GetRealLowestTemp(2, 30, 15.0f), 4573.702 / 266.522, 1e-4);
  // Under forced night cooling the night runs the full flow without the factor: 243.12 W/K.
  RunForcedNightCooling();
  EXPECT_NEAR(cav_.Df_GetRealLowestTemp(2, 30, 15.0f), 6129.67 / 363.77, 1e-4);
}

TEST_F(CavSystemTest, PassiveTemperatureRunsTheLowerFlowAndIsNotBelowTheGivenMinimum) {
  // Class 10 (5 degC): the low speed 1 l/(s m²).
  EXPECT_NEAR(cav_.Df_GetPassivTemp(1, 10, -9999.0f, 5.0f), 3078.21 / 242.21, 1e-4);
  EXPECT_EQ(cav_.Df_GetPassivTemp(1, 10, 13.0f, 5.0f), 13.0f);
}

// ---- Share of the upper flow -------------------------------------------------------------------

struct ShareCase {
  const char* what;
  Single set, hi, low, classTemp;
  double share, flow;
};

// Class 10 (5 degC), day: lower flow 1, upper 1.6, full 2 l/(s m²); 4 of the 10 hours at the
// upper flow, so the mean flow is 1.24; passive 12.71 degC, lowest 12.34 degC.
const ShareCase kShareCases[] = {
    {"passive below set point, no spread", 22, 23, 23, 22, 0.625, 1.0},
    {"warmest below set point", 22, 21, 18, 22, 0.625, 1.0},
    {"class at the set point", 22, 25, 18, 22, 0.62, 1.24},
    {"coolest above set point", 22, 26, 23, 24, 0.62, 1.24},
    {"set point above the class", 22, 25, 18, 20, 0.85, 1.6},
    {"set point below the class", 22, 25, 18, 23, 0.775, 1.0},
    {"lowest above set point", 10, 25, 9, 20, 1.0, 1.0},
};

TEST_F(CavSystemTest, ShareOfTheUpperFlowWithoutRegulation) {
  runTables().Lv_ClassLimitHours.at(1, 10) = 4.0f;
  for (const ShareCase& c : kShareCases) {
    SCOPED_TRACE(c.what);
    cav_.b->IndoorTempMax(10, c.hi);
    cav_.b->IndoorTempMin(10, c.low);
    runTables().Lv_ClassIndoorTemp.at(1, 1, 10) = c.classTemp;
    runTables().Bv_CavFlowClass.at(1, 10) = -1.0f;
    EXPECT_NEAR(cav_.CalcAirFlowDiffDuringDay(1, 10, c.set, false, 5.0f), c.share, 1e-6);
    EXPECT_NEAR(runTables().Bv_CavFlowClass.at(1, 10), c.flow, 1e-6);
  }
}

TEST_F(CavSystemTest, ShareOfTheUpperFlowWithRegulation) {
  // Class 50 (25 degC) below a break point of 30 degC: lower flow 1, upper 1.6.
  Bv().Bv_DFlowBreak.at(1, 1) = 30.0f;
  runTables().Lv_ClassLimitHours.at(1, 50) = 4.0f;
  const double forSetPoint = 115.325 / 1215.6 * 10.0;  // holds 22 degC (see above)
  cav_.b->IndoorTempMax(50, 25.0);
  cav_.b->IndoorTempMin(50, 18.0);
  runTables().Lv_ClassIndoorTemp.at(1, 1, 50) = 22.0f;
  EXPECT_NEAR(cav_.CalcAirFlowDiffDuringDay(1, 50, 22.0f, true, 25.0f), forSetPoint / 1.6, 1e-5);
  EXPECT_NEAR(runTables().Bv_CavFlowClass.at(1, 50), forSetPoint, 1e-5);

  // Coolest above the set point: the whole upper flow, and the flow that holds the class's own
  // 24 degC: surplus 500 - 160 + 60 + 50.65 over 8 K.
  cav_.b->IndoorTempMin(50, 23.0);
  runTables().Lv_ClassIndoorTemp.at(1, 1, 50) = 24.0f;
  EXPECT_EQ(cav_.CalcAirFlowDiffDuringDay(1, 50, 22.0f, true, 25.0f), 1.0f);
  EXPECT_NEAR(runTables().Bv_CavFlowClass.at(1, 50), 450.65 / 8.0 / 1215.6 * 10.0, 1e-5);
}

TEST_F(CavSystemTest, TheShareIsKeptWithinZeroAndOne) {
  // Class 30 (15 degC) is above the break point: lower flow 2 against an upper flow of 1.6.
  cav_.b->IndoorTempMax(30, 21.0);
  cav_.b->IndoorTempMin(30, 18.0);
  EXPECT_EQ(cav_.CalcAirFlowDiffDuringDay(1, 30, 22.0f, false, 15.0f), 1.0f);
  EXPECT_FLOAT_EQ(runTables().Bv_CavFlowClass.at(1, 30), 2.0f);
  // A flow that holds the set point only with heating is negative: share 0.
  cav_.b->IndoorTempMax(10, 25.0);
  runTables().Lv_ClassIndoorTemp.at(1, 1, 10) = 22.0f;
  EXPECT_EQ(cav_.CalcAirFlowDiffDuringDay(1, 10, 22.0f, true, 5.0f), 0.0f);
  EXPECT_LT(runTables().Bv_CavFlowClass.at(1, 10), 0.0f);
}

TEST_F(CavSystemTest, ADayPartWithoutUpperFlowIsADivisionError) {
  cav_.b->IndoorTempMax(10, 21.0);
  cav_.b->IndoorTempMin(10, 18.0);
  Bv().Bv_DayPartFlowFactor.at(1) = 0.0f;
  EXPECT_EQ(ErrorNumberOf([&] { cav_.CalcAirFlowDiffDuringDay(1, 10, 22.0f, false, 5.0f); }), 11);
  Bv().Bv_MinFlow.at(1, 0) = 0.0f;
  EXPECT_EQ(ErrorNumberOf([&] { cav_.CalcAirFlowDiffDuringDay(1, 10, 22.0f, false, 5.0f); }), 6);
}

// ---- The building's own balance and its working values -----------------------------------------

class CavSystemWorkingValuesTest : public CavSystemTest {
 protected:
  void SetUp() override {
    CavSystemTest::SetUp();
    Building& b = *cav_.b;
    b.TotalArea = 100.0f;
    b.SumUvalueSheild = 60.0f;
    b.SumUvalueGround = 10.0f;
    b.GroundTemp = 8.0f;
    b.LimitTemp_Min(1, 18.0);
    b.LimitTemp_Min(2, 16.0);
    b.FullFlow(1, 2.0);
    b.MinFlow(1, 0.5);
    b.FullFlow(2, 1.5);
    b.MinFlow(2, 0.3);
    for (int p = 1; p <= 2; ++p) {
      b.InairTemp(p, 10, p == 1 ? 16.0 : 14.0);
      b.AirLeakage(p, 10, 50.0);
      b.LoadCurv(1, p, 10, 3.0);
      b.LoadCurv(6, p, 10, 2.0);
    }
    b.AverageTempDay = -1.0f;
    b.AverageTempNight = -1.0f;
  }
  // GetTempWithThisFlow at class 10 (5 degC) by hand: flow q at supply temperature ts.
  static double Expected(double q, double ts) {
    const double vent = q * 121.56;
    return (ts * vent + 5.0 * 50.0 + 5.0 * 60.0 + 8.0 * 10.0 + 100.0 * 5.0) / (vent + 50.0 + 60.0 + 10.0);
  }
};

TEST_F(CavSystemWorkingValuesTest, TemperatureWithAFlowFromTheBuildingsOwnValues) {
  EXPECT_NEAR(cav_.GetTempWithThisFlow(1, 10, 2.0f, 16.0f), Expected(2.0, 16.0), 1e-4);
  Building& b = *cav_.b;
  b.TotalArea = 0.0f;
  b.SumUvalueSheild = 0.0f;
  b.SumUvalueGround = 0.0f;
  b.AirLeakage(1, 10, 0.0);
  EXPECT_EQ(cav_.GetTempWithThisFlow(1, 10, 2.0f, 16.0f), 0.0f);
}

TEST_F(CavSystemWorkingValuesTest, IndoortempFillsTheDayAndNightValues) {
  runTables().Lv_CavStepRecord.at(1, 10).nightCoolMark = 7;
  cav_.indoortemp(0, 10, 0, 0, 0, 0, 0);
  const Building& b = *cav_.b;
  EXPECT_EQ(b.LowestTempDay, 18.0f);
  EXPECT_EQ(b.FullFlowDay, 2.0f);
  EXPECT_EQ(b.MinFlowDay, 0.5f);
  EXPECT_EQ(b.InAirTempDay, 16.0f);
  EXPECT_NEAR(b.IndoorTempWithMaxCoolDay, Expected(2.0, 16.0), 1e-4);
  EXPECT_NEAR(b.IndoorTempWithMinCoolDay, Expected(0.5, 16.0), 1e-4);
  EXPECT_EQ(b.StaticTempDay, 18.0f);  // the full flow would cool below the lowest accepted
  EXPECT_EQ(b.LowestTempNight, 16.0f);
  EXPECT_EQ(b.FullFlowNight, 1.5f);
  EXPECT_EQ(b.MinFlowNight, 0.3f);
  EXPECT_EQ(b.InAirTempNight, 14.0f);
  EXPECT_NEAR(b.IndoorTempWithMaxCoolNight, Expected(1.5, 14.0), 1e-4);
  EXPECT_NEAR(b.IndoorTempWithMinCoolNight, Expected(0.3, 14.0), 1e-4);
  EXPECT_EQ(b.StaticTempNight, 16.0f);
  EXPECT_EQ(runTables().Lv_CavStepRecord.at(1, 10).nightCoolMark, 0);
  // Different static temperatures leave the averages to the warm-day and warm-night courses.
  EXPECT_EQ(b.AverageTempDay, -1.0f);
  EXPECT_EQ(b.AverageTempNight, -1.0f);
}

TEST_F(CavSystemWorkingValuesTest, UnderForcedNightCoolingTheNightKeepsItsOwnLowestTemperature) {
  RunForcedNightCooling();
  fnc_->IndoorTempMin = 18.0f;
  cav_.indoortemp(0, 10, 0, 0, 0, 0, 0);
  const Building& b = *cav_.b;
  EXPECT_EQ(runTables().Lv_CavStepRecord.at(1, 10).nightCoolMark, 1);
  EXPECT_EQ(b.LowestTempNight, 18.0f);
  EXPECT_EQ(b.StaticTempNight, 18.0f);
  // Equal static temperatures are the averages.
  EXPECT_EQ(b.AverageTempDay, 18.0f);
  EXPECT_EQ(b.AverageTempNight, 18.0f);
}

TEST_F(CavSystemWorkingValuesTest, AnErrorIsShownAndTheValuesWrittenBeforeItStay) {
  popt().Language().SetStrings(449, "Fel i CAV-beräkningen");
  popt().Language().SetStrings(450, "CAV-system");
  cav_.b->FNC(nullptr);
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(vbOK);
  cav_.indoortemp(0, 10, 0, 0, 0, 0, 0);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "CAV-system");
  EXPECT_EQ(boxes.Records()[0].buttons, vbQuestion);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Fel i CAV-beräkningen\r\nObject variable or With block variable not set");
  EXPECT_EQ(cav_.b->StaticTempDay, 18.0f);
  EXPECT_EQ(cav_.b->LowestTempNight, 0.0f);
}

TEST_F(CavSystemTest, BalansTempChangesNothing) {
  cav_.b->AverageTempDay = 3.0f;
  cav_.BalansTemp(10);
  EXPECT_EQ(cav_.b->AverageTempDay, 3.0f);
}

// ---- The leakage conductance the balances use --------------------------------------------------

class CavSystemLeakageTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    Bv().Bv_VOLYM = 360.0f;
    Bv().Bv_Leaking = 0.5f;
    Bv().Bv_Leakfakt = 10.0f;
    BoundedArray<Single>& d = Bv().Bv_Details;
    d(1, 6, 1) = 2.0f;   // lower break point, K
    d(1, 6, 2) = 10.0f;  // upper break point, K
    d(1, 6, 3) = 0.5f;   // day, at the lower one
    d(1, 6, 4) = 0.4f;   // night, at the lower one
    d(1, 6, 5) = 1.5f;   // day, at the upper one
    d(1, 6, 6) = 1.2f;   // night, at the upper one
  }
  // Air changes per hour as a conductance for 360 m³.
  static double Of(double rate) { return 360.0 * rate / 3600.0 * 1215.6; }
};

TEST_F(CavSystemLeakageTest, TheLeakageGrowsWithTheRootOfTheTemperatureDifference) {
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(2, 20.0, 4.0), Of(0.5 * 1.4), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(2, 4.0, 20.0), Of(0.5 * 1.4), 1e-3);
  Bv().Bv_Leaking = -0.5f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  runTables().USERDAY_I = 3;
  EXPECT_EQ(ErrorNumberOf([] { LeakageHeatConductance(1, 20.0, 20.0); }), 9);
}

TEST_F(CavSystemLeakageTest, ExhaustAndNaturalDraughtSystemsMayFollowTheirOwnCurve) {
  Bv().Bv_Systemval.at(1) = 5;
  Bv().Bv_Details(1, 5, 6) = 1.0f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 25.0), Of(1.5), 1e-3);  // not warmer indoors
  EXPECT_NEAR(LeakageHeatConductance(2, 20.0, 25.0), Of(1.2), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(1, 26.0, 20.0), Of(1.0), 1e-3);  // half way
  EXPECT_NEAR(LeakageHeatConductance(1, 21.0, 20.0), Of(0.375), 1e-3);  // extended below
  Bv().Bv_Details(1, 6, 3) = 0.1f;
  EXPECT_EQ(LeakageHeatConductance(1, 21.0, 20.0), 0.0f);  // not below 0
  Bv().Bv_Details(1, 6, 2) = 2.0f;
  EXPECT_NEAR(LeakageHeatConductance(1, 26.0, 20.0), Of(0.8), 1e-3);  // mean of the two rates
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Details(1, 5, 6) = 0.999f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  Bv().Bv_Details(1, 5, 6) = 1.0f;
  Bv().Bv_Systemval.at(1) = 1;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
}

}  // namespace
}  // namespace qn7
