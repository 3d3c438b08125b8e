// The warm-night and warm-day indoor temperatures of the constant-air-volume system. Expected
// values are worked out by hand from the exponential course T(t) = Teq + (T0 − Teq)·e^(−kt)
// (10 h day, 14 h night); the comments give the steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/program.h"
#include "runtime/runtime_error.h"
#include "hvac_test_support.h"
#include "model/hvac/building.h"
#include "model/hvac/cav_system.h"
#include "model/hvac/forced_night_cool.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kClass = 10;  // 5 degC

// A building of 100 m² with 200 m² of storing area and 10⁶ of stored heat. CAV flows: the lower
// flow 2 l/(s m²) in both day parts, the upper 3 (factor 1.5). Rates: (q × 100 × 1.2156 / 200 +
// 2.5) / (0.1 × 10⁶ / 3600), so 0.1337616 /h with the lower and 0.1556424 /h with the upper flow.
// Limits 18 degC, set temperature 24 degC. Forced night cooling is off unless a test opens it.
class CavWarmTest : public test::StateTest {
 protected:
  static constexpr double kMin = 0.13376159965991974;
  static constexpr double kMax = 0.15564240515232086;

  void SetUp() override {
    test::StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_VOLYM = 300.0f;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_DayPartFlowFactor.at(1) = 1.5f;
    bv.Bv_DayPartFlowFactor.at(2) = 1.5f;
    bv.Bv_NightFan.at(1) = 1;
    bv.Bv_HygienFlow.at(1, 1) = 0.5f;
    bv.Bv_HygienFlow.at(1, 2) = 0.5f;
    Bl().Bl_TwoFlow.at(1) = 0;
    Lv().Lv_MaxStoreEffekt = 1e6f;
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    rt.Bv_StorageArea = 200.0f;

    b_ = std::make_shared<Building>();
    cav_.b = b_;
    fnc_ = std::make_shared<ForcedNightCool>();
    b_->FNC(fnc_);
    fnc_->MainUnit = &cav_;
    b_->LimitTemp_Min(1, 18);
    b_->LimitTemp_Min(2, 18);
    b_->LimitTemp_Set(1, 24);
    b_->LimitTemp_Set(2, 24);
    b_->SelectedSystem = 1;
    b_->MaxStoreHeat = 1e6f;
    b_->FlowCorrectionDay = 1.0f;
    b_->FlowCorrectionNight = 1.0f;
  }

  void Temperatures(float stD, float stN, float minD, float minN, float maxD, float maxN) {
    b_->StaticTempDay = stD;
    b_->StaticTempNight = stN;
    b_->IndoorTempWithMinCoolDay = minD;
    b_->IndoorTempWithMinCoolNight = minN;
    b_->IndoorTempWithMaxCoolDay = maxD;
    b_->IndoorTempWithMaxCoolNight = maxN;
  }

  // Forced night cooling by the outdoor window alone, open at every class.
  void OpenForcedNightCooling() {
    fnc_->Enabled = 1;
    fnc_->IndoorTempStartSet = 0;
    fnc_->OutdoorTempLimitMin = -100.0f;
    fnc_->OutdoorTempLimitMax = 100.0f;
  }

  Single Code() const { return runTables().Lv_ClassIndoorTemp.at(1, -2, kClass); }
  int Trace(int row) const { return runTables().CalcTrace.at(kClass, row); }
  Single Row(int row) const { return runTables().ClassCurveTable.at(kClass, row); }
  const CavStepRecord& Step(int step) const { return runTables().Lv_CavStepRecord.at(step, kClass); }
  Single LimitHours(int part) const { return runTables().Lv_ClassLimitHours.at(part, kClass); }
  Single PartHours(int part, int stage) const { return runTables().Lv_ClassPartHours(part, kClass, stage); }

  CAV_system cav_;
  std::shared_ptr<Building> b_;
  std::shared_ptr<ForcedNightCool> fnc_;
};

class WarmNight : public CavWarmTest {};
class WarmDay : public CavWarmTest {};

