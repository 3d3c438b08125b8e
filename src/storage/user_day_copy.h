#pragma once
// User day 2 made a copy of user day 1.
#include "runtime/types.h"

namespace qn7 {

// For a new project: copies user day 1's climate-control, temperature and room-type values to
// user day 2, sets the day-part hours (0, 5, 2, 0) and the free-heat shares (99), and leaves
// USERDAY_I at 2. Room types 1..Ll_Max_rumstyper, rounded; error 9 above 100.
void CopyUserDay1To2();

// After a file that holds one user day: copies user day 1's climate-control, room-type, fan-detail
// and efficiency values and its schedules (as separate schedules of their own) to user day `Day`
// (2 in practice). USERDAY_I stays as it is; the temperature limits are not copied. `Counter` is
// the loop counter the callers hand in; it holds 13 afterwards.
void CopyUserDay1ToDay(Integer Day, Single& Counter);

}  // namespace qn7
