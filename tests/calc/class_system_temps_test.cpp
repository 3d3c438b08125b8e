// The day and night indoor temperatures of a class with its climate system, and the class's
// balance terms. The building: floor 100 m2, 200 W/K towards outdoors, no air leakage, class 20
// (10 degC outdoors). Without air flow the free temperature is 10 + gains x 100 / 200, so gains g
// (W/m2) give 10 + g/2. Set point 22, lowest permitted 18 by day and night, unless a test says
// otherwise. Exhaust air without flow (choice 4) makes F = V = 10 + g/2.
#include "calc/class_system_temps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/error_number.h"
#include "support/night_cool_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kSysClass = 20;
constexpr Single kSysSetPoint = 22.0f;

class ClassSystemTemps : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    Bv().Bv_Totalyta = 100.0f;
    rt.Lv_EnvelopeUA.at(6) = 200.0f;
    rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.0f;
    rt.Bv_StorageArea = 100.0f;
    Store(3, 1.0e6f);
    System(4);
    Minimum(18.0f, 18.0f);
    rt.Lv_InDoorTemp_Set.at(1, kSysClass, 1) = kSysSetPoint;
    rt.Lv_InDoorTemp_Max.at(1, kSysClass, 1) = rt.Lv_InDoorTemp_Max.at(1, kSysClass, 2) = 999.0f;
    // Texts of their own, so that a box or caption shows which text it took (longer than a short
    // string keeps in place, so that fetching one allocates).
    for (Integer n : {449, 450, 451, 456, 457, 458, 1328}) {
      popt().Language().SetStrings(n, "the shown text number " + std::to_string(n));
    }
    // Sentinels: what a path leaves alone keeps them.
    rt.Lv_ClassLimitHours.at(1, kSysClass) = rt.Lv_ClassLimitHours.at(2, kSysClass) = 99.0f;
    for (int dp = 1; dp <= 2; ++dp) {
      for (int regime = 1; regime <= 2; ++regime) rt.Lv_ClassPartHours(dp, kSysClass, regime) = 99.0f;
    }
  }
  static void Store(Integer select, Single value) {
    Bv().Bv_HeavySelect = select;
    Lv().Lv_MaxStoreEffekt = value;
  }
  static void System(Integer choice) { Bv().Bv_Systemval.at(1) = choice; }
  static void Minimum(Single day, Single night) {
    runTables().Lv_InDoorTemp_Min.at(1, kSysClass, 1) = day;
    runTables().Lv_InDoorTemp_Min.at(1, kSysClass, 2) = night;
  }
  static void Gains(Single day, Single night) {
    balanceTables().Lv_PowerSet.at(1, 0, 1, kSysClass) = day;
    balanceTables().Lv_PowerSet.at(1, 0, 2, kSysClass) = night;
  }
  static void Run(double tMean = 10.0, Single S = kSysSetPoint) {
    ClassFlowLimitStore limits;
    CalcClassSystemTemps(S, kSysClass, static_cast<Single>(tMean), limits);
  }
  static Single Slot(int slot) { return runTables().Lv_ClassIndoorTemp.at(1, slot, kSysClass); }
  static int Trace(int position) { return runTables().CalcTrace.at(kSysClass, position); }
  static Single PartHours(int dp, int regime) { return runTables().Lv_ClassPartHours(dp, kSysClass, regime); }
  static std::string Text(Integer n) { return popt().Language().Strings(n); }
  // CAV at 100 l/(s m2) with forced night cooling and the fans off at night, very heavy storage,
  // supply air 10 degC at night and daySupply by day; the night-cooling floor nightFloor.
  static void CavNightCooling(Single nightFloor, Single daySupply) {
    AktivNattKylaRecord& fnc = test::NightCoolingOnWideWindow();
    fnc.IndoorTempMin = nightFloor;
    fnc.IndoorTempMinSet = 0;
    System(1);
    Bv().Bv_SupplyAirFlow_Dim.at(1) = 100.0f;
    runTables().Lv_SupplyAirTemp.at(1, 1, kSysClass) = daySupply;
    runTables().Lv_SupplyAirTemp.at(1, 2, kSysClass) = 10.0f;
    Store(3, 3.0e7f);
  }
};

