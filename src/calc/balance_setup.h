#pragma once
// The set-up of the energy balance of a user day (SetUpUserDayBalance, SetUpHeatSupplyForUserDay
// in balance_steps.h) and the helpers it shares with the run.
#include "calc/balance_steps.h"

namespace qn7 {

class Primärenergi;

// Clears the first two rows of the flow-hour sums (Lv_SupplyAirWork; row 2 is kept across user
// days), the user day's and the weights' rows of the mean flows (Bv_MeanFlow) and FanTempRise,
// and brings the user day's dimensioning flow within its limits: the water-borne cooling system
// first updates its design point, the flow is raised to the day's hygienic flow and never left
// at or below 0 (0.001 l/(s m2)).
void PrepareUserDayFlowLimits(FixedArray<Single, 1, 2>& FanTempRise);

// Keeps the year and month energy tables of the supply's units 1..25 as stored (no computed
// kinds) for the balance of user day 2 to start from. Run after the class loop of user day 1.
void KeepHeatSupplyEnergies(const Primärenergi& supply);

}  // namespace qn7
