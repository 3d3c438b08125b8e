#pragma once
// A quantity known for the four main compass directions, at any direction between them.
#include "runtime/types.h"

namespace qn7 {

// Compass angles run from south through west: 0 south, 90 west, 180 north, 270 east (360 south
// again). Between two main directions the value is linear in the angle; below 0 or above 360 it
// is 0. Note the order of the last two values: east (270) before north (180).
Single InterpolateCompassValue(Single angle, Single valueSouth, Single valueWest, Single valueEast,
                               Single valueNorth);

}  // namespace qn7
