#include "calc/result_summing.h"

#include "calc/balance_closing.h"
#include "calc/signed_balance_table.h"
#include "calc/transmission_parts.h"

namespace qn7 {

ResultSummingHooks& resultSummingHooks() {
  static ResultSummingHooks hooks;
  return hooks;
}

namespace {
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
void CallOr(const std::function<void()>& hook, void (*step)()) {
  if (hook)
    hook();
  else
    step();
}
}  // namespace

void SaveVentTransmissionSnapshot() { Call(resultSummingHooks().saveVentTransmissionSnapshot); }
void MergeVentTransmissionSnapshot() { Call(resultSummingHooks().mergeVentTransmissionSnapshot); }

void SumYearComponentResults() { Call(resultSummingHooks().sumYearComponentResults); }
void CloseYearEnergyBalance() { CallOr(resultSummingHooks().closeYearEnergyBalance, CloseYearEnergyBalanceStep); }
void CloseMonthlyEnergyBalances() {
  CallOr(resultSummingHooks().closeMonthlyEnergyBalances, CloseMonthlyEnergyBalancesStep);
}
void BuildSignedBalanceTables() { CallOr(resultSummingHooks().buildSignedBalanceTables, BuildSignedBalanceTablesStep); }
void SumTransmissionDirections() {
  if (const auto& hook = resultSummingHooks().sumTransmissionDirections)
    hook();
  else
    ScaleYearTransmissionDirections();
}

void SumTransmissionGroupsAndFacades(ResultatClass& set) {
  if (const auto& hook = resultSummingHooks().sumTransmissionGroupsAndFacades)
    hook(set);
  else
    SumTransmissionGroups(set);
}

void StoreRegulationResult() { Call(resultSummingHooks().storeRegulationResult); }

}  // namespace qn7
