#pragma once
// Month means of the run sums, the free-gain totals of the run result and the class row of the
// energy-distribution spreadsheet export.
#include "calc/envelope_flows.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"

namespace qn7 {

// Turns the month sums of Lv_MonthMeans (columns 4/5 room, 7/8 class outdoor, 10/11 outdoor air
// temperature, weighted by columns 1/2) into day-part means and 24-hour means (columns 3, 6, 9).
// Divides in place: once per user day, after all classes have added their sums.
void FinishMonthMeans();
// Copies the current user day's free-gain energies and day-part-1 peaks (Lv_FreeGainTotals) into
// the run result's person component when the person limit Bv_FreePersonalHeat lies below the
// highest class in use; the solar component takes those peaks and, as its energies, the sums of
// the user day's months (each month's total set to its day and night parts).
void StoreFreeGainsInRunResult();
// One row of the class's yearly losses (W/m2 x hours a year) into runTables().Pl_ExportSheet,
// row ClassIndex - lowest class + 4. Only the loss parts of the flows are written. Error 91 when
// no worksheet is open.
void WriteClassExportRow(Integer ClassIndex, const EnvelopeComponentFlows& ComponentFlows,
                         const LeakageFlowTable& LeakageFlows, const FixedArray2<Single, 0, 5, 1, 2>& VentLossDP,
                         const EffectiveHoursTable& ClassHours);

}  // namespace qn7
