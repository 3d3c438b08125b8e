#pragma once
// The printed page of the heating power dimensioning: the stored choices of the power
// dimensioning window worked out afresh (indoor temperature, UA value, design outdoor
// temperatures, the outdoor-temperature-dependent power, the gains counted against it, the
// ventilation air's heating coil and the total), day part 1 and 2 side by side.
#include "calc/design_heating_power.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kSetpointHeatErrorTitle = "PRINTOUT SETPOINT HEAT";
// The gains and supply-air rises counted when nothing was ever stored: all but the own gain.
inline constexpr Integer kDefaultGainOptions = 126;

// The design-power record of the stored choices (Bv().EffDim), before the calculation.
DimEffektRecord SetpointHeatRecord();

// Draws the page on the print target after the page frame. It ends neither page nor document:
// the caller starts the next page or ends the job. A zero gain set stores the default set.
void PrintSetpointHeat();

}  // namespace qn7
