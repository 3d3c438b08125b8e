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

// Gives `u` a value unlike its default in every field its record stores that CopyOf does not
// carry (CopyRecordOf does), and price values beyond the one a run reads, in the unit's price and
// in its fuel's; each differs with `seed`.
inline void GiveTheFieldsOnlyTheRecordCarries(PrimärEnergiUnits& u, float seed = 1.0f) {
  u.HeatCircTempMaxCOPRes = 41.5f + seed;
  u.HeatCircTempMinCOPRes = 23.25f + seed;
  u.LimitedPowerTemp = 7.75f + seed;
  u.MaxTempHP = 58.0f + seed;
  u.DeadTime = 45.0f + seed;
  u.NrOfSetPointE = 2;  // the record holds TempER from -5 to the count + 5
  for (int i = -5; i <= 7; ++i) u.TempER.at(i) = 0.5f * static_cast<float>(i) + seed;
  for (int i = -2; i <= 3; ++i) u.DtSet.at(i) = 1.5f * static_cast<float>(i) + 0.25f + seed;
  for (int i = -3; i <= 3; ++i) u.StorageTankVolume.at(i) = 100.0f + 10.0f * static_cast<float>(i) + seed;
  for (int p = 0; p <= 2; ++p) {
    u.ReserveRowA.at(p) = 1.0f + static_cast<float>(p) + seed;
    u.ReserveRowB.at(p) = 2.0f + static_cast<float>(p) + seed;
    u.ReserveRowC.at(p) = 3.0f + static_cast<float>(p) + seed;
    for (int d = 0; d <= 3; ++d) {
      const float at = static_cast<float>(10 * p + d);
      u.HeatPartKind.at(p, d) = 0.1f * at + seed;
      u.ReserveTableA.at(p, d) = 0.2f * at + seed;
      u.ReserveTableB.at(p, d) = 0.3f * at + seed;
      for (int q = 1; q <= 3; ++q) u.PowerMax.at(q, p, d) = static_cast<float>(q) * at + seed;
    }
  }
  for (int f = 0; f <= 2; ++f) u.ReserveFlags.at(f) = f != 1;
  for (PriceAdvanced* price : {&u.Price, &u.Fuel.PriceA}) {
    price->PriceValuesLast1 = 2;
    price->PriceValuesLast2 = 3;
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 3; ++j)
        if (i + j > 0) price->PriceValues.at(i, j) = static_cast<float>(i * 4 + j) + 0.5f + seed;
  }
}

}  // namespace qn7::test