// ---- Warm night ---------------------------------------------------------------------------------

TEST_F(WarmNight, CurveFactorsFollowTheFlowsAndSwapOnAWarmNight) {
  Bv().Bv_DayPartFlowFactor.at(2) = 1.0f;  // the night's upper flow is 2 l/(s m²)
  Temperatures(22, 17, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_EQ(Trace(178), 1);  // StN < StD: the day is the warm part
  EXPECT_NEAR(b_->CurvFactorForMinFlowDay, kMin, 1e-6);
  EXPECT_NEAR(b_->CurvFactorForMaxFlowDay, kMax, 1e-6);
  EXPECT_NEAR(b_->CurvFactorForMinFlowNight, kMin, 1e-6);
  EXPECT_NEAR(b_->CurvFactorForMaxFlowNight, kMin, 1e-6);
  EXPECT_FLOAT_EQ(b_->FlowCorrectionDay, 1.0f);
  EXPECT_FLOAT_EQ(b_->MaxLoweringTempNight, 3.0f);  // MinN − MaxN

  // A night at least as warm as the day: the night side takes the day's flows.
  Temperatures(17, 22, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_EQ(Trace(178), 2);
  EXPECT_NEAR(b_->CurvFactorForMaxFlowDay, kMin, 1e-6);
  EXPECT_NEAR(b_->CurvFactorForMaxFlowNight, kMax, 1e-6);
  EXPECT_EQ(Step(1).state, 6);
  EXPECT_FLOAT_EQ(Step(1).start, 10.0f);  // the day-side course now lies in the night part
}

// Start of the repeating cycle: aD = 1 − e^(−10 k) = 0.737507, aN = 1 − e^(−14 k) = 0.846281;
// Tnight = (aD (1 − aN) 22 + aN 17) / (aN + aD − aD aN) = 17.5907, raised to 18; Tday = 18 +
// aD (26 − 18) = 23.90023. Tday < 24 and >= 18: action 4. Night from 23.90023 towards 19 (limit
// 18 not reached): 19 + 4.90023 e^(−14 k) = 19.753234, mean 21.214495. Day from there towards 26
// reaches 24 after −ln(2 / 6.246766) / k = 8.514527 h, mean 22.528029.
TEST_F(WarmNight, ActionFourRunsTheNightDownAndTheDayBackUp) {
  Temperatures(22, 17, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_EQ(Trace(181), 3);
  EXPECT_EQ(Trace(193), 1);
  EXPECT_EQ(Trace(194), 1);
  EXPECT_EQ(Trace(201), 2);
  EXPECT_FLOAT_EQ(Code(), 4.0f);
  EXPECT_NEAR(Row(16), 23.900235, 1e-4);  // Tday before the courses
  EXPECT_FLOAT_EQ(Row(17), 19.0f);        // MinN
  EXPECT_NEAR(Row(18), 19.753234, 1e-4);  // night end
  EXPECT_NEAR(b_->AverageTempNight, 21.214495, 1e-4);
  EXPECT_NEAR(b_->AverageTempDay, 22.528029, 1e-4);
  EXPECT_NEAR(b_->IndoorTempMin(kClass), 19.753234, 1e-4);
  EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 24.0f);
  EXPECT_NEAR(Row(7), 19.753234, 1e-4);  // Tnight
  EXPECT_FLOAT_EQ(Row(8), 24.0f);         // Tday
  EXPECT_NEAR(Row(9), 22.528029, 1e-4);
  EXPECT_NEAR(Row(10), 21.214495, 1e-4);
  EXPECT_FLOAT_EQ(PartHours(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(PartHours(2, 1), 14.0f);

  // The night course is step 3 of the night part, the day course step 1.
  const CavStepRecord& night = Step(3);
  EXPECT_EQ(night.state, 7);
  EXPECT_FLOAT_EQ(night.start, 10.0f);
  EXPECT_FLOAT_EQ(night.course[1], -1.0f);
  EXPECT_NEAR(night.course[2], 23.900235, 1e-4);
  EXPECT_FLOAT_EQ(night.course[3], 19.0f);
  EXPECT_FLOAT_EQ(night.course[4], 18.0f);
  EXPECT_FLOAT_EQ(night.course[6], 14.0f);
  EXPECT_NEAR(night.course[9], kMin, 1e-6);
  const CavStepRecord& day = Step(1);
  EXPECT_EQ(day.state, 8);
  EXPECT_NEAR(day.course[6], 8.514527, 1e-3);
}

// MinD 40 lifts Tday above 24, where it is held; Tnight = 24 − aN (24 − 16) = 17.23, raised to
// 18, below 24: action 2. Night from 24 towards 19: 19.768569; the day from there reaches 24
// after −ln(16 / 20.231431) / k = 1.754230 h, then held at 24 (record 61, step 2).
TEST_F(WarmNight, ActionTwoHoldsTheRestOfTheDayAtTheSetTemperature) {
  Temperatures(22, 17, 40, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(Code(), 2.0f);
  EXPECT_EQ(Trace(197), 1);
  EXPECT_EQ(Trace(200), 2);
  EXPECT_NEAR(b_->AverageTempNight, 21.259580, 1e-4);
  EXPECT_NEAR(b_->AverageTempDay, 23.643356, 1e-4);
  EXPECT_NEAR(LimitHours(1), 1.754230, 1e-4);
  const CavStepRecord& held = Step(2);
  EXPECT_EQ(held.state, 61);
  EXPECT_NEAR(held.start, 1.754230, 1e-4);
  EXPECT_NEAR(held.duration, 10 - 1.754230, 1e-4);
  EXPECT_FLOAT_EQ(held.course[1], 99.0f);
  EXPECT_FLOAT_EQ(held.course[2], 24.0f);
  EXPECT_FLOAT_EQ(held.course[3], 24.0f);
  EXPECT_NEAR(held.course[6], 10 - 1.754230, 1e-4);
}

TEST_F(WarmNight, LowerLimitEqualToTheSetTemperatureIsActionZero) {
  b_->LimitTemp_Min(1, 24);
  Temperatures(22, 17, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(Code(), 0.0f);
  EXPECT_FLOAT_EQ(b_->AverageTempDay, 24.0f);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 24.0f);
  EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 24.0f);
  EXPECT_FLOAT_EQ(b_->IndoorTempMin(kClass), 24.0f);
}

// Cooling that cannot hold 24 (MaxD 25). Pass 1 from Tnight 21.590673: the day reaches 24 after
// 2.523758 h, then runs with the upper flow towards 25: 24.687647; the night falls with the upper
// flow to 24 in 1.019236 h and on with the lower flow to 22.352332. That is 0.76 K from the pass's
// start, so pass 2 starts from 22.352332: day 1.813983 h to 24, end 24.720315; night 1.063856 h
// to 24, end 22.354441, within 0.1 K: the cycle has settled.
TEST_F(WarmNight, InsufficientCoolingRepeatsUntilTheNightSettles) {
  Temperatures(26, 21, 30, 22, 25, 20);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_EQ(Trace(194), 2);
  EXPECT_EQ(Trace(215), 1);
  EXPECT_FLOAT_EQ(Code(), 9.0f);
  EXPECT_NEAR(b_->IndoorTempMax(kClass), 24.720315, 1e-4);
  EXPECT_NEAR(b_->IndoorTempMin(kClass), 22.352332, 1e-4);
  EXPECT_NEAR(b_->AverageTempDay, 24.212396, 1e-4);
  EXPECT_NEAR(b_->AverageTempNight, 23.057320, 1e-4);
  EXPECT_NEAR(LimitHours(1), 1.813983, 1e-4);
  EXPECT_NEAR(PartHours(1, 1), 1.813983, 1e-4);
  EXPECT_NEAR(PartHours(1, 2), 10 - 1.813983, 1e-4);
  EXPECT_NEAR(PartHours(2, 1), 1.063856, 1e-4);
  EXPECT_NEAR(PartHours(2, 2), 14 - 1.063856, 1e-4);
  EXPECT_EQ(Step(3).state, 17);  // step −3 is record 3
  EXPECT_NEAR(Step(3).duration, 1.063856, 1e-4);
  EXPECT_EQ(Step(4).state, 18);
  EXPECT_EQ(Step(2).state, 12);
}

TEST_F(WarmNight, StorageRegimeByTheStoredHeatWithItsLimitsDynamic) {
  Temperatures(22, 17, 26, 19, 20, 16);
  struct Case {
    float store;
    int trace;
  };
  for (const Case& c : {Case{2e7f, 3}, Case{1e4f, 3}, Case{std::nextafter(2e7f, 3e7f), 1},
                        Case{std::nextafter(1e4f, 0.0f), 2}}) {
    resetRunTables();
    runTables().Bv_StorageArea = 200.0f;
    Lv().Lv_MaxStoreEffekt = c.store;
    cav_.GetIndoorTempWarmNight(kClass);
    EXPECT_EQ(Trace(181), c.trace) << c.store;
  }
}

// Full storage: the 24-hour mean of the lower-flow temperatures, (19·14 + 26·10)/24 = 21.916667.
// Above the set temperature it is what the upper flow holds, but not below the set temperature.
TEST_F(WarmNight, FullStorageGivesTheDayWeightedMean) {
  Lv().Lv_MaxStoreEffekt = 3e7f;
  Temperatures(22, 17, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_NEAR(b_->AverageTempDay, 21.916667, 1e-5);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, b_->AverageTempDay);
  EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 18.0f);

  Temperatures(22, 17, 30, 27, 22, 16);  // (27·14 + 30·10)/24 = 28.25 > 24 → MaxD 22 → 24
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempDay, 24.0f);
}

TEST_F(WarmNight, SmallLoweringsAreStoredAsZero) {
  b_->MaxLoweringTempDay = 0.05f;
  Temperatures(22, 17, 26, 19.05f, 20, 19);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->MaxLoweringTempDay, 0.0f);
  EXPECT_FLOAT_EQ(b_->MaxLoweringTempNight, 0.0f);
  EXPECT_EQ(Trace(179), 1);
  EXPECT_EQ(Trace(180), 1);
}

// Without storing area or stored heat there is no rate; only the dynamic regime needs one.
TEST_F(WarmNight, NoStoringAreaDividesByNothing) {
  runTables().Bv_StorageArea = 0.0f;
  Lv().Lv_MaxStoreEffekt = 0.0f;
  Temperatures(22, 17, 26, 19, 20, 16);
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->CurvFactorForMinFlowDay, 0.0f);
  EXPECT_FLOAT_EQ(b_->AverageTempDay, 18.0f);
  EXPECT_TRUE(std::isfinite(b_->CurvFactorForMaxFlowNight));

  Lv().Lv_MaxStoreEffekt = 1e6f;
  EXPECT_EQ(ErrorNumberOf([&] { cav_.GetIndoorTempWarmNight(kClass); }), 11);
}

