#include "model/input/month_distrub_input.h"

namespace qn7 {

namespace {

constexpr Integer kLastDefaultGroup = 8;
constexpr Single kDaysOfYear = 365.0f;
constexpr Single kFullMonthPercent = 100.0f;
// Control switches 3..9 after the per-group clearing.
constexpr Integer kControlFrom3[] = {0, 0, 2, 2, 0, 2, 2};

}  // namespace

MonthDistrubInput::MonthDistrubInput() {
  // Every group starts with the calendar's days; the defaults then set the year of the groups
  // in use.
  constexpr Single kCalendarDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (Integer g = 0; g <= 10; ++g)
    for (Integer m = 0; m <= 12; ++m) DaysOnMonth.at(g, m) = kCalendarDays[m];
  SetDefaultMonthShares(*this);
}

void SetDefaultMonthShares(MonthDistrubInput& d) {
  d.MonthDistrub_Control.at(1) = 0;
  d.MonthDistrub_Control.at(2) = 1;
  for (Integer k = 0; k <= kLastDefaultGroup; ++k) {
    d.DaysOnMonth.at(k, 0) = kDaysOfYear;
    d.MonthDistrub_Factors.at(k, 0) = 12.0f;
    for (Integer m = 1; m <= 12; ++m) {
      d.MonthDistrub_FactorsInd(0, k, m) = kFullMonthPercent;
      d.MonthDistrub_Factors.at(k, m) = 1.0f;
    }
    // Groups 0..8 clear switches 3..11; 3..9 then get their values below.
    d.MonthDistrub_Control.at(k + 3) = 0;
  }
  for (Integer i = 0; i < 7; ++i) d.MonthDistrub_Control.at(3 + i) = kControlFrom3[i];
  for (Integer k = 0; k <= kLastDefaultGroup; ++k)
    for (Integer m = 0; m <= 12; ++m) d.MonthPart_Factors.at(k, m) = 0.0f;
}

void SetDefaultMonthShares(Integer /*mode*/, Integer /*option*/) { SetDefaultMonthShares(MonthDistrub()); }

}  // namespace qn7