TEST_F(ClassSystemTemps, WithoutSystemTheFreeTemperatureIsHeldBetweenMinimumAndSetPoint) {
  struct Case {
    Single gDay, gNight;
    Single day, night;
    int traceDay, traceNight, traceOrder;
  };
  const Case cases[] = {
      // F 25 above the set point, F 15 below the minimum.
      {30.0f, 10.0f, 22.0f, 18.0f, 2, 1, 1},
      // F 18 at the minimum and F 22 at the set point stay.
      {16.0f, 24.0f, 18.0f, 22.0f, 3, 3, 2},
      // F 14 and F 30.
      {8.0f, 40.0f, 18.0f, 22.0f, 1, 2, 2},
  };
  System(0);
  for (const Case& k : cases) {
    runTables().Lv_CavStepRecord.at(1, kSysClass).nightCoolMark = 1;
    Gains(k.gDay, k.gNight);
    Run();
    EXPECT_FLOAT_EQ(Slot(1), k.day) << k.gDay;
    EXPECT_FLOAT_EQ(Slot(2), k.night) << k.gDay;
    EXPECT_FLOAT_EQ(Slot(0), std::max(k.day, k.night)) << k.gDay;
    EXPECT_FLOAT_EQ(Slot(-1), std::min(k.day, k.night)) << k.gDay;
    EXPECT_EQ(Trace(170), k.traceDay) << k.gDay;
    EXPECT_EQ(Trace(171), k.traceNight) << k.gDay;
    EXPECT_EQ(Trace(172), k.traceOrder) << k.gDay;
    EXPECT_EQ(runTables().Lv_CavStepRecord.at(1, kSysClass).nightCoolMark, 0) << k.gDay;
    // No gains rise, no base: the balance temperatures are the held temperatures.
    EXPECT_FLOAT_EQ(balanceTables().Lv_BalansTemp.at(1, 1, kSysClass), k.day) << k.gDay;
    EXPECT_FLOAT_EQ(balanceTables().Lv_BalansTemp.at(1, 2, kSysClass), k.night) << k.gDay;
  }
  // The hours are not this choice's to write.
  EXPECT_EQ(PartHours(1, 1), 99.0f);
  EXPECT_EQ(runTables().Lv_ClassLimitHours.at(2, kSysClass), 99.0f);
}

TEST_F(ClassSystemTemps, TheNightGoesFirstWhenItDrivesTheCycle) {
  struct Case {
    Single gDay, gNight;  // V = 10 + g/2
    int order;            // 1 as is, 2 swapped
  };
  const Case cases[] = {
      {18.0f, 18.0f, 1},    // both 19, equal balance temperatures
      {18.0f, 18.02f, 2},   // night balance 19.01: 0.01 K warmer
      {18.0f, 18.018f, 1},  // 19.009: not enough
      {18.0f, 26.0f, 2},    // only the night above the set point (23)
      {26.0f, 18.0f, 1},    // only the day above it
      {26.0f, 28.0f, 2},    // both above, the night warmer (23, 24)
      {28.0f, 26.0f, 1},
      {26.0f, 26.0f, 1},
  };
  for (const Case& k : cases) {
    Gains(k.gDay, k.gNight);
    Run();
    EXPECT_EQ(Trace(178), k.order) << k.gDay << " " << k.gNight;
  }
}

TEST_F(ClassSystemTemps, AChosenStorageIsNeverLighterThanTheLightestChoice) {
  struct Case {
    Integer select;
    Single store, expected;
  };
  const Case cases[] = {
      {0, 50000.0f, 100000.0f},
      {2, 99999.0f, 100000.0f},
      {0, 150000.0f, 150000.0f},
      {3, 50000.0f, 50000.0f},  // typed as a value: used as it stands
  };
  Gains(18.0f, 18.0f);
  for (const Case& k : cases) {
    Store(k.select, k.store);
    Run();
    EXPECT_EQ(Lv().Lv_MaxStoreEffekt, k.expected) << k.select << " " << k.store;
  }
}

