#pragma once
// The energy-supply figures of the result window (panel EnergySupplyInSiff): per production unit
// of the current heat supply the heat produced (with the building's need), the fuel bought (or
// its CO2 with the check box CO2show ticked) and its cost, by use (radiators, ventilation, hot
// water, total), with a sums row per group and whether production covers the need.
namespace qn7 {

class FormAccess;

inline constexpr int kSupplyPanelRows = 9;  // unit rows 0..8 per group

void SetPrimenergySiff(FormAccess& Res);

}  // namespace qn7
