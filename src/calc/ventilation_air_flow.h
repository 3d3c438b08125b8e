#pragma once
// The air flow of the current user day's ventilation. Mode 0: the design supply-air flow at one
// design point (class, day part), l/(s m2), which also brings the water-borne cooling flow, the
// fan schedule and its factors up to date; a supplyTemp not above 0 becomes 16, also in the
// caller's variable. Any other mode: the flow of the class as a fraction of the dimensioning
// flow (supply air not above 0 is taken as 16 there, the caller's variable stays).
// A run-time error shows one information box with the class's flow rule and the dimensioning
// flow, and the call returns what it held: 0 before the design flow was fixed.
#include "runtime/types.h"

namespace qn7 {

// The heat load (W/m2) the design flow must carry away: the internal gains of the winning design
// point of the design heat surplus, after the envelope conductances and class c's loss factors
// at its highest indoor temperature were brought up to date.
Single DesignPointLoad(Integer c);

Single CalcVentilationAirFlow(Integer mode, Single& supplyTemp, Single refTemp, Integer c, Integer dayPart);

}  // namespace qn7
