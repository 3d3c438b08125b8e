#pragma once
// The preparation every class of the energy balance starts with (PrepareClass, declared with the
// balance's other steps): its temperatures, hot-water powers, leakage conductances, the heat
// supply's per-unit records of the class, the export table's hour rows and the supply-air
// temperature difference its heat balance asks of the design flow.
#include "calc/balance_steps.h"

namespace qn7 {

// Rows of the export table that hold the class hours of day parts 1 and 2.
inline constexpr int kClassHoursRowDay = 2;
inline constexpr int kClassHoursRowNight = 3;

}  // namespace qn7
