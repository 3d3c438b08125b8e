#pragma once
// The temperature of the supply air entering the room (Lv_SupplyAirTemp, day parts 1 and 2) of
// one outdoor-temperature class of the current user day, once the class's supply-air flows are
// known.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// c is the class; outdoor(b) the outdoor-air temperature and fanRise(b) the fans' temperature
// rise of day part b = 1, 2 (degC, K), as the balance's class prelude holds them.
//
// With the flow curve (Bv_DiffrentInAirTemp(0, u)) the temperature is GetSupplyAirTempForFlow's
// for the class's flow, at least the outdoor air + 1 K unless the system cools the supply air
// (Bl_AC 1), plus the fan share of Bv_Details(u, 5, 1). Otherwise, with the air-path walk
// switched on (Bv_VerkningsgradVariUse(u, 4) exactly 1), it is the intake air warmed by the
// fans and the heat recovery (Lv_HxEfficiency) against the exhaust air: the class's stored
// exhaust temperature in a repeated inner pass, its heating set point before. Then, with the
// above-balance rule (Bv_DiffrentInAirTemp(1, u)), a class whose temperature less 1 K is at or
// above its balance temperature takes the outdoor air + 1 K, not below Bv_SupplyAirTemp_low,
// and is marked in Lv_NoHeatFlag; a colder class is unmarked.
// A user day or class outside the tables is error 9.
void SupplyAirTempForClass(Integer c, const FixedArray<Single, 1, 2>& outdoor, const FixedArray<Single, 1, 2>& fanRise);

}  // namespace qn7
