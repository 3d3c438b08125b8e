#pragma once
// The climate system's extra energy losses as the power one outdoor-temperature class and day
// part carries. The kind of loss is a pair (a, b): (1, 1) radiator heating, (1, 2) ventilation
// heating, (2, 2) cooling, (2, 1) hot water.
#include "runtime/types.h"

namespace qn7 {

// An absolute yearly loss (kWh/m2) spread over the classes in use by the bases of
// SumLossDistributionBases, W/m2 of floor for class c, user day U and day part d 1..2. The hot
// water gives its entered value itself. 0 while the losses are off, for an unknown kind or
// spreading, and for a zero base (no hours or degree-hours to spread over).
Single AbsoluteLossForClass(Integer a, Integer b, Integer c, Integer U, Integer d);

// The entered percentage of the kind applied to Power.
Single RelativeLossForClass(Integer a, Integer b, Single Power, Integer U, Integer d);

}  // namespace qn7
