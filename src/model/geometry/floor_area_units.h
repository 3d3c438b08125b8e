#pragma once
// Specific values in the units of the settings, for the open project's building.
#include <optional>

#include "runtime/types.h"

namespace qn7 {

// A specific value (per m² of floor area) in the unit; the absolute units multiply by the
// building's floor area Bv_Totalyta.
Single ToPowerUnit(double v, std::optional<double> u = std::nullopt);
Single ToEnergyUnit(double v, std::optional<double> u = std::nullopt);

}  // namespace qn7
