/*
 * Turns range-checked subscripts of the two class tables into zero-based cells, and holds the
 * single HelperState, built on first use and replaced whole on reset.
 */
#include "common/helper_state.h"

#include <memory>

#include "common/runtime/runtime_error.h"

namespace qn7 {

namespace {

void CheckIndex(int value, int lower, int upper) {
  if (value < lower || value > upper) Raise(Err::SubscriptOutOfRange);
}

// Returns the pointer by reference so that a reset can swap the object behind it.
std::unique_ptr<HelperState>& holder() {
  static auto state = std::make_unique<HelperState>();
  return state;
}

}  // namespace

Single& UserDaySlotClassTable::at(int userDay, int slot, int outdoorClass) {
  CheckIndex(userDay, 1, 2);
  CheckIndex(slot, -2, 2);
  CheckIndex(outdoorClass, kClassMin, kClassMax);
  // User day 2, slot -2 is cells[1][0].
  return cells[userDay - 1][slot + 2][outdoorClass - kClassMin];
}

// The cast only reuses the checked lookup; the cell is read and returned by value.
Single UserDaySlotClassTable::at(int userDay, int slot, int outdoorClass) const {
  return const_cast<UserDaySlotClassTable*>(this)->at(userDay, slot, outdoorClass);
}

Single& UserDayClassSlotTable::at(int userDay, int outdoorClass, int slot) {
  CheckIndex(userDay, 1, 2);
  CheckIndex(outdoorClass, kClassMin, kClassMax);
  CheckIndex(slot, -2, 2);
  return cells[userDay - 1][outdoorClass - kClassMin][slot + 2];
}

Single UserDayClassSlotTable::at(int userDay, int outdoorClass, int slot) const {
  return const_cast<UserDayClassSlotTable*>(this)->at(userDay, outdoorClass, slot);
}

HelperState& helperState() { return *holder(); }
// References taken from helperState() before this call dangle afterwards; fetch them again.
void resetHelperState() { holder() = std::make_unique<HelperState>(); }

}  // namespace qn7
