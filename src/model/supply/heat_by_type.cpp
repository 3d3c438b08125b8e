#include "model/supply/heat_by_type.h"

#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

constexpr Integer kElectricityFuelOfType = 3;

}  // namespace

void PrimEnergy_All_Class::setPrimEnergy(const Primärenergi& supply) {
  for (int part = 0; part <= 2; ++part)
    for (int quantity = 1; quantity <= 4; ++quantity)
      for (int consumer = 0; consumer <= 3; ++consumer)
        for (int row = -1; row <= 25; ++row) PrimEnergySum(row, consumer, quantity, part) = 0.0f;

  const Integer n = supply.UnitNr;
  for (Integer u = 1; u <= n; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    const Integer h = unit.Heater_Nr;
    const bool electric = unit.FuelNr == kElectricityFuelOfType;
    for (Integer c = 0; c <= 3; ++c) {
      for (Integer p = 0; p <= 2; ++p) {
        const Single bought = supply.Energy(p, c, 3, u);
        // A tariff-priced unit is costed at its price value once, like any other.
        const Single values[5] = {0.0f, supply.Energy(p, c, 2, u), bought, unit.Price.Value(0) * bought,
                                  unit.Energy * supply.Energy(p, c, 5, u)};
        for (int q = 1; q <= 4; ++q) {
          PrimEnergySum(0, c, q, p) += values[q];
          if (electric) PrimEnergySum(-1, c, q, p) += values[q];
          PrimEnergySum.at(h, c, q, p) += values[q];
        }
      }
    }
  }
}

}  // namespace qn7
