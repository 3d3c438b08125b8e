/*
 * Sets the shared per-class tables to known values before a pass and adjusts them between passes.
 * ResetClassTempLimits comes first, since CarryOverClassTemps changes the limits it has written,
 * using the balance and indoor temperatures a pass has left behind. PresetClassTables wipes those
 * same temperatures for the user day in USERDAY_I, so the carry-over has to read them before the
 * next preset. Classes are half-degree steps of outdoor temperature: class 10 is 5 degC.
 */
#include "calc/run_start_presets.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// A highest permitted indoor temperature at or above this means there is none.
constexpr Single kNoHighestTemp = 900.0f;

// Largest difference between the day and night minimum a building of this storage size keeps.
Single AllowedDayNightDifference(Single storage) {
  if (storage < 300000.0f) return 4.0f;
  if (storage <= 1250000.0f) return 7.0f;
  return 12.0f;
}

}  // namespace

void ResetClassTempLimits() {
  RunTables& run = runTables();
  const LvInput& lv = Lv();
  for (int u = 1; u <= 2; ++u) {
    for (int k = kClassMin; k <= kClassMax; ++k) {
      for (int s = 1; s <= 2; ++s) {
        run.Lv_InDoorTemp_Min.at(u, k, s) = lv.Lv_MinTillatenTemp.at(u, s);
        run.Lv_InDoorTemp_Max.at(u, k, s) = lv.Lv_MaxTillatenTemp.at(u, s);
        run.Lv_InDoorTemp_Set.at(u, k, s) = lv.Lv_BörTemp.at(u, s);
      }
    }
    for (int p = 1; p <= 2; ++p) {
      const Single lowest = lv.Lv_MinTillatenTemp.at(u, p);
      // With a highest temperature of 25 and a set point of 22, class 10 and above start at 22;
      // with 900 they start at the lowest permitted temperature like the colder classes.
      const Single warm = lv.Lv_MaxTillatenTemp.at(u, p) >= kNoHighestTemp ? lowest : lv.Lv_BörTemp.at(u, p);
      for (int k = kClassMin; k < 10; ++k) run.Lv_ClassStartTemp(u, k, p) = lowest;
      for (int k = 10; k <= kClassMax; ++k) run.Lv_ClassStartTemp(u, k, p) = warm;
    }
  }
}

void CarryOverClassTemps() {
  RunTables& run = runTables();
  const BalanceTables& balance = balanceTables();
  const LvInput& lv = Lv();
  const Single allowed = AllowedDayNightDifference(lv.Lv_MaxStoreEffekt);
  const Integer current = run.USERDAY_I;
  for (int u = 1; u <= 2; ++u) {
    const Single dayLowest = lv.Lv_MinTillatenTemp.at(u, 1);
    if (dayLowest != lv.Lv_MinTillatenTemp.at(u, 2)) {
      for (int k = balance.Kv_LowestUsedClass.at(0); k <= balance.Kv_HighestUsedClass.at(0); ++k) {
        // References into the table, so each call builds on the minima the previous one left.
        Single& day = run.Lv_InDoorTemp_Min.at(u, k, 1);
        Single& night = run.Lv_InDoorTemp_Min.at(u, k, 2);
        // The current user day's night balance temperature serves both user days.
        const Single excess = CSng(static_cast<double>(balance.Lv_BalansTemp.at(current, 2, k)) - k / 2.0);
        // Example at class 10 with 4 K allowed, day 21 and night 15: a night balance temperature
        // of 6 gives an excess of 1 and a night of 16; that is still 5 K apart, so the step below
        // lifts it to 17.
        if (excess > 0.0f && night < day) {
          night += excess;
          if (night > dayLowest) night = dayLowest;
        }
        // The lower of the two is the one raised, so neither minimum drops here: night 22 and day
        // 16 with 4 K allowed give day 18.
        if (std::fabs(night - day) > allowed) {
          if (night >= day)
            day = night - allowed;
          else
            night = day - allowed;
        }
      }
    }
    for (int k = kClassMin; k <= kClassMax; ++k)
      for (int p = 1; p <= 2; ++p) run.Lv_ClassStartTemp(u, k, p) = run.Lv_ClassIndoorTemp.at(u, p, k);
  }
}

