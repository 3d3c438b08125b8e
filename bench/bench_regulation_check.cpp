#include <benchmark/benchmark.h>

#include "calc/run_driver.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "started_program.h"

// The regulation check after a run (it runs after every run and once per zone of a co-run), on the
// office type building, for a specific-energy version, a primary-energy one and a weighted one.
static void BM_RegulationCheck(benchmark::State& state) {
  qn7::bench::StartedProgram office("Kontor.QN7");
  if (!office.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  qn7::ScriptedMessageBoxes boxes;
  qn7::BBR_Class& check = qn7::RegulationCheck();
  check.Version = static_cast<qn7::Integer>(state.range(0));
  check.SetVersion(check.Version);
  for (auto _ : state) {
    check.Calc();
    benchmark::DoNotOptimize(check.SpecifikEnergi_ÄrVärde);
  }
  if (boxes.MsgBoxCount() != 0) state.SkipWithError(boxes.Records()[0].prompt.c_str());
  if (check.VERSIONSDATA() == nullptr) state.SkipWithError("no regulation version object");
}
BENCHMARK(BM_RegulationCheck)->Arg(24)->Arg(28)->Arg(29)->Unit(benchmark::kMicrosecond);
