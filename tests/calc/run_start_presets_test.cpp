/*
 * Checks how a run's tables are filled before the calculation: temperature limits and start
 * temperatures per class, preset class tables, heat recovery, monthly factors and a cleared
 * result. The tests write input or leftover values into the shared state, call a function and read
 * that state back, so the order of calls matters. Limits must be in the input before
 * ResetClassTempLimits copies them to the run tables, and CarryOverClassTemps then adjusts those
 * copies. Class c stands for c / 2 degC; day part 1 is the day and 2 the night.
 */
#include "calc/run_start_presets.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class RunStartPresets : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    LvInput& lv = Lv();
    // user day 1: day 20..26 (set point 22), night 10..24 (set point 18); user day 2 equal
    // minima and no highest temperature
    lv.Lv_MinTillatenTemp.at(1, 1) = 20;
    lv.Lv_MinTillatenTemp.at(1, 2) = 10;
    lv.Lv_MaxTillatenTemp.at(1, 1) = 26;
    lv.Lv_MaxTillatenTemp.at(1, 2) = 24;
    lv.Lv_BörTemp.at(1, 1) = 22;
    lv.Lv_BörTemp.at(1, 2) = 18;
    lv.Lv_MinTillatenTemp.at(2, 1) = lv.Lv_MinTillatenTemp.at(2, 2) = 18;
    lv.Lv_MaxTillatenTemp.at(2, 1) = lv.Lv_MaxTillatenTemp.at(2, 2) = 900;
    lv.Lv_BörTemp.at(2, 1) = lv.Lv_BörTemp.at(2, 2) = 21;
    // These bounds confine the changes to the minima: class 11, just outside, keeps its night
    // minimum in the carry-over. The reset and the start temperatures reach classes beyond them.
    balanceTables().Kv_LowestUsedClass.at(0) = -10;
    balanceTables().Kv_HighestUsedClass.at(0) = 10;
  }
  float nightMin(int u, int c) { return runTables().Lv_InDoorTemp_Min.at(u, c, 2); }
  float dayMin(int u, int c) { return runTables().Lv_InDoorTemp_Min.at(u, c, 1); }
};

TEST_F(RunStartPresets, ResetCopiesTheLimitsAndStartsWarmClassesAtTheSetPoint) {
  ResetClassTempLimits();
  RunTables& run = runTables();
  for (int c : {-100, 0, 100}) {
    EXPECT_EQ(run.Lv_InDoorTemp_Min.at(1, c, 1), 20.0f);
    EXPECT_EQ(run.Lv_InDoorTemp_Min.at(1, c, 2), 10.0f);
    EXPECT_EQ(run.Lv_InDoorTemp_Max.at(1, c, 2), 24.0f);
    EXPECT_EQ(run.Lv_InDoorTemp_Set.at(1, c, 1), 22.0f);
    EXPECT_EQ(run.Lv_InDoorTemp_Max.at(2, c, 1), 900.0f);
  }
  struct Case {
    int u, c, p;
    float start;
  };
  // Class 10 is the first warm one: by day, user day 1 starts class 9 at the lowest 20 and class
  // 10 at the set point 22. User day 2 starts class 10 at 18 and not at its set point 21, because
  // a highest temperature of 900 counts as none.
  const Case cases[] = {
      {1, -100, 1, 20}, {1, 9, 1, 20}, {1, 10, 1, 22}, {1, 100, 2, 18}, {1, 9, 2, 10},
      {2, 10, 1, 18},  // no highest temperature: warm classes start at the lowest too
      {2, 100, 2, 18},
  };
  for (const Case& k : cases) EXPECT_EQ(run.Lv_ClassStartTemp(k.u, k.c, k.p), k.start) << k.u << k.c << k.p;
}