// The night's lower limit while forced night cooling runs is its own lowest temperature when
// that is in use (IndoorTempMinSet 0); the no-storage regime shows it as the night mean.
TEST_F(WarmNight, ForcedNightCoolingBoundsTheNightWhenItsLimitIsInUse) {
  Lv().Lv_MaxStoreEffekt = 0.0f;
  Temperatures(22, 17, 26, 19, 20, 16);
  fnc_->IndoorTempMin = 16.0f;
  fnc_->IndoorTempMinSet = 0;
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 18.0f);  // not running: the ordinary limit

  OpenForcedNightCooling();
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 16.0f);

  fnc_->IndoorTempMinSet = 1;
  cav_.GetIndoorTempWarmNight(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 18.0f);
}

TEST_F(WarmNight, WithoutAForcedNightCoolingObjectTheCallFails) {
  b_->FNC(nullptr);
  Temperatures(22, 17, 26, 19, 20, 16);
  EXPECT_EQ(ErrorNumberOf([&] { cav_.GetIndoorTempWarmNight(kClass); }), 91);
}

// ---- Warm day -----------------------------------------------------------------------------------

// The curve factors are the building's: 0.2 /h by day and 0.1 /h at night with the lower flow.
class WarmDayDynamic : public WarmDay {
 protected:
  void SetUp() override {
    WarmDay::SetUp();
    b_->CurvFactorForMinFlowDay = 0.2f;
    b_->CurvFactorForMinFlowNight = 0.1f;
    b_->CurvFactorForMaxFlowDay = 0.25f;
    b_->CurvFactorForMaxFlowNight = 0.1f;
    Temperatures(22, 17, 26, 19, 20, 16);
  }
};

