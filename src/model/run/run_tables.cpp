#include "model/run/run_tables.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "model/run/run_state.h"

namespace qn7 {

RunTables& run_tables_detail::Make() { return CurrentRun().tables.get(); }
void resetRunTables() { CurrentRun().tables.reset(); }

void RunHeatUnitTables::ClearHeatUnitClasses() {
  if (heatUnitLow_ > heatUnitHigh_) return;
  // The class runs slowest in each table, so the marked classes are one stretch of each.
  std::fill(&KVI_HEATGEN(1, 1, heatUnitLow_), &KVI_HEATGEN(25, 12, heatUnitHigh_) + 1, 0.0f);
  std::fill(&UnitHeatDetail(1, 1, 1, 1, heatUnitLow_), &UnitHeatDetail(2, 3, 4, 25, heatUnitHigh_) + 1, 0.0f);
  std::fill(&Pv_UnitHeatSaved(1, 1, 1, 1, heatUnitLow_), &Pv_UnitHeatSaved(2, 3, 4, 25, heatUnitHigh_) + 1, 0.0f);
  heatUnitLow_ = kClassMax + 1;
  heatUnitHigh_ = kClassMin - 1;
}

}  // namespace qn7
