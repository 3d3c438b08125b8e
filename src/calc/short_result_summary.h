#pragma once
// The short result summary: a finished run condensed into the year figures of one spreadsheet
// page (heat need per use; what each heat production unit buys for heating and ventilation and
// for hot water, with cost, power and fuel; solar heat; district cooling; building and tenant
// electricity; electric heating). Gathering only reads the year result, the heat supply, the fuel
// catalogue and the regulation check; short_result_sheet.h writes the page.
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// One row of bought energy: a production unit, the units merged into row 3, or all units (row 4).
// Amounts are in the fuel's own measure, energies in kWh, costs in thousands of kr, powers in kW.
struct ShortResultUnitRow {
  std::string Name;  // empty for a row without a unit
  std::string FuelName;
  std::string SortName;
  Single HeatingAmount = 0.0f;
  Single HeatingEnergy = 0.0f;
  Single HeatingCost = 0.0f;
  Single HeatingPower = 0.0f;
  std::string HeatingFuelText;
  Single HotWaterAmount = 0.0f;
  Single HotWaterEnergy = 0.0f;
  Single HotWaterCost = 0.0f;
  Single HotWaterPower = 0.0f;
  std::string HotWaterFuelText;
};

// Year figures in kWh (the year result's Wh per m² times the floor area / 1000).
struct ShortResultSummary {
  Single HeatNeedRadiators = 0.0f;
  Single HeatNeedVentilation = 0.0f;
  Single HeatNeedHotWater = 0.0f;
  Single HeatNeedTotal = 0.0f;
  // Rows 1 to 3 the listed units (row 3 all from the third on when there are four or more),
  // row 4 the sum of rows 1 to 3.
  FixedArray<ShortResultUnitRow, 1, 4> UnitRows{};
  Single SolarHeatingVentilation = 0.0f;
  Single SolarHotWater = 0.0f;
  Single SolarTotal = 0.0f;
  Single DistrictCooling = 0.0f;
  Single CoolingMachinesLiquid = 0.0f;
  Single CoolingMachinesAir = 0.0f;
  Single LightingAndAppliances = 0.0f;
  Single Fans = 0.0f;
  Single ExtraElectricity = 0.0f;
  Single ExtraBuilding = 0.0f;
  Single ExtraTenant = 0.0f;
  Single BuildingElectricity = 0.0f;
  Single TenantElectricity = 0.0f;
  // The solar cells' yield for the building's own use, which the result window's electricity
  // total is less (0 without cells).
  Single SolarCells = 0.0f;
  Single ElectricHeatingEnergy = 0.0f;
  Single ElectricHeatingCost = 0.0f;
  Single ElectricHeatingPower = 0.0f;
};

// The figures of the last run. A unit whose fuel number or whose fuel's sort the catalogue lacks
// raises the catalogue's error (9 or 91); nothing is changed either way.
ShortResultSummary GatherShortResultSummary();

}  // namespace qn7