// aD = 1 − e^(−2) = 0.864665, aN = 1 − e^(−1.4) = 0.753403. Tnight = (aN 17 + aD (1 − aN) 22) /
// (aD + aN − aD aN) = 18.102927; Tday = Tnight + aD (22 − Tnight) = 21.472588; Tnight = Tday −
// aN (Tday − 16) = 17.349524, raised to 18. Action 4: night from 21.472588 towards 19: 19 +
// 2.472588 e^(−1.4) = 19.609733, mean 20.330611; day from there reaches 24 after
// −ln(2 / 6.390267) / 0.2 = 5.808145 h, mean 22.966495.
TEST_F(WarmDayDynamic, ActionFourHandComputed) {
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(Code(), 4.0f);
  EXPECT_EQ(Trace(198), 1);
  EXPECT_NEAR(Row(16), 21.472588, 1e-4);
  EXPECT_FLOAT_EQ(Row(17), 19.0f);
  EXPECT_NEAR(Row(18), 19.609733, 1e-4);
  EXPECT_NEAR(Row(19), 22.966495, 1e-4);
  EXPECT_NEAR(Row(20), 20.330611, 1e-4);
  EXPECT_NEAR(b_->AverageTempDay, 22.966495, 1e-4);
  EXPECT_NEAR(b_->AverageTempNight, 20.330611, 1e-4);
  EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 24.0f);
  EXPECT_NEAR(b_->IndoorTempMin(kClass), 19.609733, 1e-4);
  EXPECT_NEAR(Row(7), 19.609733, 1e-4);
  EXPECT_FLOAT_EQ(Row(8), 24.0f);
  EXPECT_EQ(Step(1).state, 8);
  EXPECT_NEAR(Step(1).course[6], 5.808145, 1e-4);
  EXPECT_EQ(Step(3).state, 7);
}

