#pragma once
// The denominators by which the climate system's absolute extra losses are spread over the
// outdoor-temperature classes of a user day.
#include "runtime/types.h"

namespace qn7 {

// Values of Bv_LossisChoice1: how the absolute losses are spread over the classes.
inline constexpr Integer kLossSpreadByHours = 0;
inline constexpr Integer kLossSpreadByDegreeHours = 1;

// The factor the base of case 0 (one user day), 1 (weekday) or 2 (holiday) carries beside the
// user day's own weights; a share of a case's base is the class's weight times this factor over
// the base, so that each user day's classes take the whole loss between them.
double LossBaseWeekShare(int baseCase);

// Fills Lv_LossisHeatBase and Lv_LossisCoolBase over the classes in use (Kv_LowestUsedClass(0)
// ..Kv_HighestUsedClass(0)): the summed class hours, or with the spreading by temperature
// difference (Bv_LossisChoice1 = 1) the degree-hours below the heating and above the cooling set
// point, neither below 0. All 1 while the losses are off (Bv_LossisSet = 0). With one user day the set points of
// user day 2 are made those of user day 1 first, and stay so.
void SumLossDistributionBases();

}  // namespace qn7
