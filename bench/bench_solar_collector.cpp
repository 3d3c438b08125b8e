#include <benchmark/benchmark.h>

#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/production_unit.h"

// The unit calculation asks a solar collector for its production in every outdoor-temperature
// class of every user day, and the solar-cell distribution asks again per repetition.
static void BM_SolarProdFastYearOfClasses(benchmark::State& state) {
  qn7::solarFactorForDirectionHook() = [](qn7::Integer g, qn7::Integer kind, qn7::Single t) {
    return (kind == 1 ? 40.0f : 90.0f) + 2.0f * g + 0.5f * t;
  };
  for (int t = -60; t <= 60; ++t) {
    qn7::runTables().Kv_DayPartTemp.at(1, t) = t / 2.0f + 2.0f;
    qn7::runTables().Kv_DayPartTemp.at(2, t) = t / 2.0f - 2.0f;
  }
  qn7::BuildingHorizon().Actual = 1;
  qn7::PrimärEnergiUnits unit;
  unit.SolarArea = 10.0f;
  unit.SolarUValue = 3.5f;
  unit.SolarMediaTemp = 45.0f;
  unit.SolarMediaMass = 20.0f;
  unit.UseHorisont = 1;
  unit.SolarInClin = 45;
  unit.SolarDirection = 10;
  unit.Right();
  for (auto _ : state) {
    float sum = 0.0f;
    for (qn7::Integer t = -60; t <= 60; ++t) sum += unit.SolarProdFast(t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 121);
  qn7::solarFactorForDirectionHook() = nullptr;
  qn7::BuildingHorizon().Actual = 0;
}
BENCHMARK(BM_SolarProdFastYearOfClasses);
