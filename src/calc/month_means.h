#pragma once
// Month means of the run sums, the free-gain totals of the run result and the class row of the
// energy-distribution spreadsheet export.
#include "calc/envelope_flows.h"
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"
#include "model/run/class_tables.h"

namespace qn7 {

// Turns the month sums of Lv_MonthMeans into means; once per user day, after all classes.
void FinishMonthMeans();
// Copies the current user day's free-gain energies and peaks into the run result's person and
// solar components.
void StoreFreeGainsInRunResult();
// One row of the class's yearly energies into the running spreadsheet export.
void WriteClassExportRow(Integer ClassIndex, const EnvelopeComponentFlows& ComponentFlows,
                         const LeakageFlowTable& LeakageFlows, const FixedArray2<Single, 0, 5, 1, 2>& VentLossDP,
                         const EffectiveHoursTable& ClassHours);

}  // namespace qn7
