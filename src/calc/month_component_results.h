#pragma once
// Completes one month set of a user day after its balance: day-part totals, radiator heat, the
// heat, cooling and electricity totals, extra electricity, hot water and the monthly operating
// shares of lighting, persons and appliances.
#include "calc/cooling_classification.h"
#include "runtime/types.h"

namespace qn7 {

// The real step behind SumComponentResultsForMonth (result_summing.h). A run-time error shows
// its own message and leaves the month as far as it got; the run goes on with the next month.
void SumComponentResultsForMonthStep(Integer userDay, Integer month);

}  // namespace qn7
