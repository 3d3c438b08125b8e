#pragma once
// A production unit of catalogue heater `heater` added after the supply's last unit.
#include <memory>

#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7::test {

inline PrimärEnergiUnits& AddSupplyUnit(Primärenergi& supply, Integer heater = 0) {
  auto unit = std::make_shared<PrimärEnergiUnits>();
  unit->Heater_Nr = heater;
  supply.UnitNr = static_cast<Integer>(supply.UnitNr + 1);
  supply.SetUnit(supply.UnitNr, unit);
  return *unit;
}

}  // namespace qn7::test
