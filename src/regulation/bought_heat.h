#pragma once
// The heat the building buys, per heat use, as the regulation check counts it: every unit's bought
// fuel in kWh and the heat the units left uncovered bought as direct electricity.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;

// kWh per m² of `area` for heat use 0..3 (all, radiators, ventilation, hot water): the sums the
// check's carriers make, in their order. A zero area raises the division error.
std::array<Single, 4> BoughtHeatByUse(const Primärenergi& supply, Single area);

}  // namespace qn7