TEST_F(RunStartPresets, CarryOverKeepsTheMinimaWithinTheStorageSizesDifference) {
  // day 20 and night 10 are 10 K apart; the night minimum is raised to within the difference
  struct Case {
    float storage, night;
  };
  // The allowed difference grows in steps with the storage size. Below 300000 it is 4 K (20 - 4 =
  // 16), and up to and including 1250000 it is 7 K (20 - 7 = 13). Above that it is 12 K, more than
  // the 10 K between day and night, so the night keeps 10.
  const Case cases[] = {{299999, 16}, {300000, 13}, {1250000, 13}, {1250001, 10}};
  for (const Case& k : cases) {
    // The carry-over changes the limits in place, so without a new reset the second case would
    // start from the first one's 16 instead of 10.
    ResetClassTempLimits();
    Lv().Lv_MaxStoreEffekt = k.storage;
    CarryOverClassTemps();
    EXPECT_EQ(nightMin(1, 0), k.night) << k.storage;
    EXPECT_EQ(dayMin(1, 0), 20.0f) << k.storage;
    EXPECT_EQ(nightMin(1, 11), 10.0f) << "classes out of use stay";
  }
}

TEST_F(RunStartPresets, CarryOverRaisesTheNightMinimumByItsBalanceExcessUpToTheDaysLowest) {
  // With 12 K allowed, the 10 K between the minima already pass the storage rule, so only the
  // balance temperature moves the nights here.
  Lv().Lv_MaxStoreEffekt = 2e6f;  // 12 K allowed
  ResetClassTempLimits();
  BalanceTables& b = balanceTables();
  b.Lv_BalansTemp.at(1, 2, 2) = 4;   // class 2 is 1 degC: 3 K above, night 10 -> 13
  b.Lv_BalansTemp.at(1, 2, 4) = 30;  // 28 K above: capped at the day's lowest 20
  b.Lv_BalansTemp.at(1, 2, 6) = 2;   // 1 K below: nothing
  b.Lv_BalansTemp.at(2, 2, 2) = 40;  // the other user day's balance is not read
  CarryOverClassTemps();
  // User day 2's balance of 40 for this class would be 39 K above and end at the cap of 20, so 13
  // shows that user day 1 reads its own.
  EXPECT_EQ(nightMin(1, 2), 13.0f);
  EXPECT_EQ(nightMin(1, 4), 20.0f);
  EXPECT_EQ(nightMin(1, 6), 10.0f);
  EXPECT_EQ(nightMin(2, 2), 18.0f);  // equal minima: user day 2 keeps its limits
}

TEST_F(RunStartPresets, CarryOverLowersTheDayMinimumWhenTheNightIsTheWarmer) {
  Lv().Lv_MinTillatenTemp.at(2, 2) = 30;  // night 30 over day 18: 12 K, 4 allowed
  ResetClassTempLimits();
  CarryOverClassTemps();
  // The colder day part is the one that moves: the day goes from 18 to 30 - 4 = 26, and the night
  // keeps its 30.
  EXPECT_EQ(dayMin(2, 0), 26.0f);
  EXPECT_EQ(nightMin(2, 0), 30.0f);
}

TEST_F(RunStartPresets, CarryOverStartsFromTheClassTemperaturesAndAResetUndoesIt) {
  ResetClassTempLimits();
  RunTables& run = runTables();
  // The index order differs between the two tables: indoor temperatures take user day, day part,
  // class, while start temperatures take user day, class, day part.
  run.Lv_ClassIndoorTemp.at(2, 1, 5) = 23.5f;
  run.Lv_ClassIndoorTemp.at(2, 2, 5) = 19.5f;
  run.Lv_ClassIndoorTemp.at(1, 2, -50) = 12.5f;
  CarryOverClassTemps();
  EXPECT_EQ(run.Lv_ClassStartTemp(2, 5, 1), 23.5f);
  EXPECT_EQ(run.Lv_ClassStartTemp(2, 5, 2), 19.5f);
  // Class -50 is outside the used range -10 to 10, yet its start temperature is taken over.
  EXPECT_EQ(run.Lv_ClassStartTemp(1, -50, 2), 12.5f);
  EXPECT_EQ(nightMin(1, 0), 16.0f);
  // A run that starts again from the same input starts from the same limits.
  ResetClassTempLimits();
  // Getting 10 back shows that the carry-over changed only the run's copy of this minimum and left
  // the input as it was.
  EXPECT_EQ(nightMin(1, 0), 10.0f);
  EXPECT_EQ(run.Lv_ClassStartTemp(2, 5, 1), 18.0f);
  EXPECT_EQ(run.Lv_ClassStartTemp(1, -50, 2), 10.0f);
}

