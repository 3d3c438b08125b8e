#pragma once
// The temperature to which the secondary heater brings the supply air (Lv_SecHeatTemp) in one
// outdoor-temperature class and day part of the current user day.
#include "runtime/types.h"

namespace qn7 {

// c the class, d the day part 1..2, supplyFlow the day part's supply-air flow (l/(s m2)) and
// partOutdoorTemp the outdoor-air temperature the class prelude holds for the day part (degC).
// The supply air at the room (Lv_SupplyAirTemp) is kept when there is no flow, when the supply
// temperature that covers the room's envelope, leakage and base losses less its gains (for
// supply air colder than the room with the fans' heat in the room, Lv_FanHeatGain, as the
// balance temperature counts it) is less than 0.1 K above it, when the room is already above
// its heating set point (with supply air colder than the room, by more than the least flow's
// fall: that air's cooling over the room's loss factor), or when the room stays warm without it
// (supply air colder than the room: the room's free rise over the exhaust air exceeds the
// minimum flow's fall; supply air at or above the room: the free rise exceeds the minimum
// flow's rise); otherwise the covering temperature, at most the set point
// Lv_InDoorTemp_Min(u, c, d).
// outdoorTemp becomes the class temperature c / 2 on every path but the one without flow.
// No conductance at all (envelope, leakage and base together) or no floor area is error 11 (6
// for 0 / 0).
void SecondaryHeatTempForClass(Single& outdoorTemp, Integer c, Integer d, Single supplyFlow, Single partOutdoorTemp);

}  // namespace qn7
