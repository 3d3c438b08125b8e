#pragma once
// User day 2 made a copy of user day 1.
namespace qn7 {

// For a new project: copies user day 1's climate-control, temperature and room-type values to
// user day 2, sets the day-part hours (0, 5, 2, 0) and the free-heat shares (99), and leaves
// USERDAY_I at 2. Room types 1..Ll_Max_rumstyper, rounded; error 9 above 100.
void CopyUserDay1To2();

}  // namespace qn7