TEST_F(RunStartPresets, PresetGivesTheCurrentUserDaysClassTablesTheirStartValues) {
  RunTables& run = runTables();
  BalanceTables& b = balanceTables();
  // The preset works on the user day set here; the indoor temperature of user day 1 must survive
  // it.
  run.USERDAY_I = 2;
  for (int c : {-100, 100}) {
    // Leftovers that must go differ from their presets, so a skipped table shows at both ends of
    // the class range. Those that must stay show a preset that reaches too far.
    run.Lv_ClassFlow.at(2, c) = 3;
    run.Lv_ClassLimitHours.at(1, c) = 4;
    run.Lv_CavStepRecord.at(4, c).state = 7;
    run.Lv_CavStepRecord.at(5, c).state = 7;
    run.Lv_FlowCase.at(c) = 6;
    run.Lv_LowIndoorTemp.at(2, -2, c) = 5;
    run.Lv_SupplyAirTemp.at(2, 2, c) = 5;
    run.Lv_SupplyAirTemp.at(2, -1, c) = 5;
    run.Lv_ClassIndoorTemp.at(2, -1, c) = 5;
    run.Lv_ClassIndoorTemp.at(2, -2, c) = 5;
    run.Lv_ClassIndoorTemp.at(1, 1, c) = 5;
    b.Lv_BalansTemp.at(2, 1, c) = 5;
    b.Lv_SupplyAirFlow.at(2, 2, c) = 5;
    b.Lv_ClassLossFactor.at(1, c) = 5;
  }
  run.Lv_NightCoolLowestTemp = 4;
  PresetClassTables();
  for (int c : {-100, 100}) {
    EXPECT_EQ(run.Lv_ClassFlow.at(2, c), 0.0f);
    EXPECT_EQ(run.Lv_ClassLimitHours.at(1, c), 10.0f);
    // Slots 1 and 2 are both preset although only user day 2 is current, so this index is not the
    // user day. The two values add up to 24.
    EXPECT_EQ(run.Lv_ClassLimitHours.at(2, c), 14.0f);
    EXPECT_EQ(run.Lv_CavStepRecord.at(4, c).state, 0);
    // Step record 4 is cleared while record 5 keeps its state, which marks where the clearing
    // stops.
    EXPECT_EQ(run.Lv_CavStepRecord.at(5, c).state, 7);
    EXPECT_EQ(run.Lv_FlowCase.at(c), 0);
    EXPECT_EQ(run.Lv_LowIndoorTemp.at(2, -2, c), 0.0f);
    EXPECT_EQ(run.Lv_SupplyAirTemp.at(2, 2, c), 16.0f);
    EXPECT_EQ(run.Lv_SupplyAirTemp.at(2, -1, c), 5.0f);
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, -1, c), 20.0f);
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, -2, c), 5.0f);  // the state code is not a temperature
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(1, 1, c), 5.0f);
    EXPECT_EQ(b.Lv_BalansTemp.at(2, 1, c), 0.0f);
    EXPECT_EQ(b.Lv_SupplyAirFlow.at(2, 2, c), 0.0f);
    EXPECT_EQ(b.Lv_ClassLossFactor.at(1, c), 0.0f);
  }
  EXPECT_EQ(run.Lv_NightCoolLowestTemp, 9999.0f);
}

