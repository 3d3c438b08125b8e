#pragma once
// The ten test figures of a solar collector for the energy-supply dialogs and the solar
// printout, worked out on a copy of the unit from the climate hours and the heat demand of the
// last run: peak and yearly radiation on the collector, what it captures with and without its
// losses, and what the building takes from it (or, for a collector without a demand limit, its
// own production).
#include <span>
#include <string>

#include "model/supply/production_unit.h"

namespace qn7 {

// texts[0..9] (kWh/m2 and W/m2 figures are "-" for a collector area of 0.001 m2 or less):
// 0 peak radiation W/m2, 1 its power kW, 2 peak capture W/m2, 3 peak net capture W/m2,
// 4 yearly radiation kWh/m2, 5 capture kWh/m2, 6 net capture kWh/m2, 7 net capture MWh,
// 8 heat used kWh/m2, 9 heat used MWh. The unit is not changed. Error 9 for fewer than ten texts.
void FillCollectorYearTable(const PrimärEnergiUnits& unit, std::span<std::string> texts);

// The same, with the collector's own production in 8 (kWh/m2, left as it was without an area)
// and 9 (kWh, "0.0").
void FillCollectorProductionTable(const PrimärEnergiUnits& unit, std::span<std::string> texts);

}  // namespace qn7
