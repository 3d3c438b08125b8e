#include "calc/result_summing.h"

namespace qn7 {

ResultSummingHooks& resultSummingHooks() {
  static ResultSummingHooks hooks;
  return hooks;
}

namespace {
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
}  // namespace

void SaveVentTransmissionSnapshot() { Call(resultSummingHooks().saveVentTransmissionSnapshot); }
void MergeVentTransmissionSnapshot() { Call(resultSummingHooks().mergeVentTransmissionSnapshot); }

void SumYearComponentResults() { Call(resultSummingHooks().sumYearComponentResults); }
void CloseYearEnergyBalance() { Call(resultSummingHooks().closeYearEnergyBalance); }
void CloseMonthlyEnergyBalances() { Call(resultSummingHooks().closeMonthlyEnergyBalances); }
void BuildSignedBalanceTables() { Call(resultSummingHooks().buildSignedBalanceTables); }
void SumTransmissionDirections() { Call(resultSummingHooks().sumTransmissionDirections); }

void SumTransmissionGroupsAndFacades(ResultatClass& set) {
  if (const auto& hook = resultSummingHooks().sumTransmissionGroupsAndFacades) hook(set);
}

void StoreRegulationResult() { Call(resultSummingHooks().storeRegulationResult); }

}  // namespace qn7
