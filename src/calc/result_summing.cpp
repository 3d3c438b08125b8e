#include "calc/result_summing.h"

#include "calc/regulation_result.h"
#include "calc/transmission_parts.h"
#include "calc/week_combination.h"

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

void SaveVentTransmissionSnapshot() {
  if (const auto& hook = resultSummingHooks().saveVentTransmissionSnapshot)
    hook();
  else
    TakeVentTransmissionSnapshot();
}

void MergeVentTransmissionSnapshot() {
  if (const auto& hook = resultSummingHooks().mergeVentTransmissionSnapshot)
    hook();
  else
    CombineVentTransmissionSnapshot();
}

void CloseYearEnergyBalance() { Call(resultSummingHooks().closeYearEnergyBalance); }
void CloseMonthlyEnergyBalances() { Call(resultSummingHooks().closeMonthlyEnergyBalances); }
void BuildSignedBalanceTables() { Call(resultSummingHooks().buildSignedBalanceTables); }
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

void StoreRegulationResult(const Primärenergi* heatSupply) {
  if (const auto& hook = resultSummingHooks().storeRegulationResult)
    hook();
  else
    StoreYearRegulationFigures(heatSupply);
}

}  // namespace qn7
