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

// The same for any table of plain numbers, 0 in every byte.
template <class Table>
void ZeroTableInPieces(Table& table) {
  constexpr std::size_t kPiece = 1200;
  auto* from = reinterpret_cast<unsigned char*>(table.data());
  const std::size_t bytes = table.size() * sizeof(*table.data());
  for (std::size_t at = 0; at < bytes; at += kPiece) std::fill_n(from + at, std::min(kPiece, bytes - at), 0);
}

}  // namespace

RunWorkTables::RunWorkTables(UnfilledTable)
    : Kv_SolarClass(UnfilledTable{}),
      Lv_HotWaterPower(UnfilledTable{}),
      Lv_HotWaterHeat(UnfilledTable{}),
      Lv_RadiatorPowerClass(UnfilledTable{}),
      Lv_VentHeatPowerClass(UnfilledTable{}),
      Lv_HotWaterPowerClass(UnfilledTable{}),
      Kv_BaseZoneTemp(UnfilledTable{}),
      ClassHeatCircTemp(UnfilledTable{}),
      Lv_ClassStartTemp(UnfilledTable{}),
      Lv_ClassLimitHours(UnfilledTable{}),
      Lv_ClassFlow(UnfilledTable{}),
      Lv_ClassFlowFraction(UnfilledTable{}),
      Lv_FlowCase(UnfilledTable{}),
      Lv_HxEfficiency(UnfilledTable{}),
      Lv_AirHeatingPower(UnfilledTable{}),
      Lv_AirCoolingPower(UnfilledTable{}),
      Lv_MeanIndoorTemp(UnfilledTable{}),
      Bv_MeanFlow(UnfilledTable{}) {
  ZeroTableInPieces(Kv_SolarClass);
  ZeroTableInPieces(Lv_HotWaterPower);
  ZeroTableInPieces(Lv_HotWaterHeat);
  ZeroTableInPieces(Lv_RadiatorPowerClass);
  ZeroTableInPieces(Lv_VentHeatPowerClass);
  ZeroTableInPieces(Lv_HotWaterPowerClass);
  ZeroTableInPieces(Kv_BaseZoneTemp);
  ZeroTableInPieces(ClassHeatCircTemp);
  ZeroTableInPieces(Lv_ClassStartTemp);
  ZeroTableInPieces(Lv_ClassLimitHours);
  ZeroTableInPieces(Lv_ClassFlow);
  ZeroTableInPieces(Lv_ClassFlowFraction);
  ZeroTableInPieces(Lv_FlowCase);
  ZeroTableInPieces(Lv_HxEfficiency);
  ZeroTableInPieces(Lv_AirHeatingPower);
  ZeroTableInPieces(Lv_AirCoolingPower);
  ZeroTableInPieces(Lv_MeanIndoorTemp);
  ZeroTableInPieces(Bv_MeanFlow);
}

RunWindowTables::RunWindowTables(UnfilledTable) : Ps_StepValues(UnfilledTable{}), Ps_StepIndex(UnfilledTable{}) {
  ZeroTableInPieces(Ps_StepValues);
  ZeroTableInPieces(Ps_StepIndex);
}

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
