#include "model/run/run_tables.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "model/run/run_state.h"
#include "runtime/chunked_fill.h"

namespace qn7 {

RunTables& run_tables_detail::Make() { return CurrentRun().tables.get(); }
void resetRunTables() { CurrentRun().tables.reset(); }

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
      Bv_MeanFlow(UnfilledTable{}),
      Bv_MeanFlowHours(UnfilledTable{}) {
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
  ZeroTableInPieces(Bv_MeanFlowHours);
}

RunWindowTables::RunWindowTables(UnfilledTable) : Ps_StepValues(UnfilledTable{}), Ps_StepIndex(UnfilledTable{}) {
  ZeroTableInPieces(Ps_StepValues);
  ZeroTableInPieces(Ps_StepIndex);
}

RunHeatUnitTables::RunHeatUnitTables(UnfilledTable)
    : KVI_HEATGEN(UnfilledTable{}), UnitHeatDetail(UnfilledTable{}), Pv_UnitHeatSaved(UnfilledTable{}) {
  ZeroTableInPieces(KVI_HEATGEN);
  ZeroTableInPieces(UnitHeatDetail);
  ZeroTableInPieces(Pv_UnitHeatSaved);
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
