#include <benchmark/benchmark.h>

#include <memory>

#include "calc/operativ_temp_calc.h"
#include "calc/run_driver.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "started_program.h"

namespace {

// The operative-temperature window's pass over the classes of a run (four solar calls per class),
// which it repeats on every mouse movement over its diagrams: the shipped office after a whole run.
void BM_OperativTempPass(benchmark::State& state) {
  qn7::bench::StartedProgram program("Kontor.QN7");
  if (!program.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  auto calc = std::make_unique<qn7::OperativTempCalcState>();
  const qn7::Integer dayPart = static_cast<qn7::Integer>(state.range(0));
  for (auto _ : state) {
    qn7::OperativTempPass(*calc, dayPart, 300.0, 700.0, 0.5);
    benchmark::DoNotOptimize(calc->CurveValue.at(qn7::kOperativeCurve));
  }
  const qn7::BalanceTables& balance = qn7::balanceTables();
  state.SetItemsProcessed(state.iterations() *
                          (balance.Kv_HighestUsedClass.at(0) - balance.Kv_LowestUsedClass.at(0) + 3));
}
BENCHMARK(BM_OperativTempPass)->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
