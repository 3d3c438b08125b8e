#pragma once
// The hot-water power a new building starts with, from its own hot-water use.
#include "runtime/types.h"

namespace qn7 {

class QVV_Class;

// W per m² of floor, the same in both day parts: the mean power of the day's busiest hour, which
// draws an eighth of the day's hot water in a dwelling (the morning and evening peaks of many
// households) and a fifth in premises (the use gathered into a working day), the day being the
// year's hot-water energy over 365 days. The kind is the regulation check's building category.
// The use record's year energy is in kWh per m².
Single HotWaterDesignPower(const QVV_Class& use);
// The same for a dwelling's or premises' use, whatever the regulation category.
Single HotWaterDesignPowerOfKind(const QVV_Class& use, bool dwelling);

// Whether the use record is of a dwelling's hot water (its kind 0, as a new dwelling starts with).
bool IsDwellingHotWaterUse(const QVV_Class& use);

// A project saved before new projects were sized holds the fixed power every new project then
// started with (129 W/m² in premises, 109.35 in a dwelling, in all three day parts): that power
// is sized as a new project's is, by the kind of hot-water use. Any other power is the user's and stays. True when it sized.
bool SizeUntouchedHotWaterPower(QVV_Class& use);

}  // namespace qn7