TEST_F(WarmDayDynamic, StorageRegimeLimitsTakeTheDynamicRegime) {
  struct Case {
    float store;
    const char* regime;
  };
  for (const Case& c : {Case{2e7f, "dynamic"}, Case{1e4f, "dynamic"}, Case{std::nextafter(1e4f, 0.0f), "none"},
                        Case{std::nextafter(2e7f, 3e7f), "full"}}) {
    resetRunTables();
    runTables().Lv_ClassIndoorTemp.at(1, -2, kClass) = 77.0f;
    b_->MaxStoreHeat = c.store;
    cav_.GetIndoorTempWarnDay(kClass);
    const std::string regime = c.regime;
    if (regime == "dynamic") {
      EXPECT_FLOAT_EQ(Code(), 4.0f) << c.store;
    } else if (regime == "full") {
      // (14·17 + 10·22)/24 = 19.083333 for both means and both extremes; no action code.
      EXPECT_NEAR(b_->AverageTempDay, 19.083333, 1e-5);
      EXPECT_FLOAT_EQ(b_->AverageTempNight, b_->AverageTempDay);
      EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), b_->AverageTempDay);
      EXPECT_FLOAT_EQ(b_->IndoorTempMin(kClass), b_->AverageTempDay);
      EXPECT_FLOAT_EQ(Code(), 77.0f);
    } else {
      // Each part at its static temperature raised to its limit: 22 and 18.
      EXPECT_FLOAT_EQ(b_->AverageTempDay, 22.0f) << c.store;
      EXPECT_FLOAT_EQ(b_->AverageTempNight, 18.0f);
      EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 22.0f);
      EXPECT_FLOAT_EQ(b_->IndoorTempMin(kClass), 18.0f);
      EXPECT_FLOAT_EQ(Row(7), 0.0f);  // Tnight and Tday stay 0
      EXPECT_FLOAT_EQ(Row(8), 0.0f);
      EXPECT_FLOAT_EQ(Code(), 77.0f);
    }
  }
}

