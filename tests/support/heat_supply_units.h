#pragma once
// A heat supply with units added in priority order, each a new unit with its defaults.
#include <memory>

#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7::test {

inline void AddDefaultUnits(Primärenergi& supply, int n) {
  for (int i = 0; i < n; ++i) {
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = std::make_shared<PrimärEnergiUnits>();
  }
}

// A fresh heat supply given three units: a boiler "Panna", a heat pump "VP" and a solar-cell unit "Sol".
inline void AddBoilerHeatPumpAndSolarCells(Primärenergi& supply) {
  supply.NrOfUnits = 0;
  AddDefaultUnits(supply, 3);
  supply.NrOfUnits = 3;
  supply.Unit(1).Name = "Panna";
  supply.Unit(2).Name = "VP";
  supply.Unit(3).Name = "Sol";
  supply.Unit(3).Heater_Nr = 14;
}

}  // namespace qn7::test
