#pragma once
// The project's distribution of its operation over the months: per group 0..10 and month 0..12
// the operating share of the month and the operating days, and the control switches 0..20 (1 the
// operating-period mode).
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"

namespace qn7 {

struct MonthDistrubInput {
  FixedArray2<Single, 0, 10, 0, 12> MonthDistrub_Factors{};
  FixedArray<Integer, 0, 20> MonthDistrub_Control{};
  // Operating days per group 0..10 and month 0..12 (0 the year); every group starts with the
  // calendar's days.
  FixedArray2<Integer, 0, 10, 0, 12> DaysOnMonth = [] {
    FixedArray2<Integer, 0, 10, 0, 12> days{};
    constexpr Integer kDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int g = 0; g <= 10; ++g)
      for (int m = 0; m <= 12; ++m) days(g, m) = kDays[m];
    return days;
  }();
};

MonthDistrubInput& MonthDistrub();

// The building's operating share of a month for a group (the month shares of the heat supply).
inline Single MonthShares(Integer group, Integer month) { return MonthDistrub().MonthDistrub_Factors.at(group, month); }
// Above 0 when the run uses operating periods.
inline Integer PeriodMode() { return MonthDistrub().MonthDistrub_Control.at(1); }

}  // namespace qn7
