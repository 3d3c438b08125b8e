#pragma once
// Supply-air flow of one outdoor-temperature class c (outdoor temperature c / 2 degC) and day
// part dp (1 day, 2 night) of the current user day, in l/(s m2) of floor (Bv_Totalyta).
#include "runtime/types.h"

namespace qn7 {

struct FreeIndoorTemp;

// The flow per kelvin of supply-air under-temperature that carries the heat load `load` (W/m2)
// away at indoor temperature tIndoor, after the envelope (outdoors, base part and the controlled
// area at the warmest climate hour) has taken its share; negative when the envelope takes more.
// A floor area of 0 is error 11, a day part or class out of range error 9.
double DesignFlowPerKelvin(double tIndoor, Integer c, Integer dp, Single load);

// The flow that carries the heat load `load` (W/m2) away at the class's highest indoor
// temperature with supply air at supplyTemp, after the envelope (outdoors, base part and the
// controlled area at the warmest climate hour) has taken its share. Never negative. With supply
// air less than 0.01 K below the indoor limit the flow per kelvin is returned undivided. mode and
// refTemp are not read. A floor area of 0 is error 11, a day part or class out of range error 9.
Single DesignFlowForClass(Integer mode, Single supplyTemp, Single refTemp, Integer c, Integer dp, Single load);

// How the running system moves air in the class once its indoor temperatures are known, as a
// fraction 0..1 of the dimensioning flow (Bv_CoolSysFlow for water-borne cooling): the minimum,
// the maximum, the flow that holds a temperature exactly (with `exact`), or a mix of maximum and
// minimum over the hours before and after the day part reached its limit; a day part that opens
// above its target carries out no more than its own loads and the heat the other part stored
// (what that part's gains left at its own mean temperature). `target` is the
// indoor temperature the system holds, tAir the temperature of the air that leaks in. The flow
// itself goes to Lv_ClassFlow(dp, c) on every path, also when the fraction is capped.
Single SolveAirFlowForClass(Integer dp, Integer c, Single target, bool exact, double tAir);
// The same for a caller that has the class's free temperature at tAir already, as
// GetFreeIndoorTempUnbounded(dp, c, tAir) answered with nothing changed since, and with it the
// class's lowest flow and, where known, its temperature with the ventilation.
Single SolveAirFlowForClass(Integer dp, Integer c, Single target, bool exact, double tAir, const FreeIndoorTemp& free);

}  // namespace qn7
