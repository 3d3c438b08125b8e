#pragma once
// The air flow of the current user day's ventilation. Mode 0: the design supply-air flow at one
// design point (class, day part), l/(s m2), which also brings the water-borne cooling flow, the
// fan schedule and its factors up to date. Any other mode: the flow of the class as a fraction
// of the dimensioning flow. A supplyTemp not above 0 becomes 16, also in the caller's variable.
#include "common/runtime/types.h"

namespace qn7 {

Single CalcVentilationAirFlow(Integer mode, Single& supplyTemp, Single refTemp, Integer c, Integer dayPart);

}  // namespace qn7
