#pragma once
// One row of the monthly table evaluated straight from the result sets: a month, the year and
// the year total of a row code, and the result part behind it. Codes follow the table's rows:
// 0..15, 36 and 37 result parts, 16..19 production unit 1 and 20..23 unit 2 by use (radiators,
// ventilation, hot water, all), 20000 all uses of unit 5.
#include "runtime/types.h"
#include "platform/form_access.h"
#include "results/monthly/month_data.h"

namespace qn7 {

class FysikalClass;

// A code without a row, as the month and year totals give it.
inline constexpr Single kNoMonthRow = -999.0F;
inline constexpr Integer kUnit5TotalCode = 20000;

// The window's "Periody": true while "Hela året" is selected (a form without it: the whole year).
bool WholeYearChosen(const FormAccess& form);

// Month `month` (0 the year) of a row for a part of day: the window's month set, or the month
// brought to the run's year (month × run year / window year; 0 when the window's year is 0); the
// heat-supply rows per m² of floor area (0 without a floor area). -999 for a code without a row;
// with "Del av året" scaled by the month's share in operation.
Single EVal1(const FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer code, Integer month,
             Integer day);
// The year value of a row; 0 for a code without a row.
Single EValTotal_xx(MonthDataState& state, MonthWindowKind kind, Integer code, Integer day);
// The year total following the period choice: the year value ("Hela året"; -999 without a row,
// the run's electricity total for row 11 on screen) or the sum of the twelve months.
Single EValTotal_VV(const FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer code, Integer day);
// The result part of a row in the current user day's month set; nullptr for a code without one.
FysikalClass* GetObject(MonthDataState& state, Integer code, Integer month);
// The row writer of the result window's signature: writes nothing; a presentation mode outside
// 1..3 is told.
void set_2_rad();

}  // namespace qn7
