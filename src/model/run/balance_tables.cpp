#include "model/run/balance_tables.h"

#include "runtime/runtime_error.h"
#include "model/run/run_state.h"

namespace qn7 {

namespace {

void Require(bool inside) {
  if (!inside) Raise(Err::SubscriptOutOfRange);
}

bool IsClass(int outdoorClass) { return outdoorClass >= kClassMin && outdoorClass <= kClassMax; }

std::size_t GainsIndex(int userDay, int kind, int dayPart, int outdoorClass) {
  Require(userDay >= 1 && userDay <= 2 && kind >= 0 && kind <= 4 && dayPart >= 1 && dayPart <= 2 &&
          IsClass(outdoorClass));
  return static_cast<std::size_t>((userDay - 1) + 2 * (kind + 5 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin))));
}

std::size_t UserDayPartIndex(int userDay, int dayPart, int outdoorClass) {
  Require(userDay >= 1 && userDay <= 2 && dayPart >= 1 && dayPart <= 2 && IsClass(outdoorClass));
  return static_cast<std::size_t>((userDay - 1) + 2 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin)));
}

std::size_t DayPartIndex(int dayPartIndex, int outdoorClass) {
  Require(dayPartIndex >= 0 && dayPartIndex <= 1 && IsClass(outdoorClass));
  return static_cast<std::size_t>(dayPartIndex + 2 * (outdoorClass - kClassMin));
}

std::size_t ClassBalanceIndex(int dayPart, int row, int outdoorClass) {
  Require(dayPart >= 0 && dayPart <= 2 && row >= 0 && row < ClassBalanceTable::kRows &&
          outdoorClass >= kClassMin && outdoorClass <= kClassMax + 1);
  return static_cast<std::size_t>(dayPart + 3 * (row + ClassBalanceTable::kRows * (outdoorClass - kClassMin)));
}

std::size_t PowerItemIndex(int item, int dayPart, int outdoorClass) {
  Require(item >= 0 && item <= 3 && dayPart >= 1 && dayPart <= 2 && IsClass(outdoorClass));
  return static_cast<std::size_t>(item + 4 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin)));
}

}  // namespace

Single& PowerItemTable::at(int item, int dayPart, int outdoorClass) {
  return cells[PowerItemIndex(item, dayPart, outdoorClass)];
}
Single PowerItemTable::at(int item, int dayPart, int outdoorClass) const {
  return cells[PowerItemIndex(item, dayPart, outdoorClass)];
}

Single& ClassBalanceTable::at(int dayPart, int row, int outdoorClass) {
  return cells[ClassBalanceIndex(dayPart, row, outdoorClass)];
}
Single ClassBalanceTable::at(int dayPart, int row, int outdoorClass) const {
  return cells[ClassBalanceIndex(dayPart, row, outdoorClass)];
}

Single& GainsByClass::at(int userDay, int kind, int dayPart, int outdoorClass) {
  return cells[GainsIndex(userDay, kind, dayPart, outdoorClass)];
}
Single GainsByClass::at(int userDay, int kind, int dayPart, int outdoorClass) const {
  return cells[GainsIndex(userDay, kind, dayPart, outdoorClass)];
}

Single& UserDayPartClassTable::at(int userDay, int dayPart, int outdoorClass) {
  return cells[UserDayPartIndex(userDay, dayPart, outdoorClass)];
}
Single UserDayPartClassTable::at(int userDay, int dayPart, int outdoorClass) const {
  return cells[UserDayPartIndex(userDay, dayPart, outdoorClass)];
}

Single& DayPartClassTable::at(int dayPartIndex, int outdoorClass) {
  return cells[DayPartIndex(dayPartIndex, outdoorClass)];
}
Single DayPartClassTable::at(int dayPartIndex, int outdoorClass) const {
  return cells[DayPartIndex(dayPartIndex, outdoorClass)];
}

BalanceTables& balanceTables() { return CurrentRun().balance.get(); }
void resetBalanceTables() { CurrentRun().balance.reset(); }

}  // namespace qn7
