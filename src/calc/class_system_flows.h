#pragma once
// The supply-air flows of one outdoor-temperature class, by the user day's climate-control
// system (Bv_Systemval 0 none, 1 CAV, 2 VAV, 3 supply air with water-borne room cooling, 4
// exhaust air, 5 natural draught): Lv_SupplyAirFlow and Lv_ClassFlowFraction of both day parts,
// the supply-air temperature at the room, the secondary heater's temperature Lv_SecHeatTemp and
// the class's columns of the variable list. ClassSystemFlows (balance_steps.h) is the entry point.
#include "calc/balance_steps.h"

namespace qn7 {

// Columns of the variable list (ClassCurveTable) that the class prelude fills: the day's
// supply-air temperature at the room and the supply-air flows of day and night, rounded down to
// 0.001.
inline constexpr int kExportRowSupplyTemp = 30;
inline constexpr int kExportRowDayFlow = 31;
inline constexpr int kExportRowNightFlow = 32;

}  // namespace qn7
