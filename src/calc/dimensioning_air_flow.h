#pragma once
// The dimensioning supply-air flow of the current user day, against which every later flow of
// the inner pass (limits, fractions, supply-air temperatures) is measured.
#include "runtime/types.h"

namespace qn7 {

// Fixes Bv_SupplyAirFlow_Dim(u) from the computed design flow `computed` (l/(s m2)) by system
// choice and flow selection Bl_UserFlowSel(u) (-1 computed, 0 computed up to the maximum flow,
// 1 the maximum flow), then raises it to the hygiene flows of day and night; sets the low flow
// LowSupplyAirFlow. A VAV user day on the computed flow also takes it as its maximum flow
// (Bv_SupplyAirFlow_Max, Bv_CalcFlowMem). Without a high supply-air temperature (-900 or below)
// CAV and VAV run at the maximum flow. An unknown selection or minimum-flow unit
// (Bv_FlowSort(4)) is reported in a box and the calculation goes on: the flow stays as it was,
// the low flow is taken as absolute.
void SetDimensioningAirFlow(double computed);

}  // namespace qn7