void PresetClassTables() {
  RunTables& run = runTables();
  BalanceTables& balance = balanceTables();
  const Integer u = run.USERDAY_I;
  for (int k = kClassMin; k <= kClassMax; ++k) {
    for (int p = 1; p <= 2; ++p) {
      // Tables without a user day index are shared by both user days, so what the previous user
      // day left in them is lost.
      run.Lv_ClassFlow.at(p, k) = 0.0f;
      run.Lv_ClassFlowFraction.at(p, k) = 0.0f;
      balance.Lv_GainRise.at(u, p, k) = 0.0f;
      balance.Lv_BalansTemp.at(u, p, k) = 0.0f;
      balance.Lv_ClassBalanceTemp.at(u, p, k) = 0.0f;
      balance.Lv_ClassBalanceAux.at(p - 1, k) = 0.0f;
      balance.Lv_SupplyAirFlow.at(u, p, k) = 0.0f;
      balance.Lv_ResultIndoorTemp.at(u, p, k) = 0.0f;
      balance.Lv_ClassLossFactor.at(p - 1, k) = 0.0f;
      run.Lv_SupplyAirTemp.at(u, p, k) = 16.0f;
    }
    // The full length of day and night: no limit reached.
    run.Lv_ClassLimitHours.at(1, k) = 10.0f;
    run.Lv_ClassLimitHours.at(2, k) = 14.0f;
    for (int step = 1; step <= 4; ++step) run.Lv_CavStepRecord.at(step, k).state = 0;
    run.Lv_FlowCase.at(k) = 0;
    for (int s = -2; s <= 2; ++s) run.Lv_LowIndoorTemp.at(u, s, k) = 0.0f;
    // Slot -1 is preset too, because the secondary heater judges the day by it when the day is not
    // warmer than the night.
    for (int s = -1; s <= 2; ++s) run.Lv_ClassIndoorTemp.at(u, s, k) = 20.0f;
  }
  run.Lv_NightCoolLowestTemp = 9999.0f;
}

void SetClassHeatRecoveryEfficiency() {
  RunTables& run = runTables();
  BvInput& bv = Bv();
  for (int u = 1; u <= 2; ++u) {
    // One nonzero switch of the two is enough for the advanced recovery, but the full setting wins
    // over it.
    const bool advanced = bv.Bv_VerkningsgradVariUse.at(u, 1) != 0.0f || bv.Bv_VerkningsgradVariUse.at(u, 2) != 0.0f;
    if (bv.Bv_VerkningsgradFull.at(u) != 0 || !advanced) {
      const Integer nominal = CInt(static_cast<double>(bv.Bv_Verkningsgrad.at(u)));
      for (int k = kClassMin; k <= kClassMax; ++k) run.Lv_HxEfficiency.at(u, k) = nominal;
      continue;
    }
    // The two points of the advanced recovery: classes (x1, x2) with their efficiencies (y1, y2).
    const Single x1 = bv.Bv_VerkningsgradVariabel(u, 0, 1);
    const Single x2 = bv.Bv_VerkningsgradVariabel(u, 1, 1);
    const Single y1 = bv.Bv_VerkningsgradVariabel(u, 0, 2);
    const Single y2 = bv.Bv_VerkningsgradVariabel(u, 1, 2);
    Integer largest = 0;
    for (int k = kClassMin; k <= kClassMax; ++k) {
      // The points are given in classes, not degrees: (0, 50) and (20, 70) give class 10 an
      // efficiency of 60.
      const Integer e = CInt(static_cast<double>(InterpolateClamped(static_cast<Single>(k), x1, x2, y1, y2)));
      run.Lv_HxEfficiency.at(u, k) = e;
      if (k == kClassMin || e > largest) largest = e;
    }
    // Overwrites the input itself: whoever reads Bv_Verkningsgrad afterwards gets the largest
    // class value, not the entered figure.
    bv.Bv_Verkningsgrad.at(u) = largest;
  }
}

void CalcSeasonFactors() {
  const auto& shares = MonthDistrub().MonthDistrub_Factors;
  MonthFactorTable& factors = runTables().MonthFactors;
  for (int i = 1; i <= 6; ++i) {
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) {
      // Shares of 0.6 in row 0 and 0.3 in row i give 0.7; 0.2 and 0.5 give 1.3, which the cap
      // brings to 1 before it enters the mean.
      Single f = CSng(1.0 - shares.at(0, m) + shares.at(i, m));
      if (f > 1.0f) f = 1.0f;
      factors.at(i, m) = f;
      sum += f;
    }
    factors.at(i, 0) = CSng(sum / 12.0);
  }
}

void ZeroQuantityPeriods(FysikalClass& quantity) {
  for (int p = 0; p <= 2; ++p) {
    quantity.SetEff(p, 0.0);
    quantity.SetEne(p, 0.0);
    quantity.SetKostEff(p, 0.0);
    quantity.SetKostEne(p, 0.0);
    quantity.SetMaxEff(p, 0.0);
  }
}

void ZeroSummedResult() {
  ResultatClass& r = YearResult();
  // A component left out of this list keeps its old sums, so a new one in the result set has to be
  // added here.
  FysikalClass* const parts[] = {
      &r.HeatBatt(),      &r.HeatRad(),       &r.BuildingCool(),   &r.BuildingHeat(),      &r.CoolBatt(),
      &r.CoolCh(),        &r.CoolHX(),        &r.CoolMach(),       &r.CoolMachEl(),        &r.CoolMachDi(),
      &r.CoolMachWater(), &r.CoolMachWaterEl(), &r.CoolMachWaterDi(), &r.CoolMachWaterFree(), &r.CoolNeed(),
      &r.CoolTotal(),     &r.ElTotal(),       &r.ExtraEl(),        &r.FanPart(),           &r.HeatHX(),
      &r.HotWater(),      &r.LightPart(),     &r.PersonPart(),     &r.SecHeat(),           &r.TotalHeat()};
  for (FysikalClass* part : parts) ZeroQuantityPeriods(*part);
}

}  // namespace qn7
