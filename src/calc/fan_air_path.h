#pragma once
// The first step of each day part of the energy balance, FanPowerAndAirPaths (balance_steps.h):
// the fans' power at the class's flow and the temperatures the supply and exhaust paths start
// from, before the air-handling unit recovers, cools and heats. Beside it, the intake-air limit
// every step of the balance reads.
#include "runtime/types.h"

namespace qn7 {

// The lowest intake-air temperature that applies to user day u, degC. Only a system with an
// air-handling unit (CAV, VAV, water-borne cooling) protects its intake; for the others it is
// the "no limit" value -99, whatever the user day's input holds. The input is never changed by
// a calculation, so a project keeps the value typed for when its system changes back.
// A user day outside 1..2 is error 9.
Single MinIntakeTempInUse(Integer u);

}  // namespace qn7
