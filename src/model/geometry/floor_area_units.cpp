/*
 * Resolves the optional unit first, then passes value, unit and the current Bv_Totalyta to the
 * three-argument overload.
 */
#include "model/geometry/floor_area_units.h"

#include "model/input/bv_input.h"
#include "settings/formatting.h"

namespace qn7 {

Single ToPowerUnit(double v, std::optional<double> u) { return ToPowerUnit(v, PowerUnit(u), Bv().Bv_Totalyta); }

Single ToEnergyUnit(double v, std::optional<double> u) { return ToEnergyUnit(v, EnergyUnit(u), Bv().Bv_Totalyta); }

}  // namespace qn7
