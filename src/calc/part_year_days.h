#pragma once
// The part-year calculation: the days of operation of each month (1..12, 0 the year's total)
// against which the run scales that month's energies (Pv_TimeDefUse, Pv_TimeDefPart). Not stored
// in the project: the values hold from the window's OK until the program ends.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The days the window starts from: the stored days while the part-year calculation is on, else
// the operating-period days of group 0 (DaysOnMonth(0, 0..12)); shortest texts.
std::array<std::string, 13> PartYearDayTexts();
// The sum of the month texts 1..12 (an empty or unreadable text counts 0).
double PartYearDaySum(const std::array<std::string, 13>& texts);
// The part-year calculation is on when the months do not add up to a whole year.
bool PartYearDaysDiffer(double sum);
// OK: on stores the typed days 0..12, off the operating-period days of group 0.
void StorePartYearDays(bool on, const std::array<std::string, 13>& texts);

}  // namespace qn7
