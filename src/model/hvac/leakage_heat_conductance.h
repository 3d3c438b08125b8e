#pragma once
// The heat conductance of the building's uncontrolled air leakage, W/K: the one source of it for
// the balance, the design power and the indoor-temperature procedures. Beside it, the cooling of
// the supply-air and return-air streams by the ducts' exchange with their surroundings.
#include "runtime/types.h"

namespace qn7 {

struct BvInput;

// For day part DayPart (1 = day part 1, any other value = day part 2) at the indoor and outdoor
// temperatures given (degC), for the current user day USERDAY_I.
// Ordinarily |(1 + Bv_Leakfakt × √|ΔT| / 100) × Bv_Leaking × Bv_VOLYM / 3600 × 1215.6|, rounded
// to a Single before the absolute value. With system choice 4 or 5 and the temperature-driven
// air change switched on (Bv_Details(u, 5, 6) exactly 1), the air changes come from the curve of
// row 6 of Bv_Details instead: the rate at the upper break point when the indoor side is not
// warmer, otherwise the straight line through the two break points (extended beyond them, not
// below 0; the mean of the two rates when the break points coincide).
// Error 9 for a user day outside 1..2, 6 for a result beyond a Single.
Single LeakageHeatConductance(Integer DayPart, double IndoorTemp, double OutdoorTemp);
// The same for user day u of the given input, for the per-class callers that hold both.
Single LeakageHeatConductance(const BvInput& bv, Integer u, Integer DayPart, double IndoorTemp, double OutdoorTemp);

// How far the supply-air stream at AirTemp (degC) cools along its path, K, for a flow of Flow
// l/(s m²) of floor; negative when the surroundings warm it. Items 5..7 of the user day's
// air-path table (Bv_VerkningsgradVariUse on exactly 1, conductance W/K in
// Bv_VerkningsgradVariabel(u, 0, item)) face RefTemp, the ground temperature Bv_Base(3) and the
// item's own fixed temperature Bv_VerkningsgradVariabel(u, 1, 7). A zero flow divides by a
// capacity flow of 0.001 W/K: large but finite.
Single AirPathTempRise(Single Flow, Single RefTemp, Single AirTemp);

// The same for the return-air stream with items 8..10 (capacity-flow floor 0.01 W/K). 0 unless
// the air-path exchange as a whole is on (Bv_VerkningsgradVariabel(u, 1, 5) exactly 1).
Single AirPathTempRiseAlt(Single Flow, Single RefTemp, Single AirTemp);

}  // namespace qn7
