#pragma once
// The day (1) and night (2) supply-air temperatures of one outdoor-temperature class of the
// current user day: intake air plus 1 K of fan heat, the outdoor-compensated curve between the
// high and the low supply-air temperature, the air-conditioning switches, forced night cooling,
// and a cap at the room temperature extrapolated from the three colder classes. Callers go from
// the coldest class upwards: the cap and the night-cooling latch read the colder classes.
#include "runtime/types.h"

namespace qn7 {

// A high supply-air temperature (Bv_SupplyAirTemp_high) at or below this is not given.
inline constexpr Single kNoHighSupplyAirTemp = -50.0f;

// Writes Lv_SupplyAirTemp(u, 1..2, c), slots -1/-2 (the values before the cap) and
// Lv_SupplyAirTempCopy(u, 1..2, c). Exhaust air and natural draught (system choice 4, 5) take
// the intake air as it is and leave the copy alone. A class with fewer than three colder classes
// has nothing to extrapolate from and is not capped. A run-time error shows one warning box
// ("Module:GLOBAL-SupplyAirCalc") and ends the routine with what was written so far; the answer
// is then false.
bool SupplyAirCalc(Integer c);

}  // namespace qn7