TEST_F(ClassSystemTemps, VeryHeavyStorageKeepsTheHourWeightedMeanAllDay) {
  struct Case {
    const char* what;
    Single gDay, gNight;
    Single minDay;
    Single expected;
  };
  const Case cases[] = {
      // (10 x 20 + 14 x 17) / 24 = 18.25
      {"mean between", 20.0f, 14.0f, 18.0f, 18.25f},
      // (10 x 30 + 14 x 25) / 24 = 27.08 above 22: the day's V, 30
      {"above the set point", 40.0f, 30.0f, 18.0f, 30.0f},
      // night first (25, 30): (10 x 25 + 14 x 30) / 24 = 27.92 above 22: the day's V, 25
      {"night first", 30.0f, 40.0f, 18.0f, 25.0f},
      // 14 all day, raised to the day's minimum 19
      {"raised to the minimum", 8.0f, 8.0f, 19.0f, 19.0f},
  };
  Store(3, 3.0e7f);
  for (const Case& k : cases) {
    Minimum(k.minDay, 17.0f);
    Gains(k.gDay, k.gNight);
    Run();
    EXPECT_FLOAT_EQ(Slot(1), k.expected) << k.what;
    EXPECT_FLOAT_EQ(Slot(2), k.expected) << k.what;
    EXPECT_FLOAT_EQ(Slot(0), k.minDay) << k.what;
    EXPECT_FLOAT_EQ(Slot(-1), k.minDay) << k.what;
    EXPECT_EQ(Trace(181), 1) << k.what;
    // The hours stay in day-part order, also after the swap.
    EXPECT_EQ(PartHours(1, 1), 10.0f) << k.what;
    EXPECT_EQ(PartHours(2, 1), 14.0f) << k.what;
    EXPECT_EQ(PartHours(1, 2), 0.0f) << k.what;
  }
  EXPECT_EQ(Trace(178), 1);
}

TEST_F(ClassSystemTemps, WithoutStorageEachPartOfTheDayStandsAlone) {
  Store(3, 0.5f);
  Gains(18.0f, 14.0f);  // V 19 and 17
  // A set point above 0: each part of the day at its minimum, not at its free temperature.
  Minimum(18.0f, 16.0f);
  Run();
  EXPECT_FLOAT_EQ(Slot(1), 18.0f);
  EXPECT_FLOAT_EQ(Slot(2), 16.0f);
  EXPECT_FLOAT_EQ(Slot(0), 18.0f);
  EXPECT_FLOAT_EQ(Slot(-1), 18.0f);
  EXPECT_EQ(Trace(181), 2);
  EXPECT_EQ(Trace(187), 1);
  EXPECT_EQ(Trace(191), 1);
  // A set point at 0: the temperature with ventilation, raised to the set point and the minimum.
  Minimum(-5.0f, -5.0f);
  Run(10.0, 0.0f);
  EXPECT_FLOAT_EQ(Slot(1), 19.0f);
  EXPECT_FLOAT_EQ(Slot(2), 17.0f);
  EXPECT_EQ(Trace(185), 1);
  EXPECT_EQ(Trace(189), 1);
}

TEST_F(ClassSystemTemps, TheDailyCycleRunsBetweenTheTwoRegimes) {
  // F = V = B = 19 in both parts, under the set point: the cool cycle stays at 19 (state 4).
  Gains(18.0f, 18.0f);
  Run();
  EXPECT_EQ(Trace(181), 3);
  EXPECT_EQ(Slot(-2), 4.0f);
  EXPECT_FLOAT_EQ(Slot(1), 19.0f);
  EXPECT_FLOAT_EQ(Slot(2), 19.0f);
  EXPECT_FLOAT_EQ(Slot(0), 19.0f);
  EXPECT_FLOAT_EQ(Slot(-1), 19.0f);
  // Curves: start, end of the first period, day, night.
  const RunTables& rt = runTables();
  for (int column = 7; column <= 10; ++column) EXPECT_FLOAT_EQ(rt.ClassCurveTable.at(kSysClass, column), 19.0f) << column;
  EXPECT_EQ(rt.ClassCurveCaptions.at(7), Text(456));
  EXPECT_EQ(rt.ClassCurveCaptions.at(8), Text(451));
  EXPECT_EQ(rt.ClassCurveCaptions.at(9), Text(457));
  EXPECT_EQ(rt.ClassCurveCaptions.at(10), Text(458));
}

