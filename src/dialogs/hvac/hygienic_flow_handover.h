#pragma once
// What "Lägg in flöden som hygienflöden" hands to the ventilation dialog of a user day: the winter
// flows of user day 1 for the day and the night as the texts of its hygienic-flow boxes ("0.00"
// in the system's number format, unit entry 0, l/s per m² floor area).
#include <string>

#include "runtime/types.h"

namespace qn7 {

class HygienicFlows;

// The flow slots of the working set that the ventilation dialog's hygienic boxes show.
inline constexpr int kHygDayFlowSlot = 3;
inline constexpr int kHygNightFlowSlot = 4;

struct HygienicFlowTexts {
  std::string day;    // HygDayExc(0)
  std::string night;  // HygNightExc(0)
};
HygienicFlowTexts HandedHygienicFlowTexts(const HygienicFlows& flows);

// Where no ventilation dialog is open to take them: the texts go into the working set of user
// day `userDay` (1..2) as that dialog's OK stores its boxes, each in the unit l/s m² and with its
// internal flow. Nothing of the project changes before a climate-control dialog commits the set.
void StoreHygienicFlowsInWorkSet(Integer userDay, const HygienicFlowTexts& texts);

}  // namespace qn7
