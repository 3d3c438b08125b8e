#pragma once
// When a project starts to use two user days, user day 2 begins as a copy of user day 1: the
// settings of the climate-control system, and the operating schedules and load tables of every
// room type. Later edits of user day 1 are not copied again.
namespace qn7 {

void CopyDay1VentToDay2();
// For every room type, schedule type 1..3 and part 1..2: where user day 1 has a schedule, user
// day 2 gets a copy of it (in its own schedule when it has one); where it has none, user day 2
// loses its assignment (its schedule too when that is number 1) and takes user day 1's load
// tables instead.
void CopyDay1SchedulesToDay2();

}  // namespace qn7
