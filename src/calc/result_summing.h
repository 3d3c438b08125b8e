#pragma once
// Steps of the result aggregation that the run calls, each dispatching to its real step. A hook
// installed for a step (by a test of the run) runs in its place.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class ResultatClass;

// After user day 1: keeps the year's ventilation, air-leakage and transmission energies and the
// class balance aside, weighted by the user day's days per week.
void SaveVentTransmissionSnapshot();
// After user day 2: combines the kept figures with user day 2's by the week shares.
void MergeVentTransmissionSnapshot();
// Writes power and energy of every result component of the month into MonthResults(userDay, month).
void SumComponentResultsForMonth(Integer userDay, Integer month);
// When the month-summary setting is positive: the summed result from the user day's months 1..12.
void AddMonthsToSummary();
// Writes the hot-water component of the current user day's sets (HotWaterToResults), then copies
// the energies of every component of the summed result into the current user day's set.
void StoreCaseEnergies();
// Year power and energy of every component and the totals.
void SumYearComponentResults();
// Evens out the year's and each month's balance gains and losses over the loss components.
void CloseYearEnergyBalance();
void CloseMonthlyEnergyBalances();
// The energy-balance table per outdoor-temperature class scaled to the closed year rows, losses
// negative.
void BuildSignedBalanceTables();
// Transmission of the facade directions; of groups of directional parts and per facade.
void SumTransmissionDirections();
void SumTransmissionGroupsAndFacades(ResultatClass& set);
// The primary energy per use from the heat supply's combined sums, per floor area, and the
// regulation check's figures into the year result. A run without a heat supply stores 0.
void StoreRegulationResult(const Primärenergi* heatSupply);

struct ResultSummingHooks {
  std::function<void()> saveVentTransmissionSnapshot;
  std::function<void()> mergeVentTransmissionSnapshot;
  std::function<void(Integer userDay, Integer month)> sumComponentResultsForMonth;
  std::function<void()> addMonthsToSummary;
  std::function<void()> storeCaseEnergies;
  std::function<void()> sumYearComponentResults;
  std::function<void()> closeYearEnergyBalance;
  std::function<void()> closeMonthlyEnergyBalances;
  std::function<void()> buildSignedBalanceTables;
  std::function<void()> sumTransmissionDirections;
  std::function<void(ResultatClass& set)> sumTransmissionGroupsAndFacades;
  std::function<void()> storeRegulationResult;
};
ResultSummingHooks& resultSummingHooks();

}  // namespace qn7
