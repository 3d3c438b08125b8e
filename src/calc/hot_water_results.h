#pragma once
// The domestic hot water of the current user day in its result sets: the power and yearly
// energy of the hot-water use, split into its two parts by the day share, and the energy spread
// over the twelve months.
namespace qn7 {

// Writes the HotWater component of MonthResults(USERDAY_I, 0..12); the month powers are left
// as they are. With two user days the months of both user days are written, each weighed by its
// share of the week's days (Lv_DaysPerWeek), so that the week's months add up to the year.
void HotWaterToResults();

}  // namespace qn7
