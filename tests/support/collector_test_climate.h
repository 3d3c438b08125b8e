#pragma once
// The climate of the solar-collector tests: constant radiation of 96 W/m2 direct and 48 W/m2
// diffuse on the horizontal surface (nothing on the others), 16 degC in both day parts of classes
// 10 and 11, with 1000 + 500 hours in class 10 and 2000 hours by day in class 11.
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7::test {

inline void SetUpCollectorTestClimate() {
  solarFactorForDirectionHook() = [](Integer direction, Integer kind, Single) -> Single {
    if (direction != 0) return 0.0f;
    return kind == 1 ? 96.0f : 48.0f;
  };
  RunTables& run = runTables();
  for (int t = 10; t <= 11; ++t) {
    run.Kv_DayPartTemp.at(1, t) = 16.0f;
    run.Kv_DayPartTemp.at(2, t) = 16.0f;
  }
  run.Kv_EffectiveHours.at(1, 10) = 1000.0f;
  run.Kv_EffectiveHours.at(2, 10) = 500.0f;
  run.Kv_EffectiveHours.at(1, 11) = 2000.0f;
  balanceTables().Kv_LowestUsedClass.at(0) = 10;
  balanceTables().Kv_HighestUsedClass.at(0) = 11;
  run.Kv_LowestClass.at(0) = 10;
  run.Kv_HighestClass.at(0) = 11;
}

}  // namespace qn7::test
