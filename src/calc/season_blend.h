#pragma once
// The internal loads are given for winter and for summer; a class takes them by its position in
// the year, the cumulative per cent of the hours at or below it.
#include "runtime/types.h"

namespace qn7::season_blend {

// Seasons of the User and Exch components.
inline constexpr int kSummer = 1;
inline constexpr int kWinter = 2;
// Year positions at which the winter and the summer figure hold in full; linear between.
inline constexpr Single kWinterPosition = 20.0f;
inline constexpr Single kSummerPosition = 70.0f;
// Hours of a year in the day part (10 h) and the night part (14 h).
inline constexpr double kDayPartYearHours[3] = {0.0, 3650.0, 5110.0};

}  // namespace qn7::season_blend
