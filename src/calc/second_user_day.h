#pragma once
// Makes the second user day of a run complete before the user days are
// calculated, by taking over what the first one has and the second one does not
// set for itself.
#include "runtime/types.h"

namespace qn7 {

// Both copy every ventilation and climate-control setting of one user day
// (1..2) into the other, element by element and without checks: the system
// choice, flows, supply air, cooling, fans (of the detailed-fan record only
// IsSet, nr and text), forced night cooling, the indoor temperature limits and
// the further fan, heat-recovery and intake-air arrays. A user day outside 1..2
// is error 9. The two differ only in the order of their arguments.
void CopyVentilationSettingsInto(Integer destination, Integer source);
void CopyVentilationSettings(Integer source, Integer destination);

// For every load type, season and room type without a schedule in user day 1,
// user day 2 takes user day 1's loads of both day parts and its year-split
// switch; where user day 1 has a schedule, user day 2 keeps its own loads.
void CopyUnscheduledLoads();

}  // namespace qn7