TEST_F(ClassSystemTemps, RepeatedClassesAllocateNothing) {
  // A warm VAV class through the daily cycle, with its captions and step records: supply air at
  // 20 degC, full flow 1 l/(s m2): V = (121.56 x 20 + 2000 + 3200) / 321.56 = 23.7 by day.
  System(2);
  runTables().Lv_SupplyAirTemp.at(1, 1, kSysClass) = runTables().Lv_SupplyAirTemp.at(1, 2, kSysClass) = 20.0f;
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 1.0f;
  Bv().Bv_NightFan.at(1) = 1;
  Bv().Bv_HygienFlow.at(1, 1) = Bv().Bv_HygienFlow.at(1, 2) = 0.2f;
  Gains(32.0f, 34.0f);
  Run();
  EXPECT_EQ(Trace(181), 3);
  EXPECT_GE(Slot(-2), 6.0f);
  test::AllocationCount allocations;
  for (int n = 0; n < 10; ++n) Run(12.0);
  EXPECT_EQ(allocations.Count(), 0u);
}

// A class repeated with the limits kept over its repeats reaches what it reaches calculated
// afresh when the storage, the storing area or (the CAV with its fans off at night) the loss
// factors change between the repeats: the rates of its course follow them.
TEST_F(ClassSystemTemps, ARepeatTakesTheRatesOfWhatChangedSinceTheLastRepeat) {
  struct Case {
    const char* name;
    Integer system, nightFan;
    void (*change)();
  };
  const Case cases[] = {
      {"storage", 2, 1, [] { Lv().Lv_MaxStoreEffekt = 2.0e6f; }},
      {"storing area", 2, 1, [] { runTables().Bv_StorageArea = 40.0f; }},
      {"loss factors, fans off", 1, 0,
       [] {
         balanceTables().Lv_ClassLossFactor.at(0, kSysClass) = 0.5f;
         balanceTables().Lv_ClassLossFactor.at(1, kSysClass) = 0.25f;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    System(k.system);
    RunTables& rt = runTables();
    rt.Lv_SupplyAirTemp.at(1, 1, kSysClass) = rt.Lv_SupplyAirTemp.at(1, 2, kSysClass) = 20.0f;
    Bv().Bv_SupplyAirFlow_Dim.at(1) = 1.0f;
    Bv().Bv_NightFan.at(1) = k.nightFan;
    Bv().Bv_HygienFlow.at(1, 1) = Bv().Bv_HygienFlow.at(1, 2) = 0.2f;
    balanceTables().Lv_ClassLossFactor.at(0, kSysClass) = balanceTables().Lv_ClassLossFactor.at(1, kSysClass) = 2.0f;
    Store(3, 3.0e5f);
    Gains(32.0f, 34.0f);
    ClassFlowLimitStore kept;
    CalcClassSystemTemps(kSysSetPoint, kSysClass, 12.0f, kept);
    const Single before = Slot(2);
    k.change();
    CalcClassSystemTemps(kSysSetPoint, kSysClass, 12.0f, kept);
    Single repeated[5];
    for (int slot = -2; slot <= 2; ++slot) repeated[slot + 2] = Slot(slot);
    ClassFlowLimitStore fresh;
    CalcClassSystemTemps(kSysSetPoint, kSysClass, 12.0f, fresh);
    for (int slot = -2; slot <= 2; ++slot) EXPECT_EQ(repeated[slot + 2], Slot(slot)) << slot;
    EXPECT_NE(Slot(2), before);  // the change moves the night
    TearDown();
  }
}

TEST_F(ClassSystemTemps, DayAndNightWithinFiveThousandthsComeOutEqual) {
  struct Case {
    Single gNight;
    Single night;
  };
  // Day F 20. Night F 20.004 becomes 20; 20.006 stays.
  const Case cases[] = {{20.008f, 20.0f}, {20.012f, 20.006f}};
  System(0);
  for (const Case& k : cases) {
    Gains(20.0f, k.gNight);
    runTables().CalcTrace.at(kSysClass, 223) = 0;
    Run();
    EXPECT_FLOAT_EQ(Slot(1), 20.0f) << k.gNight;
    EXPECT_NEAR(Slot(2), k.night, 1e-5) << k.gNight;
    EXPECT_EQ(Trace(223), k.night == 20.0f ? 1 : 0) << k.gNight;
  }
}

TEST_F(ClassSystemTemps, WindowAiringMixesTheDaysOutdoorAirAfterTheBalance) {
  struct Case {
    double tMean;
    Single day;
  };
  const Case cases[] = {
      {10.0, 20.0f},  // at 10 degC nothing changes
      {10.1, 16.0f},  // band 0, 50 %: 0.5 x 12 + 0.5 x 20
      {15.0, 16.0f},
      {15.1, 18.0f},  // band 1, 25 %: 0.25 x 12 + 0.75 x 20
      {20.1, 12.0f},  // band 2, 100 %
  };
  System(0);
  Gains(20.0f, 18.0f);  // day 20, night 19
  runTables().Kv_DayPartTemp.at(1, kSysClass) = 12.0f;
  Lv().Lv_extrem(1, 1, 0) = 50.0f;
  Lv().Lv_extrem(1, 1, 1) = 25.0f;
  Lv().Lv_extrem(1, 1, 2) = 100.0f;
  Lv().Lv_extrem(1, 0, 0) = Lv().Lv_extrem(1, 0, 1) = Lv().Lv_extrem(1, 0, 2) = 70.0f;  // not this table's row
  for (const Case& k : cases) {
    Run(k.tMean);
    EXPECT_FLOAT_EQ(Slot(1), k.day) << k.tMean;
    EXPECT_FLOAT_EQ(Slot(2), 19.0f) << k.tMean;
    EXPECT_FLOAT_EQ(balanceTables().Lv_ClassBalanceTemp.at(1, 1, kSysClass), 20.0f) << k.tMean;
    EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(kSysClass, 9), 20.0f) << k.tMean;
  }
}

TEST_F(ClassSystemTemps, TheCavNightFanOffUnderNightCoolingFallsToTheFloor) {
  // CAV at 100 l/(s m2) day and night (forced night cooling runs the full flow), supply air and
  // outdoors at 10 degC, no gains: V = 10 by day and night. Very heavy storage (3e7): the day
  // holds its minimum 21, the cycle starts and ends there. The night floor is the night-cooling
  // minimum 18, not the class's 15.
  // Full-flow rate: (100 x 100 x 1.2156 / 100 + 2.5) / (3e7 x 0.1 / 3600) = 124.06 / 833.333
  //   = 0.1488720 /h; from 21 toward 10 the floor 18 is reached after ln(11/8) / 0.148872
  //   = 0.3184537 / 0.148872 = 2.139105 h.
  CavNightCooling(18.0f, 10.0f);
  Minimum(21.0f, 15.0f);
  Run();
  RunTables& rt = runTables();
  EXPECT_EQ(Trace(178), 1);
  EXPECT_FLOAT_EQ(Slot(1), 21.0f);
  EXPECT_NEAR(rt.Lv_ClassLimitHours.at(2, kSysClass), 2.139105, 1e-5);
  EXPECT_NEAR(PartHours(2, 1), 2.139105, 1e-5);
  EXPECT_EQ(PartHours(1, 1), 10.0f);
  const CavStepRecord& record = rt.Lv_CavStepRecord.at(3, kSysClass);
  EXPECT_EQ(record.state, 125);
  EXPECT_EQ(record.start, 10.0f);  // the night's hour 0
  EXPECT_NEAR(record.duration, 2.139105, 1e-5);
  EXPECT_EQ(record.course[1], -1.0f);
  EXPECT_EQ(record.course[2], 21.0f);
  EXPECT_EQ(record.course[4], 18.0f);
  EXPECT_EQ(rt.Lv_CavStepRecord.at(1, kSysClass).nightCoolMark, 1);

  // Warm supply air at night (30 degC): the night stays above its floor the whole night.
  rt.Lv_SupplyAirTemp.at(1, 2, kSysClass) = 30.0f;
  Run();
  EXPECT_EQ(rt.Lv_ClassLimitHours.at(2, kSysClass), 14.0f);

  // With the fans running at night the step does not apply.
  rt.Lv_ClassLimitHours.at(2, kSysClass) = 99.0f;
  rt.Lv_SupplyAirTemp.at(1, 2, kSysClass) = 10.0f;
  Bv().Bv_NightFan.at(1) = 1;
  Run();
  EXPECT_EQ(rt.Lv_ClassLimitHours.at(2, kSysClass), 99.0f);
}

TEST_F(ClassSystemTemps, WithTheNightFirstTheNightFanStepTakesTheNightsValues) {
  // As above, but the day's supply air at 19 degC: V by day (12156 x 19 + 2000) / 12356 = 18.85
  // above its minimum 18; the night's V 10 under its floor 20 (night-cooling minimum). Balance
  // temperatures 18.85 and 20: the night goes first. The day's values would give the whole
  // night; the night's give a course that begins at the cycle's start, the day's minimum 18,
  // below the floor: at the floor from the start, 0 hours (not the negative time of the course).
  CavNightCooling(20.0f, 19.0f);
  Run();
  RunTables& rt = runTables();
  EXPECT_EQ(Trace(178), 2);
  EXPECT_EQ(rt.Lv_ClassLimitHours.at(2, kSysClass), 0.0f);
  EXPECT_EQ(PartHours(2, 1), 0.0f);
  EXPECT_EQ(PartHours(1, 1), 10.0f);
  EXPECT_EQ(rt.Lv_CavStepRecord.at(3, kSysClass).state, 125);
  EXPECT_EQ(rt.Lv_CavStepRecord.at(3, kSysClass).duration, 0.0f);
}

// A lowest permitted temperature above the set point holds the room at the minimum, and the heat
// the class books is the heat that holds it there: its balance temperature (no gains rise here)
// is the minimum, 23, not the set point 22. Gains of 6 W/m2 leave the room free at 10 + 6/2 = 13.
TEST_F(ClassSystemTemps, AMinimumAboveTheSetPointHoldsTheBalanceAtTheMinimum) {
  Minimum(23.0f, 23.0f);
  Gains(6.0f, 6.0f);
  for (Integer system : {0, 1, 2, 3, 4}) {
    System(system);
    Run();
    for (Integer dp = 1; dp <= 2; ++dp) {
      EXPECT_FLOAT_EQ(Slot(dp), 23.0f) << system << " " << dp;
      EXPECT_FLOAT_EQ(balanceTables().Lv_BalansTemp.at(1, dp, kSysClass), 23.0f) << system << " " << dp;
    }
  }
}

TEST_F(ClassSystemTemps, AChoiceBeyondTheDialogsIsVentilationAlone) {
  // Choice 6 is prepared as exhaust air: F = V, here through the daily mean of a very heavy
  // storage, (10 x 20 + 14 x 17) / 24 = 18.25.
  System(6);
  Store(3, 3.0e7f);
  Gains(20.0f, 14.0f);
  Run();
  EXPECT_EQ(Trace(173), 1);
  EXPECT_FLOAT_EQ(Slot(1), 18.25f);
  EXPECT_FLOAT_EQ(Slot(2), 18.25f);
}

TEST_F(ClassSystemTemps, AnErrorEndsTheClassWithItsBoxAndKeepsWhatWasWritten) {
  // No heat-storing area: the rates divide by zero once the hours and the order are written.
  Gains(18.0f, 18.0f);
  Bv().Bv_HygienFlow.at(1, 1) = Bv().Bv_HygienFlow.at(1, 2) = 1.0f;
  runTables().Bv_StorageArea = 0.0f;
  runTables().Lv_ClassIndoorTemp.at(1, 1, kSysClass) = 55.0f;
  ScriptedMessageBoxes boxes;
  Run();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, Text(449) + "\nDivision by zero");
  EXPECT_EQ(boxes.Records()[0].title, Text(450));
  EXPECT_EQ(boxes.Records()[0].buttons, vbQuestion);
  EXPECT_EQ(PartHours(1, 1), 10.0f);
  EXPECT_EQ(Trace(178), 1);
  EXPECT_EQ(Slot(1), 55.0f);
}

