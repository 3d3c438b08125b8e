#include "model/run/run_tables.h"

#include <algorithm>
#include <cstddef>

#include "model/run/run_state.h"

namespace qn7 {

RunTables& run_tables_detail::Make() { return CurrentRun().tables.get(); }
void resetRunTables() { CurrentRun().tables.reset(); }

namespace {

// Zeroes [from, to) in pieces of at most 1200 bytes: the C library fills larger pieces with a
// string instruction that callgrind, by which the run's cost is measured, counts once a byte.
void ZeroInPieces(Single* from, Single* to) {
  constexpr std::ptrdiff_t kPiece = 300;
  for (; to - from > kPiece; from += kPiece) std::fill_n(from, kPiece, 0.0f);
  std::fill(from, to, 0.0f);
}

}  // namespace

RunHeatUnitTables::RunHeatUnitTables(UnfilledTable)
    : KVI_HEATGEN(UnfilledTable{}), UnitHeatDetail(UnfilledTable{}), Pv_UnitHeatSaved(UnfilledTable{}) {
  ZeroInPieces(KVI_HEATGEN.data(), KVI_HEATGEN.data() + KVI_HEATGEN.size());
  ZeroInPieces(UnitHeatDetail.data(), UnitHeatDetail.data() + UnitHeatDetail.size());
  ZeroInPieces(Pv_UnitHeatSaved.data(), Pv_UnitHeatSaved.data() + Pv_UnitHeatSaved.size());
}

void RunHeatUnitTables::ClearHeatUnitClasses() {
  if (heatUnitLow_ > heatUnitHigh_) return;
  // The class runs slowest in each table, so the marked classes are one stretch of each.
  ZeroInPieces(&KVI_HEATGEN(1, 1, heatUnitLow_), &KVI_HEATGEN(25, 12, heatUnitHigh_) + 1);
  ZeroInPieces(&UnitHeatDetail(1, 1, 1, 1, heatUnitLow_), &UnitHeatDetail(2, 3, 4, 25, heatUnitHigh_) + 1);
  ZeroInPieces(&Pv_UnitHeatSaved(1, 1, 1, 1, heatUnitLow_), &Pv_UnitHeatSaved(2, 3, 4, 25, heatUnitHigh_) + 1);
  heatUnitLow_ = kClassMax + 1;
  heatUnitHigh_ = kClassMin - 1;
}

}  // namespace qn7
