#pragma once
// How many hours of the day and of the night the indoor air spends at each half-degree level over
// the classes in use of the current user day (Lv_LowIndoorTemp slots 1, 2), and from that the
// indoor temperature reached at the same cumulative share of hours as each outdoor class
// (slots -1 day, -2 night), for the results on low indoor temperatures.
#include "runtime/types.h"

namespace qn7 {

// Half-degree level of a temperature (degC): Int(2t + 0.49), 100 above 49.7, -100 below -49.7.
Integer TempToClass(Single t);

// A run-time error ends it with the warning box "Dr_IndoorTempFreq_error"; the tables keep what
// was written so far and the system calculation goes on.
void Dr_IndoorTempFreq();

}  // namespace qn7