TEST_F(ClassSystemTemps, AFailedCourseStopsTheRunAfterItsOwnWarning) {
  // A nonsense CAV flow of -300000 l/(s m2) gives the night course a rate of about -438 /h, whose
  // exponential overflows: the course warns and the run ends, with no second box.
  CavNightCooling(18.0f, 10.0f);
  Bv().Bv_SupplyAirFlow_Dim.at(1) = -300000.0f;
  Minimum(21.0f, 15.0f);
  ScriptedMessageBoxes boxes;
  EXPECT_THROW(Run(), CalculationAbandoned);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, Text(1328));
}

class CavBalance : public ClassSystemTemps {
 protected:
  // The terms as the class's calculation books them: the current user day, the base's share of
  // the project's floor.
  static void Terms(Integer c, Single tDay, Single tNight, double pDay, double pNight) {
    CavBalanceTerms(runTables(), balanceTables(), runTables().USERDAY_I, CavBaseShare(Bv()), c, tDay, tNight, pDay,
                    pNight);
  }
};

TEST_F(CavBalance, TheBaseTakesItsShareOfTheGainsRise) {
  // Loss factor 2 W/(m2 K) by day (reciprocal 0.5), gains rise 3 K, total gains 5 W/m2, beyond
  // the base 10 degC, T = 20.
  BalanceTables& bt = balanceTables();
  bt.Lv_ClassLossFactor.at(0, kSysClass) = 2.0f;
  bt.Lv_ClassLossRecip.at(0, kSysClass) = 0.5f;
  bt.Lv_GainRise.at(1, 1, kSysClass) = 3.0f;
  bt.Lv_PowerSet.at(1, 0, 1, kSysClass) = 5.0f;
  runTables().Kv_BaseZoneTemp(0, 1, kSysClass) = 10.0f;
  struct Case {
    const char* what;
    Single baseArea;
    double p;
    Single balance, balanceAtT, load;
  };
  const Case cases[] = {
      // No base: A = 3; 19 - 3 = 16, 20 - 3 = 17; load (16 - 10) x 2 + 5 = 17.
      {"no base", 0.0f, 19.0, 16.0f, 17.0f, 17.0f},
      // 50 m2 at U 0.4: G = 0.4 x 50 / 100 x 0.5 = 0.1; A = 3 - 0.1 x (20 - 10) = 2;
      // 19 - 2 = 17, 20 - 2 = 18; load (17 - 10) x 2 + 5 = 19.
      {"base", 50.0f, 19.0, 17.0f, 18.0f, 19.0f},
      // A balance at the outdoor temperature: the load is the gains.
      {"balance outdoors", 50.0f, 12.0, 10.0f, 18.0f, 5.0f},
  };
  Bv().Bv_Base.at(2) = 0.4f;
  for (const Case& k : cases) {
    Bv().Bv_Base.at(0) = k.baseArea;
    Terms(kSysClass, 20.0f, 15.0f, k.p, 14.0);
    EXPECT_FLOAT_EQ(bt.Lv_BalansTemp.at(1, 1, kSysClass), k.balance) << k.what;
    EXPECT_FLOAT_EQ(bt.Lv_ClassBalanceTemp.at(1, 1, kSysClass), k.balanceAtT) << k.what;
    EXPECT_FLOAT_EQ(bt.Lv_ClassBalanceAux.at(0, kSysClass), k.balance) << k.what;
    EXPECT_FLOAT_EQ(bt.Lv_ClassBalanceLoad.at(1, 1, kSysClass), k.load) << k.what;
  }
  // The night has its own terms: nothing set but T 15 and P 14, no gains rise, recip 0.
  EXPECT_FLOAT_EQ(bt.Lv_BalansTemp.at(1, 2, kSysClass), 14.0f);
  EXPECT_FLOAT_EQ(bt.Lv_ClassBalanceTemp.at(1, 2, kSysClass), 15.0f);
  EXPECT_FLOAT_EQ(bt.Lv_ClassBalanceAux.at(1, kSysClass), 14.0f);
}

TEST_F(CavBalance, BadInputRaisesForTheCallersHandler) {
  Bv().Bv_Base.at(0) = 50.0f;
  Bv().Bv_Base.at(2) = 0.4f;
  EXPECT_EQ(test::ErrorNumberOf([] { Terms(101, 20.0f, 20.0f, 20.0, 20.0); }), 9);
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { CavBaseShare(Bv()); }), 11);
}

}  // namespace
}  // namespace qn7
