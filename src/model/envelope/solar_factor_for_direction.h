#pragma once
// The solar value of one surface direction at an outdoor temperature, from the current site's
// solar curves. Until the solar-radiation code provides it, the value is what the hook below
// gives, and 0 (the solar calculation switched off) when the hook is empty.
#include <functional>

#include "common/runtime/types.h"

namespace qn7 {

// direction 0..4 (0 horizontal, 1 south, 2 east, 3 west, 4 north), kind 1 or 2, outdoor
// temperature in degC.
Single GetSolarFactorForDirection(Integer direction, Integer kind, Single outdoorTemp);

using SolarFactorForDirectionHook = std::function<Single(Integer direction, Integer kind, Single outdoorTemp)>;
SolarFactorForDirectionHook& solarFactorForDirectionHook();

}  // namespace qn7
