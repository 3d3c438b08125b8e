#pragma once
// A solar-cell unit of 50 m2 facing south at 40 degrees, 15 % efficient, that gives electricity
// and no heat, added after the heat supply's last unit.
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/types.h"

namespace qn7::test {

// The unit's place.
inline Integer AddSouthFacingSolarCells(Primärenergi& supply) {
  // Cells added beside others share their choice; the first cells keep theirs off.
  const Integer exported = supply.Solceller_Export();
  const Integer place = supply.UnitNr + 1;
  supply.CheckAndSetDim_Units(place);
  supply.UnitNr = place;
  PrimärEnergiUnits& cells = supply.Unit(place);
  cells.Heater_Nr = 14;
  cells.DoRad = cells.DoVent = cells.DoWater = 0;  // electricity only, no heat
  cells.SolarArea = 50.0f;
  cells.SolarDirection = 0;
  cells.SolarInClin = 40;
  cells.SolarEfficiencyDirect = 0.15f;
  cells.SolarEfficiencyDiffuse = 0.15f;
  cells.Solceller_Export = exported;
  return place;
}

}  // namespace qn7::test
