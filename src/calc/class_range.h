#pragma once
// What the run reads of a user day's class hours besides the hours themselves: the class range
// in use, hour totals and scales, percentages and cumulative percentages per class, the 20 % and
// 80 % temperatures, the real outdoor temperature behind each effective class, the size group,
// the centre of the solar-load shift and the monthly shares of a class's hours.
#include "runtime/types.h"

namespace qn7 {

// Derives those tables from Kv_EffectiveHours and column 1 of Kv_ClimateHours; also fills in the
// hot-water summer and winter temperatures the user left unset (-999). A run-time error ends it
// with the tables as far as they were written and one warning box per run (Ps_ErrorShown); it
// never reaches the caller.
void DeriveClassRange();

}  // namespace qn7
