#pragma once
// Steps of the result aggregation that the averaging of a user day calls. The result
// aggregation provides them; until it does, each is whatever its hook does (nothing when empty).
#include <functional>

#include "common/runtime/types.h"

namespace qn7 {

// After user day 1: keeps the monthly ventilation, air-leakage and transmission energies aside.
void SaveVentTransmissionSnapshot();
// After user day 2: combines the kept energies with user day 2's by the week shares.
void MergeVentTransmissionSnapshot();
// Writes power and energy of every result component of the month into MonthResults(userDay, month).
void SumComponentResultsForMonth(Integer userDay, Integer month);

struct ResultSummingHooks {
  std::function<void()> saveVentTransmissionSnapshot;
  std::function<void()> mergeVentTransmissionSnapshot;
  std::function<void(Integer userDay, Integer month)> sumComponentResultsForMonth;
};
ResultSummingHooks& resultSummingHooks();

}  // namespace qn7
