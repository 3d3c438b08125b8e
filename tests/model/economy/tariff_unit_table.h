#pragma once
// A hand-filled year for pricing one production unit by a district-heating tariff: class 0 only,
// with 1000 day hours and 2000 night hours, half of each in January and half in July.
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7::test {

inline void FillOneClassYear() {
  RunTables& rt = runTables();
  rt.Kv_EffectiveHours.at(1, 0) = 1000.0f;
  rt.Kv_EffectiveHours.at(2, 0) = 2000.0f;
  for (int p = 0; p <= 2; ++p) {
    climateTables().Kv_MonthShare.at(p, 1, 0) = 0.5f;
    climateTables().Kv_MonthShare.at(p, 7, 0) = 0.5f;
  }
}

// The unit buys `day` kW in day part 1 and `night` kW in day part 2 of class 0, the day's heat
// split over two kinds.
inline void BuyHeatInClassZero(Integer unit, Single day, Single night) {
  constexpr Integer kBoughtQuantity = 3;
  RunTables& rt = runTables();
  rt.UnitHeatDetail(1, 1, kBoughtQuantity, unit, 0) = day / 2.0f;
  rt.UnitHeatDetail(1, 3, kBoughtQuantity, unit, 0) = day / 2.0f;
  rt.UnitHeatDetail(2, 2, kBoughtQuantity, unit, 0) = night;
}

}  // namespace qn7::test
