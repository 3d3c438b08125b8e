#include "model/loads/duration_of_power.h"

#include <memory>

#include "runtime/runtime_error.h"
#include "model/project.h"

namespace qn7 {

namespace {

std::size_t MonthSlot(int month) {
  if (month < 1 || month > 12) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(month - 1);
}

std::size_t ColourSlot(int index) {
  if (index < 0 || index > 2) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(index);
}

}  // namespace

Single& DurationOfPower_Class::PercentDay(int month) { return percentDay_[MonthSlot(month)]; }
Single DurationOfPower_Class::PercentDay(int month) const { return percentDay_[MonthSlot(month)]; }
Single& DurationOfPower_Class::PercentNight(int month) { return percentNight_[MonthSlot(month)]; }
Single DurationOfPower_Class::PercentNight(int month) const { return percentNight_[MonthSlot(month)]; }
Long& DurationOfPower_Class::color(int index) { return color_[ColourSlot(index)]; }
Long DurationOfPower_Class::color(int index) const { return color_[ColourSlot(index)]; }

DurationOfPower_Class& durationOfPowerSettings() {
  return CurrentProject().powerDuration.get();
}

void resetDurationOfPowerSettings() { CurrentProject().powerDuration.reset(); }

}  // namespace qn7