TEST_F(WarmDayDynamic, SetTemperatureEqualToTheLimitWritesNoAction) {
  b_->LimitTemp_Min(1, 24);
  runTables().Lv_ClassIndoorTemp.at(1, -2, kClass) = 77.0f;
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempDay, 24.0f);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 24.0f);
  EXPECT_FLOAT_EQ(b_->IndoorTempMax(kClass), 24.0f);
  EXPECT_FLOAT_EQ(b_->IndoorTempMin(kClass), 24.0f);
  EXPECT_FLOAT_EQ(Code(), 77.0f);
}

// Forced night cooling with the upper flow from Tday 24 towards 16 reaches the limit 18 after
// −ln(2/8)/0.1 = 13.862944 h; with the cooling's own limit 16 at MaxN it cannot lower the night.
TEST_F(WarmDayDynamic, ForcedNightCoolingLowersTheNightOrKeepsFourteenHours) {
  OpenForcedNightCooling();
  b_->FNC()->IndoorTempMinSet = 1;
  Bv().Bv_NightFan.at(1) = 0;
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_EQ(Step(3).state, 125);
  EXPECT_NEAR(LimitHours(2), 13.862944, 1e-4);
  EXPECT_NEAR(PartHours(2, 1), 13.862944, 1e-4);

  b_->FNC()->IndoorTempMinSet = 0;
  b_->FNC()->IndoorTempMin = 16.0f;
  runTables().Lv_ClassLimitHours.at(2, kClass) = 3.0f;
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(LimitHours(2), 14.0f);

  // The fan at night or the low-temperature action keep it out.
  b_->FNC()->IndoorTempMinSet = 1;
  b_->FNC()->Lowtempaction = 1;
  runTables().Lv_ClassLimitHours.at(2, kClass) = 3.0f;
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(LimitHours(2), 3.0f);
}

TEST_F(WarmDay, MeansCloserThanFiveThousandthsEndEqual) {
  b_->MaxStoreHeat = 0.0f;
  Temperatures(22.001f, 22.004f, 26, 19, 20, 16);
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 22.001f);
  EXPECT_EQ(Trace(223), 1);

  Temperatures(22.001f, 22.01f, 26, 19, 20, 16);
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_FLOAT_EQ(b_->AverageTempNight, 22.01f);
}

// Insufficient cooling with the rates of the warm-night case (0.1337616 and 0.1556424 /h) gives
// the same two passes.
TEST_F(WarmDay, InsufficientCoolingStopsWhenTheNightSettles) {
  b_->CurvFactorForMinFlowDay = static_cast<float>(kMin);
  b_->CurvFactorForMinFlowNight = static_cast<float>(kMin);
  b_->CurvFactorForMaxFlowDay = static_cast<float>(kMax);
  b_->CurvFactorForMaxFlowNight = static_cast<float>(kMax);
  b_->MaxLoweringTempNight = 2.0f;
  Temperatures(26, 21, 30, 22, 25, 20);
  cav_.GetIndoorTempWarnDay(kClass);
  EXPECT_EQ(Trace(194), 2);
  EXPECT_FLOAT_EQ(Code(), 9.0f);
  // Periodic start (aN 21 + aD (1 − aN) 26)/(…) = 21.590673 as in the warm-night case, so the
  // passes run the same.
  EXPECT_NEAR(b_->IndoorTempMax(kClass), 24.720315, 1e-4);
  EXPECT_NEAR(b_->IndoorTempMin(kClass), 22.352332, 1e-4);
  EXPECT_NEAR(b_->AverageTempDay, 24.212396, 1e-4);
}

}  // namespace
}  // namespace qn7