TEST_F(RunStartPresets, HeatRecoveryPerClassIsNominalOrInterpolatedBetweenTheAdvancedPoints) {
  BvInput& bv = Bv();
  bv.Bv_Verkningsgrad.at(1) = 72.5f;  // rounds to the even 72
  bv.Bv_Verkningsgrad.at(2) = 60;
  // In the table filled below, the second index picks the point, 0 or 1, and the third the
  // quantity: 1 for the class, 2 for the efficiency.
  bv.Bv_VerkningsgradVariUse.at(2, 2) = 1;
  // classes -10 .. 10 run from 50 to 80 per cent
  bv.Bv_VerkningsgradVariabel(2, 0, 1) = -10;
  bv.Bv_VerkningsgradVariabel(2, 1, 1) = 10;
  bv.Bv_VerkningsgradVariabel(2, 0, 2) = 50;
  bv.Bv_VerkningsgradVariabel(2, 1, 2) = 80;
  SetClassHeatRecoveryEfficiency();
  const RunTables& run = runTables();
  EXPECT_EQ(run.Lv_HxEfficiency.at(1, -100), 72);
  EXPECT_EQ(run.Lv_HxEfficiency.at(1, 100), 72);
  struct Case {
    int c;
    Integer e;
  };
  // Between the points the efficiency is linear, so class 0 gets 50 + 30 x 10 / 20 = 65. Outside
  // them it is held at the nearer point's value and not extrapolated.
  for (const Case& k : {Case{-100, 50}, Case{-10, 50}, Case{0, 65}, Case{6, 74}, Case{10, 80}, Case{100, 80}})
    EXPECT_EQ(run.Lv_HxEfficiency.at(2, k.c), k.e) << k.c;  // class 6: 50 + 30 x 16 / 20 = 74
  // The call also writes to the input: the nominal 60 of user day 2 becomes 80. That is why the
  // second call below gives 80 everywhere and not 60.
  EXPECT_EQ(bv.Bv_Verkningsgrad.at(2), 80.0f);
  EXPECT_EQ(bv.Bv_Verkningsgrad.at(1), 72.5f);

  bv.Bv_VerkningsgradFull.at(2) = 1;  // always at full: the nominal value everywhere
  SetClassHeatRecoveryEfficiency();
  EXPECT_EQ(run.Lv_HxEfficiency.at(2, -100), 80);
}

TEST_F(RunStartPresets, SeasonFactorsAreCappedMonthlyFactorsWithTheirYearlyMean) {
  auto& s = MonthDistrub().MonthDistrub_Factors;
  for (int m = 1; m <= 12; ++m) {
    // Column 0 is shared by the other six: a factor is 1 - column 0 + its own column, at most 1.
    // All ones therefore give 1 everywhere, and only the months changed below differ.
    s.at(0, m) = 1.0f;
    for (int i = 1; i <= 6; ++i) s.at(i, m) = 1.0f;
  }
  s.at(1, 1) = 0.5f;   // January: 1 - 1 + 0.5
  s.at(3, 7) = 1.75f;  // above the whole: capped at 1
  s.at(0, 2) = 0.25f;  // February: 1 - 0.25 + 1 capped at 1 in every column
  s.at(2, 2) = 0.0f;   // 1 - 0.25 + 0 = 0.75
  CalcSeasonFactors();
  const MonthFactorTable& f = runTables().MonthFactors;
  EXPECT_EQ(f.at(1, 1), 0.5f);
  EXPECT_EQ(f.at(3, 7), 1.0f);
  EXPECT_EQ(f.at(4, 2), 1.0f);
  EXPECT_EQ(f.at(2, 2), 0.75f);
  // Month 0 holds the yearly mean, here eleven months of 1 and one of 0.5.
  EXPECT_NEAR(f.at(1, 0), 11.5f / 12, 1e-6);
  EXPECT_NEAR(f.at(2, 0), 11.75f / 12, 1e-6);
  // The cap comes before the mean: with February left at 1.75 this would be 12.75 / 12 = 1.0625.
  EXPECT_EQ(f.at(6, 0), 1.0f);
}

TEST_F(RunStartPresets, ZeroingTheSummedResultClearsItsEnergyPartsOnly) {
  ResultatClass& r = YearResult();
  for (int p = 0; p <= 2; ++p) {
    r.TotalHeat().SetEne(p, 5);
    r.TotalHeat().SetEff(p, 5);
    r.TotalHeat().SetMaxEff(p, 5);
    r.TotalHeat().SetKostEne(p, 5);
    r.TotalHeat().SetKostEff(p, 5);
    r.CoolMachWaterFree().SetEne(p, 5);
    // The solar part is filled as a control: it must keep its 5 when the others are cleared.
    r.SolarPart().SetEne(p, 5);
  }
  ZeroSummedResult();
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(r.TotalHeat().Ene(p), 0.0f);
    EXPECT_EQ(r.TotalHeat().Eff(p), 0.0f);
    EXPECT_EQ(r.TotalHeat().MaxEff(p), 0.0f);
    EXPECT_EQ(r.TotalHeat().KostEne(p), 0.0f);
    EXPECT_EQ(r.TotalHeat().KostEff(p), 0.0f);
    EXPECT_EQ(r.CoolMachWaterFree().Ene(p), 0.0f);
    EXPECT_EQ(r.SolarPart().Ene(p), 5.0f);
  }
}

}  // namespace
}  // namespace qn7
