#pragma once
// The heaviness class of a heaviness coefficient (per unit of area): 0 light, 1 medium, 2 heavy.
#include "runtime/types.h"

namespace qn7 {

// 0 above 0.035, 2 below 0.01375, otherwise 1 (both limits themselves give 1: the comparison
// is made in the precision of the stored values).
Integer HeavinessClassOf(Single value);

}  // namespace qn7
