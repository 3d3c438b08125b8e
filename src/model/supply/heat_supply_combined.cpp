// The run's energy per heater type, for electricity-fuelled units and for solar collectors; the
// system's electric power maxima; the order of the unit list.
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

constexpr Integer kCombinedElectricityFuel = 3;
constexpr Integer kCombinedSolarCollectorHeater = 10;
constexpr Integer kCombinedRowCollectors = -2;
constexpr Integer kCombinedRowElectric = -1;
constexpr Integer kCombinedRowAll = 0;

}  // namespace

void Primärenergi::set_Combined() {
  for (int row = -2; row <= kMaxUnits; ++row)
    for (int c = 0; c <= 3; ++c)
      for (int p = 0; p <= 2; ++p)
        for (int k = 1; k <= 4; ++k) Combined(row, c, p, k) = 0.0f;

  for (Integer u = 1; u <= UnitNr; ++u) {
    const PrimärEnergiUnits& unit = Unit(u);
    const Integer h = unit.Heater_Nr;
    const Integer f = unit.FuelNr;
    const bool counted = unit.SortNr != -1;
    for (int c = 0; c <= 3; ++c) {
      for (int k = 1; k <= 4; ++k) {
        for (int p = 1; p <= 2; ++p) {
          const Single v = counted ? Energy(p, c, k, u) : 0.0f;
          // Part 0 is the sum of the day and night parts, not the stored whole-day value.
          for (const int part : {p, 0}) {
            Combined(kCombinedRowAll, c, part, k) += v;
            if (f == kCombinedElectricityFuel) Combined(kCombinedRowElectric, c, part, k) += v;
            if (h == kCombinedSolarCollectorHeater) Combined(kCombinedRowCollectors, c, part, k) += v;
            Combined.at(h, c, part, k) += v;
          }
        }
      }
    }
  }
}

void Primärenergi::Set_MaxElectricalPower() {
  MaxPower_Electric.Fill(0.0f);
  MaxPower_Tot.Fill(0.0f);
  // The regulation sums what every electric heater can give, not the largest of them.
  InstalledElectricPower = 0.0f;
  for (Integer u = 1; u <= UnitNr; ++u) {
    const PrimärEnergiUnits& unit = Unit(u);
    if (unit.FuelNr != kCombinedElectricityFuel) continue;
    InstalledElectricPower += unit.InstalledElectricPower();
    for (int p = 0; p <= 2; ++p) {
      // The largest single electric unit, but the sum of their total maxima.
      if (unit.MaxPower_Electric(p) > MaxPower_Electric(p)) MaxPower_Electric(p) = unit.MaxPower_Electric(p);
      for (int c = 0; c <= 3; ++c) MaxPower_Tot(p, c) += unit.MaxPower_Tot(p, c);
    }
  }
}

void Primärenergi::SwitchUnit(Integer A, Integer B) {
  if (A < 1 || A > NrOfUnits || B < 1 || B > NrOfUnits || A == B) return;
  std::swap(Units.at(A), Units.at(B));
}

void Primärenergi::Calc_SolarCellDistrub() {
  Solceller_ProdToLight_U = 0;
  Solceller_ProdToLight_B = 0;
  Solceller_ProdToAux_U = 0;
  Solceller_ProdToAux_B = 0;
  Solceller_ProdToExtra_U = 0;
  Solceller_ProdToExtra_B = 0;
  Solceller_ProdToCool_A = 0;
  Solceller_ProdToCool_W = 0;
  Solceller_ProdToFan = 0;
  Solceller_UseAllHeater = 0;
  Solceller_ProdToRad.Fill(0);
  Solceller_ProdToVent.Fill(0);
  Solceller_ProdToHotWater.Fill(0);
}

}  // namespace qn7
