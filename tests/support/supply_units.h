#pragma once
// A production unit of catalogue heater `heater` added after the supply's last unit.
#include <memory>

#include "model/supply/heat_catalogue.h"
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

// The supply emptied and given one unit of catalogue heater `heater`, set up as the catalogue
// sets it.
inline PrimärEnergiUnits& GiveOnlyCatalogueUnit(Primärenergi& supply, Integer heater) {
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  supply.UnitNr = 0;
  PrimärEnergiUnits& unit = AddSupplyUnit(supply, heater);
  unit.SetStandardValues(HeatCatalogue(), heater);
  supply.NrOfUnits = supply.UnitNr;
  return unit;
}

// The supply with `units` production units: small ground heat pumps first, so that every unit
// delivers part of the heat, and the building's own first unit last, taking what they leave.
inline void GiveSupplyUnits(Primärenergi& supply, int units) {
  constexpr Integer kGroundHeatPump = 1;
  const Primärenergi::UnitRef own = supply.UnitPtr(1);
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  supply.UnitNr = 0;
  for (int i = 1; i < units; ++i) {
    PrimärEnergiUnits& pump = AddSupplyUnit(supply, kGroundHeatPump);
    pump.SetStandardValues(HeatCatalogue(), kGroundHeatPump);
    pump.LimitedPower = 4.0f * static_cast<Single>(i);
  }
  supply.UnitNr = static_cast<Integer>(supply.UnitNr + 1);
  supply.SetUnit(supply.UnitNr, own);
  supply.NrOfUnits = supply.UnitNr;
}

// The catalogue's flat solar collector put before the supply's own units, as the whole-run
// benchmarks add it.
inline PrimärEnergiUnits& PutCatalogueCollectorFirst(Primärenergi& supply) {
  constexpr Integer kFlatCollector = 10;
  PrimärEnergiUnits& collector = AddSupplyUnit(supply, kFlatCollector);
  collector.SetStandardValues(HeatCatalogue(), kFlatCollector);
  supply.NrOfUnits = supply.UnitNr;
  for (Integer u = supply.UnitNr; u > 1; --u) supply.SwitchUnit(u - 1, u);
  return collector;
}

}  // namespace qn7::test
