#pragma once
// The accumulator conversion of the hot-water design power, as a plain function: the record's
// private member AccumulatorPowerSteps is this.
#include "runtime/types.h"

namespace qn7::hot_water_design {

// Where the third step factor 4.2538 - 0.0061 P reaches 0 (about 697.34 kW): values at or above
// it pass through unchanged.
inline constexpr double kStepLimit = 4.2538 / 0.0061;

// Converts a power in one to three steps: direction 0 from the draw-off power to the design power
// of a heater with an accumulator (P / F(P)), any other direction back (P * F(P)). The value
// takes the intermediate results, so after 2 or 3 steps it holds the value before the last step.
// Any other number of steps gives no value (0). A step factor of exactly 0 raises error 11.
double AccumulatorPowerSteps(double& value, Integer direction, Integer steps);

}  // namespace qn7::hot_water_design
