#pragma once
// The domestic hot water of the current user day in its result sets: the power and yearly
// energy of the hot-water use, split into its two parts by the day share, and the energy spread
// over the twelve months.
namespace qn7 {

// Writes the HotWater component of MonthResults(USERDAY_I, 0..12); the month powers are left
// as they are.
void HotWaterToResults();

}  // namespace qn7
