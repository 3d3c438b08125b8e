#pragma once
// The preparation every class of the energy balance starts with (PrepareClass, declared with the
// balance's other steps): its temperatures, hot-water powers, leakage conductances, the heat
// supply's per-unit records of the class, the variable list's hour columns and the supply-air
// temperature difference its heat balance asks of the design flow.
#include "calc/balance_steps.h"

namespace qn7 {

// Columns of the variable list (ClassCurveTable) that hold the class hours of day parts 1 and 2.
inline constexpr int kClassHoursRowDay = 3;
inline constexpr int kClassHoursRowNight = 4;

// (indoor temperature of day part 1 - that of day part 2) x the class's loss factor / 2.4 for
// the user day USERDAY_I and the class (-100..100; error 9 outside): the heat a room warmer by
// day than by night loses over the whole day, W/m2.
double ClassDifferenceTerm(int outdoorClass);

}  // namespace qn7
