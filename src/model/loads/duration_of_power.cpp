/*
 * Reaches the diagram settings through the current project, so reading and resetting act on the
 * same held object; a colour index is checked before the array is touched.
 */
#include "model/loads/duration_of_power.h"

#include <memory>

#include "runtime/runtime_error.h"
#include "model/project.h"

namespace qn7 {

namespace {

std::size_t ColourSlot(int index) {
  if (index < 0 || index > 2) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(index);
}

}  // namespace

Long& DurationOfPower_Class::color(int index) { return color_[ColourSlot(index)]; }

DurationOfPower_Class& durationOfPowerSettings() {
  return CurrentProject().powerDuration.get();
}

void resetDurationOfPowerSettings() { CurrentProject().powerDuration.reset(); }

}  // namespace qn7
