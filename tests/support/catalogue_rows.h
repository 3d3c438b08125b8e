#pragma once
// Rows of the heat-plant catalogue's sort and fuel blocks as the catalogue file gives them; the
// block must have been made (reset) to hold row `nr`.
#include <string>

#include "model/supply/heat_catalogue.h"

namespace qn7::test {

inline void CatalogueSort(Integer nr, const std::string& name) {
  CatalogueLine line;
  line(1) = name;
  PrimEnergyDataUnitBlockUnit row;
  row.ReadDataRaw(line, 1);
  HeatCatalogue().Sorts.SetUnit(nr, row);
}

// A fuel named `name` of sort row `sort` with `energyPerUnit` kWh per unit of its measure.
inline void CatalogueFuel(Integer nr, const std::string& name, Integer sort, const std::string& energyPerUnit) {
  CatalogueLine line;
  line(1) = name;
  line(4) = std::to_string(sort);
  line(6) = energyPerUnit;
  PrimEnergyDataUnitBlockUnit row;
  row.ReadDataRaw(line, 6);
  HeatCatalogue().Fuels.SetUnit(nr, row);
}

}  // namespace qn7::test
