#include <benchmark/benchmark.h>

#include "app/program.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

// A project load resets all program-wide state; it must stay cheap.
static void BM_ResetAllState(benchmark::State& state) {
  for (auto _ : state) qn7::ResetAllState();
}
BENCHMARK(BM_ResetAllState);

// The calculation reaches project and run data through these accessors in its inner loops.
static void BM_AccessorInLoop(benchmark::State& state) {
  float sum = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      sum += qn7::Bv().Bv_Totalyta;
      sum += qn7::runTables().Bv_StorageArea;
      benchmark::DoNotOptimize(&qn7::Um());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_AccessorInLoop);
