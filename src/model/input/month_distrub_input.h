#pragma once
// The project's distribution of its operation over the months: per group 0..10 and month 0..12
// (0 the whole year) the operating share of the month, the typed percentages behind it, the days
// and the monthly part factors, and the control switches 0..20 (1 the operating-period mode).
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct MonthDistrubInput {
  MonthDistrubInput();

  FixedArray2<Single, 0, 10, 0, 12> MonthDistrub_Factors{};
  FixedArray<Integer, 0, 20> MonthDistrub_Control{};
  // (a, k, m): a 0 the typed share of month m in percent; a 1 a second table of the dialog.
  BoundedArray<Single> MonthDistrub_FactorsInd{0, 1, 0, 10, 0, 12};
  FixedArray2<Single, 0, 10, 0, 12> DaysOnMonth{};
  FixedArray2<Single, 0, 10, 0, 12> MonthPart_Factors{};

  // ---- Stored by the project file (closing sections) ----
  Integer MonthDistrub_Site = 0;
};

MonthDistrubInput& MonthDistrub();

// The neutral distribution: groups 0..8 spread evenly over the twelve months of a 365-day year,
// no monthly part factors, and the fixed control switches 1..11. The months' days, the second
// percentage table and the groups 9 and 10 are left alone. A new project starts from it and the
// readers give it to files older than these settings.
void SetDefaultMonthShares(MonthDistrubInput& d);
// The same on the current project. Every caller passes mode 1 and option -1, the only values
// with a known meaning; the arguments change nothing.
void SetDefaultMonthShares(Integer mode, Integer option);

// The building's operating share of a month for a group (the month shares of the heat supply).
inline Single MonthShares(Integer group, Integer month) { return MonthDistrub().MonthDistrub_Factors.at(group, month); }
// Above 0 when the run uses operating periods.
inline Integer PeriodMode() { return MonthDistrub().MonthDistrub_Control.at(1); }

}  // namespace qn7
