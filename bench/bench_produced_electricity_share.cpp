#include <benchmark/benchmark.h>

#include <memory>

#include "calc/produced_electricity_share.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"

// The solar cells' electricity of every class and day part is weighed against the building's
// demand, which sums the electric units of the heat supply each time: a supply of five units.
namespace {

qn7::Single Gains(qn7::Integer dayPart, qn7::Integer c) { return dayPart == 1 ? 2.0f + c * 0.01f : 1.0f; }

void BM_DistributeHeatToUnits(benchmark::State& state) {
  qn7::runTables().USERDAY_I = 1;
  qn7::Primärenergi& supply = *qn7::MyPrimEnergy();
  for (qn7::Integer i = 1; i <= 5; ++i) {
    auto unit = std::make_shared<qn7::PrimärEnergiUnits>();
    unit->Heater_Nr = static_cast<qn7::Integer>(i == 5 ? 14 : i * 3);
    supply.SetUnit(i, unit);
  }
  supply.UnitNr = 5;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) qn7::runTables().Lv_UserElEnergy.at(1, 1, c) = 5.0f;
  qn7::Single sum = 0.0f;
  for (auto _ : state) {
    for (qn7::Integer d = 1; d <= 2; ++d)
      for (qn7::Integer c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
        qn7::Single own = 0.0f;
        sum += qn7::DistributeHeatToUnits(8.0f, d, c, true, own, Gains);
      }
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DistributeHeatToUnits);

}  // namespace
