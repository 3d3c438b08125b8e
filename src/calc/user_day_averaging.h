#pragma once
// After the passes of a user day: the mean indoor temperatures per part of day and period, the
// mean supply-air flows, the chillers' electricity per part of the week, the user day's heating
// and cooling powers per class, the monthly result sets and their year total weighted by the
// user days' shares of the week, and the heat lost with the waste hot water.
namespace qn7 {

// Averages and weights the user day USERDAY_I. With two user days (Bl_TwoUserDays) user day 1
// leaves its temperature sums for user day 2 to combine; each user day weighs
// Lv_DaysPerWeek(u) / 7.
void AverageUserDay();

// At the start of a run: a run that calculates user day 1 alone leaves the second user day's
// class powers at 0, never at an earlier run's values, for the year summary reads them.
void ClearSecondUserDayClassPowers();

}  // namespace qn7
