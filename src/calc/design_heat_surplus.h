#pragma once
// The heat surplus the ventilation of the current user day must carry away at its most
// demanding design point, W per m2 of floor. Five points compete: the class and day part with
// the largest internal gains (by day and by night), the warmest classes in use with the summer
// gains and the coldest with the winter gains, all at the class's highest indoor temperature.
#include "runtime/types.h"

namespace qn7 {

// P: the largest surplus; K: the design point 0..4 that gave it (0 largest gains, 1 and 2 the
// warmest day and night, 3 and 4 the coldest); B: that point's internal gains, the heat load the
// design-flow formula takes. Only a strictly larger value wins, so ties keep the earlier point.
// A floor area of 0 is error 11, for the caller's handler. Program-wide state is only read.
void DesignHeatSurplus(double& P, Integer& K, Single& B);

}  // namespace qn7
