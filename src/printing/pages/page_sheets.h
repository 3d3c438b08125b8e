#pragma once
// The print selection's sheets that the page forms print: the energy and power bar charts, the
// thermal bridges with the mean
// U-value table, the heat generation's summary, and its units, one page each by the unit's kind.
#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kThermalBridgeSheet = 15;
inline constexpr Integer kThermalBridgeFrameText = 3604;
inline constexpr Integer kHeatSummarySheet = 28;
inline constexpr Integer kHeatUnitSheet = 29;
inline constexpr Integer kHeatUnitFrameText = 3611;

// Unit n of the heat supply on a framed page of its own, by its kind (ordinary units, heat
// pumps, solar collectors; other kinds print the frame alone). A number outside 1..UnitNr is told and
// prints nothing. Outside a print job the printed page ends its document.
void PrintHeatUnit(Integer n);

// Pages of the thermal-bridge sheet: a page for every 25 groups, at least one; none with Auto
// set and no group.
double ThermalBridgeSheetPages(Integer autoValue);

// Fills the sheets' entries of the print job and the page bodies of the print selection.
void InstallPageFormSheets();

}  // namespace qn7
