#pragma once
// Occupants open windows when the room gets warm: the day and night indoor temperatures that the
// system calculation left per outdoor-temperature class are pulled toward the outdoor temperature
// by an opening degree that grows with the indoor temperature (Bv().Fönsteröppningar). From the
// aired temperatures the indoor temperatures below the user day's lowest allowed temperature are
// assigned to the outdoor classes (Lv_LowIndoorTemp slots -1 day, -2 night).
#include <functional>

#include "runtime/types.h"

namespace qn7 {

// Airs the current user day (USERDAY_I) over the classes in use, then runs the regulation check
// so that its figures follow the new temperatures. Run-time errors reach the caller; the tables
// keep what was written so far.
void WindowAiring();

// Only CAV (1), exhaust-air (4) and natural-draught (5) systems leave the windows to the users.
bool WindowAiringApplies(Integer userDay);

// The building-regulation check of the result window, which lives above the calculation; nothing
// while empty.
std::function<void()>& windowAiringRegulationHook();

}  // namespace qn7
