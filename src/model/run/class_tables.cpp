/*
 * Turns the run's subscripts, some negative and some starting at 1, into positions in the tables'
 * fixed arrays, checking them before the cell is reached. Each table's mutable accessor does the
 * lookup and returns a reference into its cells; the const one forwards to it and returns a copy.
 * Outdoor classes go through ClassOffset.
 */
#include "model/run/class_tables.h"

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Class -100 gives 0, class 0 gives 100 and class 100 gives 200, the last place.
inline int ClassOffset(int outdoorClass) {
  CheckSubscript(outdoorClass, kClassMin, kClassMax);
  return outdoorClass - kClassMin;
}

}  // namespace

Single& UserDaySlotClassTable::at(int userDay, int slot, int outdoorClass) {
  CheckSubscript(userDay, 1, 2);
  CheckSubscript(slot, -2, 2);
  // User day 2, slot -1, class 5 is cells[1][1][105].
  return cells[userDay - 1][slot + 2][ClassOffset(outdoorClass)];
}
Single UserDaySlotClassTable::at(int userDay, int slot, int outdoorClass) const {
  // The cast only shares the checked lookup; nothing is written through it.
  return const_cast<UserDaySlotClassTable*>(this)->at(userDay, slot, outdoorClass);
}

Single& UserDayClassSlotTable::at(int userDay, int outdoorClass, int slot) {
  CheckSubscript(userDay, 1, 2);
  CheckSubscript(slot, -2, 2);
  // The class comes before the slot, so a class's five slots lie side by side.
  return cells[userDay - 1][ClassOffset(outdoorClass)][slot + 2];
}
Single UserDayClassSlotTable::at(int userDay, int outdoorClass, int slot) const {
  return const_cast<UserDayClassSlotTable*>(this)->at(userDay, outdoorClass, slot);
}

Single& AverageYearFactorTable::at(int j, int outdoorClass) {
  CheckSubscript(j, 0, 3);
  return cells[j][ClassOffset(outdoorClass)];
}
Single AverageYearFactorTable::at(int j, int outdoorClass) const {
  return const_cast<AverageYearFactorTable*>(this)->at(j, outdoorClass);
}

Single& EffectiveHoursTable::at(int dayPart, int outdoorClass) {
  CheckSubscript(dayPart, 0, 2);
  return cells[dayPart][ClassOffset(outdoorClass)];
}
Single EffectiveHoursTable::at(int dayPart, int outdoorClass) const {
  return const_cast<EffectiveHoursTable*>(this)->at(dayPart, outdoorClass);
}

Integer& ClimateHoursTable::at(int dayPart, int column, int outdoorClass) {
  CheckSubscript(dayPart, 0, 2);
  CheckSubscript(column, 0, 12);
  // Subscripts are stored in the reverse of the argument order; swapping them here would address
  // other cells.
  return cells[ClassOffset(outdoorClass)][column][dayPart];
}
Integer ClimateHoursTable::at(int dayPart, int column, int outdoorClass) const {
  return const_cast<ClimateHoursTable*>(this)->at(dayPart, column, outdoorClass);
}

Single& HotWaterHeatClassTable::at(int userDay, int kind, int dayPart, int outdoorClass) {
  CheckSubscript(userDay, 1, 2);
  CheckSubscript(kind, 0, 5);
  CheckSubscript(dayPart, 0, 2);
  return cells[userDay - 1][kind][dayPart][ClassOffset(outdoorClass)];
}
Single HotWaterHeatClassTable::at(int userDay, int kind, int dayPart, int outdoorClass) const {
  return const_cast<HotWaterHeatClassTable*>(this)->at(userDay, kind, dayPart, outdoorClass);
}

Single& MonthFactorTable::at(int entry, int month) {
  CheckSubscript(entry, 0, 10);
  CheckSubscript(month, 0, 12);
  // Entry and month both start at 0 and need no shift.
  return cells[entry][month];
}
Single MonthFactorTable::at(int entry, int month) const {
  return const_cast<MonthFactorTable*>(this)->at(entry, month);
}

}  // namespace qn7
