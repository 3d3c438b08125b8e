#pragma once
// The day-part shares of solar heat for the current site and building: the solar-load table
// (Pv_SolLastFlyttningFacLat) interpolated to the climate's latitude, the storage class picked by
// the building's internal mass (Lv_MaxStoreEffekt) and the internal-shade weights
// (runTables().Pv_SolarShadeWeight) weighed in.
#include <functional>

namespace qn7 {

// Writes Pv_SolLastFlyttningFac, Pv_SolLastFlyttningFacN and Pv_SolLastFlyttning. A latitude of
// 0 or below (or not a number) takes the values of the 0-degree band. When the hook below is
// set, it runs instead.
void SetSolarFactorsForLatitude();

std::function<void()>& solarFactorsHook();

}  // namespace qn7
