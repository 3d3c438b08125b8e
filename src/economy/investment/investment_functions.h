#pragma once
// The present-value factor of a constant yearly amount, as the investment diagrams draw it.
// Rates are in percent outside (5 means 5 %).
#include "runtime/types.h"

namespace qn7 {

// (1 - (1 + r/100)^-n) / (r/100); n itself at a rate of practically 0 (|r| <= 0.0001), 0 for a
// period of practically 0 (|n| <= 0.00001). Error 6 or 11 when the power fails (r = -100).
Single NuValueFactor(Single r, Single n);

}  // namespace qn7
