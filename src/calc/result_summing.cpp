#include "calc/result_summing.h"

namespace qn7 {

ResultSummingHooks& resultSummingHooks() {
  static ResultSummingHooks hooks;
  return hooks;
}

void SaveVentTransmissionSnapshot() {
  if (const auto& hook = resultSummingHooks().saveVentTransmissionSnapshot) hook();
}

void MergeVentTransmissionSnapshot() {
  if (const auto& hook = resultSummingHooks().mergeVentTransmissionSnapshot) hook();
}

void SumComponentResultsForMonth(Integer userDay, Integer month) {
  if (const auto& hook = resultSummingHooks().sumComponentResultsForMonth) hook(userDay, month);
}

}  // namespace qn7
