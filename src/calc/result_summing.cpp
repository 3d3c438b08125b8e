/*
 * Forwards each aggregation step of a run either to a replacement function or to the real
 * calculation. The choice is made anew at each call from one shared hook table, so a replacement
 * stays in force until its entry is emptied. Nothing here checks the order of the steps; the
 * caller has to keep it.
 */
#include "calc/result_summing.h"

#include "calc/balance_closing.h"
#include "calc/hot_water_results.h"
#include "calc/month_component_results.h"
#include "calc/month_summaries.h"
#include "calc/regulation_result.h"
#include "calc/signed_balance_table.h"
#include "calc/transmission_parts.h"
#include "calc/week_combination.h"
#include "calc/year_component_results.h"

namespace qn7 {

// The table is built on first use with every entry empty, which selects the real steps. Callers
// get a reference to the one instance, so a change is seen by the next step called.
ResultSummingHooks& resultSummingHooks() {
  static ResultSummingHooks hooks;
  return hooks;
}

namespace {
void CallOr(const std::function<void()>& hook, void (*step)()) {
  if (hook)
    hook();
  else
    step();
}
}  // namespace

void SaveVentTransmissionSnapshot() {
  CallOr(resultSummingHooks().saveVentTransmissionSnapshot, TakeVentTransmissionSnapshot);
}
void MergeVentTransmissionSnapshot() {
  CallOr(resultSummingHooks().mergeVentTransmissionSnapshot, CombineVentTransmissionSnapshot);
}

void SumComponentResultsForMonth(Integer userDay, Integer month) {
  if (const auto& hook = resultSummingHooks().sumComponentResultsForMonth)
    hook(userDay, month);
  else
    SumComponentResultsForMonthStep(userDay, month);
}
void AddMonthsToSummary() { CallOr(resultSummingHooks().addMonthsToSummary, AddMonthsToSummaryStep); }
// The hot-water component is written outside the hook choice, so it is also written when a hook
// replaces the copying of the energies.
void StoreCaseEnergies() {
  HotWaterToResults();
  CallOr(resultSummingHooks().storeCaseEnergies, StoreCaseEnergiesStep);
}

void SumYearComponentResults() { CallOr(resultSummingHooks().sumYearComponentResults, SumYearComponentResultsStep); }
void CloseYearEnergyBalance() { CallOr(resultSummingHooks().closeYearEnergyBalance, CloseYearEnergyBalanceStep); }
void CloseMonthlyEnergyBalances() {
  CallOr(resultSummingHooks().closeMonthlyEnergyBalances, CloseMonthlyEnergyBalancesStep);
}
void BuildSignedBalanceTables() { CallOr(resultSummingHooks().buildSignedBalanceTables, BuildSignedBalanceTablesStep); }
void SumTransmissionDirections() {
  CallOr(resultSummingHooks().sumTransmissionDirections, ScaleYearTransmissionDirections);
}

void SumTransmissionGroupsAndFacades(ResultatClass& set) {
  if (const auto& hook = resultSummingHooks().sumTransmissionGroupsAndFacades)
    hook(set);
  else
    SumTransmissionGroups(set);
}

// The hook takes no argument, so a replacement does not receive heatSupply; only the real step
// does, null included.
void StoreRegulationResult(const Primärenergi* heatSupply) {
  if (const auto& hook = resultSummingHooks().storeRegulationResult)
    hook();
  else
    StoreYearRegulationFigures(heatSupply);
}

}  // namespace qn7
