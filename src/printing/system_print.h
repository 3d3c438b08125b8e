#pragma once
// The climate-control system of one user day on a printed page: the system, its flows, options,
// supply-air temperatures, fan and heat-recovery figures, cooling, night cooling or window
// airing, the allowed indoor temperatures and the fan schedule; then the details of special
// supply-air temperature, outdoor-controlled flow and detailed heat recovery.
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kSystemPrintErrorTitle = "PRINTOUT SYSTEM";
// The progress-sheet number of the system page.
inline constexpr Integer kSystemPrintProgressSheet = 14;

// The page of the current user day (USERDAY_I). It stays open for the caller; errors end it with
// a message, what was drawn stays.
void PrintSystem();

// The detail sections from value row `row` on (top 0.6 row + 6.7 cm); the row is advanced past
// what was printed.
void PrintSystemDetails(double& row);

// Whether the details have anything to print for the current user day.
bool SystemDetailsApply();

}  // namespace qn7
