#pragma once
// Completes one month set of a user day after its balance: day-part totals, radiator heat, the
// heat, cooling and electricity totals, extra electricity, hot water and the monthly operating
// shares of lighting, persons and appliances.
#include "common/runtime/types.h"

namespace qn7 {

// The real step behind SumComponentResultsForMonth (result_summing.h). A run-time error shows
// its own message and leaves the month as far as it got; the run goes on with the next month.
void SumComponentResultsForMonthStep(Integer userDay, Integer month);

// The cooling factor that turns the months' chiller electricity back into chiller cooling into
// runTables().Bv_CoolFactorCombined: user day 1's factor, or with the weekday/holiday split the
// one that is not district cooling, or both weighted by their chiller electricity
// (Lv_ChillerElUserDay), five weekdays to two holidays when there is none. Both factors district
// cooling: left as it was.
void SetCombinedCoolFactor();

}  // namespace qn7
