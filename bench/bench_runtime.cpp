/*
 * Times four conversions, one call per iteration; all but the text parsing get a new number each
 * time, so the calls see varying digits.
 */
#include <benchmark/benchmark.h>

#include "runtime/convert.h"
#include "runtime/format.h"

// The conversions run inside result tables and reports thousands of times per refresh.

static void BM_CInt(benchmark::State& state) {
  double x = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qn7::CInt(x));
    x += 0.37;
    // Wraps before the next call, so CInt only gets values from -30000 to 30000, both signs
    // included, however many iterations run.
    if (x > 30000.0) x = -30000.0;
  }
}
BENCHMARK(BM_CInt);

static void BM_CStrSingle(benchmark::State& state) {
  float x = 1.0f / 3.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qn7::CStr(x));
    x += 1.37f;
  }
}
BENCHMARK(BM_CStrSingle);

static void BM_Val(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qn7::Val(std::string_view("  -1234.5678e-2 kW")));
}
BENCHMARK(BM_Val);

static void BM_Format00(benchmark::State& state) {
  double x = 0.125;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qn7::Format(x, "0.00"));
    x += 1.37;
  }
}
BENCHMARK(BM_Format00);
