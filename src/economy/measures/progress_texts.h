#pragma once
// The progress line of a running analysis and its time texts.
#include <string>

#include "model/economy/total_analys_class.h"
#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

// s seconds as "12sek ", "3min 4sek " or "2tim 2min " (seconds dropped past the hour).
std::string TidVisning(Long Sekunderi);

// The share done, the total and remaining time and the simulations done; moves the total
// estimate a quarter of the way to the newest projection once a thousandth is done. `now` is the
// clock the elapsed time is measured on.
std::string InfoOfAnalyticText(TotalAnalysClass& analys, Single TotAnalys, Integer Combinationer, Date now);
std::string InfoOfAnalyticText(TotalAnalysClass& analys, Single TotAnalys, Integer Combinationer);

}  // namespace qn7
