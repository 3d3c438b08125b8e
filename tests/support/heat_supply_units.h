#pragma once
// A heat supply with units added in priority order, each a new unit with its defaults.
#include <memory>

#include "model/supply/heat_supply.h"

namespace qn7::test {

inline void AddDefaultUnits(Primärenergi& supply, int n) {
  for (int i = 0; i < n; ++i) {
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = std::make_shared<PrimärEnergiUnits>();
  }
}

}  // namespace qn7::test
