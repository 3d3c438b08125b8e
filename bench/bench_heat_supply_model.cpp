#include <benchmark/benchmark.h>

#include "model/supply/heat_supply.h"

// A project copy (undo copies, every measure of a measures analysis) copies its heat supply with
// its units; the results and the cost figures read the energy properties for every unit and month.

static qn7::Primärenergi ThreeUnitSupply() {
  qn7::Primärenergi hs;
  for (int u = 1; u <= 3; ++u) hs.Additem();
  hs.Unit(2).Heater_TypeNr = 2;
  return hs;
}

static void BM_HeatSupplyCopy(benchmark::State& state) {
  const qn7::Primärenergi source = ThreeUnitSupply();
  for (auto _ : state) {
    qn7::Primärenergi copy(source);
    benchmark::DoNotOptimize(copy.UnitNr);
  }
}
BENCHMARK(BM_HeatSupplyCopy);

static void BM_HeatSupplyMonthCosts(benchmark::State& state) {
  qn7::Primärenergi hs = ThreeUnitSupply();
  for (qn7::Integer u = 1; u <= 3; ++u) {
    hs.Unit(u).Price.SetValue(0, 0.8f);
    hs.SetEnergy(0, 0, 3, u, 1200.0f);
    for (qn7::Integer m = 1; m <= 12; ++m) hs.SetEnergyMonth(0, 0, 3, u, m, 90.0f + m);
  }
  for (auto _ : state) {
    float sum = 0.0f;
    for (qn7::Integer u = 1; u <= 3; ++u)
      for (qn7::Integer m = 1; m <= 12; ++m) sum += hs.EnergyMonth_CAL(0, 0, 4, u, m);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_HeatSupplyMonthCosts);

static void BM_ProductionUnitCopy(benchmark::State& state) {
  const qn7::PrimärEnergiUnits source;
  for (auto _ : state) {
    qn7::PrimärEnergiUnits copy(source);
    benchmark::DoNotOptimize(copy.Name);
  }
}
BENCHMARK(BM_ProductionUnitCopy);

static void BM_PriceCopy(benchmark::State& state) {
  const qn7::PriceAdvanced source;
  for (auto _ : state) {
    qn7::PriceAdvanced copy(source);
    benchmark::DoNotOptimize(copy.TaxeSystem);
  }
}
BENCHMARK(BM_PriceCopy);
