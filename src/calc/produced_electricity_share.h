#pragma once
// How much of what a production unit yields over a whole outdoor-temperature class falls in one
// day part, and how much of that the building uses itself against its own electricity in that
// day part: lighting, appliances, extra users, the chillers and the electric heat units.
#include "runtime/types.h"

namespace qn7 {

// Solar gain power of day part 1 or 2 at the outdoor temperature the day part has in a class.
using SolarGainAtClass = Single (*)(Integer dayPart, Integer outdoorClass);

// The share of amount that falls in dayPart (1 or 2) of class outdoorClass: by the hourly
// climate's day/night split of the solar radiation when it was stored, else by the two day
// parts' solar gains (solarGain, read only then). ownUse gets the part of the share the
// building's electricity demand of the current user day takes up: the whole share, or the
// demand when that is smaller; 0 when there is no demand at all. Returns ownUse when
// useOwnPart, else the whole share (0 without demand). Run after the class's own bookings:
// the chillers' and the heat units' electricity of the class are read from this pass.
Single DistributeHeatToUnits(Single amount, Integer dayPart, Integer outdoorClass, bool useOwnPart, Single& ownUse,
                             SolarGainAtClass solarGain);

}  // namespace qn7
