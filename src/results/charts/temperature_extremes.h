#pragma once
// How many hours a year a quantity of the last run lies at or above five levels, by day and by
// night: the outdoor temperature (0), the damped outdoor temperature of the balance classes (1),
// the indoor temperature (2) or the solar gain in W/m² (3); and its value at the highest and the
// lowest class with hours.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kExtremeLevels = 5;

struct ExtremesEvaluation {
  // Texts of the extreme rows: [0] at the highest class, [1] at the lowest, one decimal cut down.
  std::array<std::string, 2> day;
  std::array<std::string, 2> night;
  // False when a day part has no hours: the result rows keep what they showed.
  bool hoursFilled = false;
  // The weekday and holiday columns are shown (indoor temperature of a week of two kinds of day).
  bool weekSplit = false;
  std::array<Long, kExtremeLevels> dayHours{}, nightHours{};
  std::array<Long, kExtremeLevels> dayWeekday{}, nightWeekday{}, dayHoliday{}, nightHoliday{};
};

// The default levels a quantity starts with.
std::array<Single, kExtremeLevels> DefaultExtremeLevels(Integer valueType);

// Levels in °C (W/m² for the solar gain), each counted at its class (2 x level, half to even).
// The indoor hours of a run of one user day are those of that day over the whole week; a run of
// two weighs each by its days of the week.
ExtremesEvaluation EvaluateTemperatureExtremes(Integer valueType, const std::array<Single, kExtremeLevels>& levels);

}  // namespace qn7
