#pragma once
// Day-part totals of a result component, and the moves between the run's summed result and the
// month sets: the month summary by the months' time parts and the run's energies into the year.
#include "runtime/types.h"

namespace qn7 {

class FysikalClass;

// Both day parts of power, peak and energy; element 0 the larger power and the summed energy.
void SetResultBothCases(FysikalClass& component, double power1, double power2, double energy1,
                        double energy2);
// Element 0 of power, peak and energy from elements 1 and 2.
void SetTotalFromParts(FysikalClass& component);

// The summed result's energies into the current user day's year set, and the electricity, heat
// and cooling totals of every month and of that year set rebuilt from their parts.
void StoreCaseEnergiesStep();
// With month time parts in use: the summed result anew as the sum of the current user day's month
// sets, each scaled to its month's time part (the month sets are scaled too).
void AddMonthsToSummaryStep();

}  // namespace qn7
