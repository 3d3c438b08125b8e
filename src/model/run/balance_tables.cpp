/*
 * Copies a run's balance tables for another case without the parts each run writes anew, and makes
 * or resets the set held in the current run. The copying constructor and TakeRunReadPartsOf must
 * agree with RunWrittenParts in the header: a new table belongs either in both copies or among the
 * run-written parts.
 */
#include "model/run/balance_tables.h"

#include "model/run/run_state.h"

namespace qn7 {

namespace {
// Row 0 of every class (and of the total): the one part of the class balance a run leaves.
void CopyClassBalanceRowZero(ClassBalanceTable& to, const ClassBalanceTable& from) {
  // Goes one past kClassMax to include the total. RunWrittenParts covers rows 1..25, so together
  // they account for the whole table.
  for (int c = kClassMin; c <= kClassMax + 1; ++c)
    for (int k = 0; k <= 2; ++k) to.at(k, 0, c) = from.at(k, 0, c);
}
}  // namespace

BalanceTables::BalanceTables() = default;

// Three tables start unfilled: reading them before the run has written them gives undefined
// figures.
BalanceTables::BalanceTables(const BalanceTables& o, UnfilledTable)
    : Lv_PowerSet(o.Lv_PowerSet), ClassPowerDeduction(o.ClassPowerDeduction), Lv_ClassLossFactor(UnfilledTable{}),
      Kv_LowestUsedClass(o.Kv_LowestUsedClass), Kv_HighestUsedClass(o.Kv_HighestUsedClass),
      Lv_BalansTemp(o.Lv_BalansTemp), Lv_ClassBalance(UnfilledTable{}), Lv_PowerSetPeak(o.Lv_PowerSetPeak),
      Lv_ClassLossRecip(o.Lv_ClassLossRecip), Lv_GainRise(o.Lv_GainRise), Lv_ClassBalanceTemp(o.Lv_ClassBalanceTemp),
      Lv_ClassBalanceAux(UnfilledTable{}), Lv_SupplyAirFlow(o.Lv_SupplyAirFlow),
      Lv_ResultIndoorTemp(o.Lv_ResultIndoorTemp), Lv_ClassRecovery(o.Lv_ClassRecovery),
      Lv_ClassBalanceLoad(o.Lv_ClassBalanceLoad), Lv_LossisHeatBase(o.Lv_LossisHeatBase),
      Lv_LossisCoolBase(o.Lv_LossisCoolBase), Lv_CoolPowers(o.Lv_CoolPowers), Lv_HeatPowers(o.Lv_HeatPowers),
      HeatPowerByClass(), CoolPowerByClass() {
  // Lv_ClassBalance was made unfilled, and no run writes row 0, so it must be brought over here.
  CopyClassBalanceRowZero(Lv_ClassBalance, o.Lv_ClassBalance);
}

// Lv_ClassLossFactor, Lv_ClassBalanceAux and both user-day power tables are not assigned and keep
// their old figures until the run overwrites them.
void BalanceTables::TakeRunReadPartsOf(const BalanceTables& o) {
  Lv_PowerSet = o.Lv_PowerSet;
  Lv_BalansTemp = o.Lv_BalansTemp;
  Lv_GainRise = o.Lv_GainRise;
  Lv_ClassBalanceTemp = o.Lv_ClassBalanceTemp;
  Lv_SupplyAirFlow = o.Lv_SupplyAirFlow;
  Lv_ResultIndoorTemp = o.Lv_ResultIndoorTemp;
  ClassPowerDeduction = o.ClassPowerDeduction;
  Kv_LowestUsedClass = o.Kv_LowestUsedClass;
  Kv_HighestUsedClass = o.Kv_HighestUsedClass;
  Lv_PowerSetPeak = o.Lv_PowerSetPeak;
  Lv_ClassLossRecip = o.Lv_ClassLossRecip;
  Lv_ClassRecovery = o.Lv_ClassRecovery;
  Lv_ClassBalanceLoad = o.Lv_ClassBalanceLoad;
  Lv_LossisHeatBase = o.Lv_LossisHeatBase;
  Lv_LossisCoolBase = o.Lv_LossisCoolBase;
  Lv_CoolPowers = o.Lv_CoolPowers;
  Lv_HeatPowers = o.Lv_HeatPowers;
  CopyClassBalanceRowZero(Lv_ClassBalance, o.Lv_ClassBalance);
}

BalanceTables& balance_table_detail::Make() { return CurrentRun().balance.get(); }
void resetBalanceTables() { CurrentRun().balance.reset(); }

}  // namespace qn7
