/*
 * Checks each index of the climate tables before a cell is touched, raising SubscriptOutOfRange
 * for a bad one, and owns the single program-wide state that holds those tables, made on first
 * use.
 */
#include "model/climate/climate_lib_state.h"

#include <memory>

#include "common/runtime/runtime_error.h"

namespace qn7 {

namespace {

// With classes -100..100, class -100 gives offset 0 and class 20 gives 120.
inline int ClassOffset(int outdoorClass) {
  if (outdoorClass < kClassMin || outdoorClass > kClassMax) Raise(Err::SubscriptOutOfRange);
  return outdoorClass - kClassMin;
}

inline void CheckRange(int value, int low, int high) {
  if (value < low || value > high) Raise(Err::SubscriptOutOfRange);
}

// Returns the pointer itself, not the state, so that a reset can replace the object.
std::unique_ptr<ClimateLibState>& holder() {
  static auto state = std::make_unique<ClimateLibState>();
  return state;
}

}  // namespace

Single& AverageYearFactorTable::at(int j, int outdoorClass) {
  CheckRange(j, 0, 3);
  return cells[j][ClassOffset(outdoorClass)];
}
Single AverageYearFactorTable::at(int j, int outdoorClass) const {
  CheckRange(j, 0, 3);
  return cells[j][ClassOffset(outdoorClass)];
}

Single& EffectiveHoursTable::at(int dayPart, int outdoorClass) {
  CheckRange(dayPart, 0, 2);
  return cells[dayPart][ClassOffset(outdoorClass)];
}
Single EffectiveHoursTable::at(int dayPart, int outdoorClass) const {
  CheckRange(dayPart, 0, 2);
  return cells[dayPart][ClassOffset(outdoorClass)];
}

Integer& ClimateHoursTable::at(int dayPart, int column, int outdoorClass) {
  CheckRange(dayPart, 0, 2);
  CheckRange(column, 0, 12);
  // Subscripts run opposite to the arguments: at(1, 2, -100) is cells[0][2][1].
  return cells[ClassOffset(outdoorClass)][column][dayPart];
}
Integer ClimateHoursTable::at(int dayPart, int column, int outdoorClass) const {
  CheckRange(dayPart, 0, 2);
  CheckRange(column, 0, 12);
  return cells[ClassOffset(outdoorClass)][column][dayPart];
}

ClimateLibState& climateLibState() { return *holder(); }

// Destroys the old state, so references taken earlier from climateLibState() or a table's at()
// dangle; fetch them again afterwards.
void resetClimateLibState() { holder() = std::make_unique<ClimateLibState>(); }

}  // namespace qn7
