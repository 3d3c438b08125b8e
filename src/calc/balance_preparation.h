#pragma once
// Preparation steps of the main energy balance that the run driver calls before the balance:
// the building's storage factor, the monthly operating weights per outdoor-temperature class,
// and the base-zone and intake-air temperatures of the user day.
#include "runtime/types.h"

namespace qn7 {

// The factor (p1 light, p2 medium, p3 heavy building) for the building's heat-storage size
// Lv_MaxStoreEffekt; 1 for a size of 0. With a typed storage size (heaviness choice 3) it is
// interpolated against the reference sizes instead; coinciding reference sizes raise error 11.
Single SizeDependentFactor(Single p1, Single p2, Single p3);

// Rebuilds the hour-weighted monthly operating weights of every class (Pv_ClassMonthWeight),
// the extra electricity's hours per month (Pv_GroupMonthHours) and the year means (month 0)
// of the monthly operating shares of the load groups 0..6.
void ClearRunAccumulators();

// Splits the base's conductance (Bv_BaseUA), fills the base-zone temperatures Kv_BaseZoneTemp
// per mix, day part and class with their values at the warmest class in use, and the intake-air
// temperature Kv_IntakeTemp of the current user day: the outdoor temperature, or the special
// intake curve when it is switched on.
void SplitBaseArea();

}  // namespace qn7
