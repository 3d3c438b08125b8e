#include <benchmark/benchmark.h>

#include "common/program.h"

// A project load resets all program-wide state; it must stay cheap.
static void BM_ResetAllState(benchmark::State& state) {
  for (auto _ : state) qn7::ResetAllState();
}
BENCHMARK(BM_ResetAllState);
