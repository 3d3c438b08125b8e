#include <benchmark/benchmark.h>

#include <memory>

#include "calc/operativ_temp_calc.h"
#include "calc/operativ_temp_class.h"
#include "calc/operativ_temp_diagrams.h"
#include "calc/run_driver.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "started_program.h"

namespace {

// The operative-temperature window's pass over the classes of a run (four solar calls per class)
// with all its drawing of both diagrams and their legends on recorded pictures of the window's
// size, which it repeats on every mouse movement over its diagrams: the shipped office after a
// whole run.
void BM_OperativTempDrawnPass(benchmark::State& state) {
  qn7::bench::StartedProgram program("Kontor.QN7");
  if (!program.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  auto calc = std::make_unique<qn7::OperativTempCalcState>();
  qn7::OperativTempDrawState draw;
  draw.DayPart = static_cast<qn7::Integer>(state.range(0));
  for (int i = 1; i <= 3; ++i) draw.LineColour.at(i) = 255 << (8 * (i - 1));
  draw.LineCurve.at(1) = qn7::kOperativeCurve;
  draw.LineCurve.at(2) = qn7::kIndoorCurve;
  draw.LineCurve.at(3) = 1;
  draw.DayPartText = "Dagtid.";
  const qn7::OperativTemp_Class settings;
  qn7::RecordingCanvas temperature(7211, 5655), duration(7211, 5655);
  for (auto _ : state) {
    qn7::OperativTempDrawnPass(*calc, draw, settings, temperature, duration, 300.0, 700.0, 0.5);
    benchmark::DoNotOptimize(temperature.Ops().size());
  }
  const qn7::BalanceTables& balance = qn7::balanceTables();
  state.SetItemsProcessed(state.iterations() *
                          (balance.Kv_HighestUsedClass.at(0) - balance.Kv_LowestUsedClass.at(0) + 3));
}
BENCHMARK(BM_OperativTempDrawnPass)->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
