#pragma once
// The supply-air temperature that belongs to a supply-air flow in one class and day part of the
// current user day, when the user day takes its intake air at a temperature of its own. The main
// energy balance asks for day part 1, then 2, and stores the answer as Lv_SupplyAirTemp.
#include "runtime/types.h"

namespace qn7 {

// flow in l/(s m2), tFan the temperature of the air reaching the fans (degC), class a, day part
// b (1..2). In this order: the night under forced night cooling gives the night-cooling minimum
// (or the low supply-air temperature) and leaves the table alone; water-borne cooling (system
// choice 3) scales between high and low by the cooling need in the repeated outer pass; every
// other choice searches, in steps of 1, 0.1 and 0.01 K from the low temperature, the warmest
// supply air that keeps the room at its set point, not above the lowest permitted indoor
// temperature, nor above the cap: the high supply-air temperature, or without one the fan air
// tFan with its part-flow fan heat. The trial values go through Lv_SupplyAirTemp(u, b, a) and
// the stored value is put back. In the repeated outer pass the stored value becomes the first
// pass's. With heat-recovery option 4 both day parts' stored values are raised by their fan
// heat (SupplyFanHeatRise at the day part's flow) times the share in column 5 of Bv_Details.
// A zero dimensioning flow (error 11, 6 for 0 / 0) or a flow of 0 or below at part flow
// (error 5) goes to the caller.
Single GetSupplyAirTempForFlow(Single flow, Single tFan, Integer a, Integer b);

// The rise of the supply air through the fans at a flow of the current user day, K: the fan
// power at part flow (square law, the dimensioning flow within 1 %) picked up by the air, as the
// fan positions and losses of Bv_Details share it out.
double SupplyFanHeatRise(Single flow);

}  // namespace qn7
