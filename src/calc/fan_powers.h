#pragma once
// The heat the fans of the current user day's air-handling unit give off for an air heat flow,
// split over the places it ends up in: along the supply path, in the return air and in the room.
#include "runtime/types.h"

namespace qn7 {

// heatFlow is the air's heat-capacity flow in W/K; the others are results in W (with a heat
// flow of 1 W/K they read as temperature rises of the air in K). supply1..supply3 are the shares
// of the supply path, motor the fan motors' term (already added to supply1 when the fan-data
// table puts it there, else to supply3), exhaustMotor the exhaust fan's motor term (left as it
// was when the motor term is formed from both fans together), room the share that reaches the
// room. Error 9 when the current user day is not 1 or 2.
void CalcFanPowers(Single& supply1, Single& supply2, Single& supply3, Single& motor, Single& exhaustMotor,
                   Single heatFlow, Single& room);

}  // namespace qn7
