/*
 * Times the two heat-pump steps of each class, CalcHeatPumpCOPAll and then DistrubHeatPump,
 * against a demand that shrinks as it gets warmer. BenchHeatPump builds the unit and BenchClasses
 * runs the sweep; the two registered benchmarks differ only in the efficiency mode they pass.
 */
#include <benchmark/benchmark.h>

#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "model/supply/heat_pump_test_unit.h"

// A heat pump's COP and its share of the demand are worked out for every outdoor-temperature
// class of every user day of every run: one pass over the 201 classes of a user day.

namespace {

qn7::PrimärEnergiUnits BenchHeatPump(qn7::Integer efficiencyMode) {
  qn7::PrimärEnergiUnits u;
  qn7::test::MakeGroundSourceHeatPump(u);
  u.EfficencyMode = efficiencyMode;
  // At half a degree per class this range spans classes -60 to 60, so the sweep also meets
  // temperatures outside it.
  u.OutdoorTempMin = -30.0f;
  u.OutdoorTempMax = 30.0f;
  if (efficiencyMode != 0) {  // along the power, with a limited source
    u.HeatCircLowLimit = 0.5f;
    u.HeatCircHighLimit = 20.0f;
    u.HeatCircLow = 2.0f;
    u.HeatCircHigh = 12.0f;
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue = 4.0f;
  }
  u.Connect = 12;
  return u;
}

void BenchClasses(benchmark::State& state, qn7::Integer efficiencyMode) {
  qn7::HeatCatalogue().Fuels.reset(-1, 3);
  qn7::RunTables& run = qn7::runTables();
  for (qn7::Integer t = qn7::kClassMin; t <= qn7::kClassMax; ++t)
    for (qn7::Integer p = 1; p <= 2; ++p) run.Kv_DayPartTemp.at(p, t) = t / 2.0f;
  qn7::PrimärEnergiUnits unit = BenchHeatPump(efficiencyMode);
  qn7::PrimärEnergiUnits::DayPartValues power{};
  power(1) = 3.0f;
  power(2) = 3.0f;
  qn7::PrimärEnergiUnits::DayPartValues hours{};
  hours(1) = 10.0f;
  hours(2) = 14.0f;
  qn7::DemandMatrix need{}, heat{}, fuel{};
  for (auto _ : state) {
    for (qn7::Integer t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
      // Demand is 0.4 per degree below 18, which is class 36: class 0 gives 7.2 and class 35 gives
      // 0.2. Without the test, warmer classes would get a negative load.
      const float load = t < 36 ? (18.0f - t / 2.0f) * 0.4f : 0.0f;
      for (qn7::Integer d = 1; d <= 2; ++d) {
        need(d, 1) = load;
        need(d, 2) = load * 0.3f;
        // Does not depend on the class, so some demand remains when the other two are zero. All
        // three are rewritten per class, so a change a call makes to them does not carry over.
        need(d, 3) = 1.5f;
      }
      benchmark::DoNotOptimize(unit.CalcHeatPumpCOPAll(0, t, need));
      unit.DistrubHeatPump(1, power, 0.0f, 1.0f, unit.Prior, need, heat, fuel, hours);
      benchmark::DoNotOptimize(fuel);
    }
  }
  // One item is one class, so the reported rate is classes per second.
  state.SetItemsProcessed(state.iterations() * qn7::kClassCount);
}

}  // namespace

static void BM_HeatPumpClassesByTemperature(benchmark::State& state) { BenchClasses(state, 0); }
BENCHMARK(BM_HeatPumpClassesByTemperature);

static void BM_HeatPumpClassesByPowerLimitedSource(benchmark::State& state) { BenchClasses(state, 1); }
BENCHMARK(BM_HeatPumpClassesByPowerLimitedSource);
