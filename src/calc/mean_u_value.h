#pragma once
// The mean U-value (Um, W/m²K) of the building envelope: the heat-loss coefficient of its opaque
// parts, windows, doors and thermal bridges over the gross envelope area.
#include "common/runtime/types.h"

namespace qn7 {

// Um from the project's envelope data and the thermal-bridge groups of `Um()`, whose bridge sums
// it refreshes first; -1 when the envelope has no area. Changes nothing but `Um()`.
Single CalcMeanUValue();

}  // namespace qn7
