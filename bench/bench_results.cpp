#include <benchmark/benchmark.h>

#include "model/results/resultat_class.h"
#include "model/results/run_results.h"

// The whole-set operations run for every month, user day, co-run and measure combination of a
// run; none may allocate once the sets exist.
namespace {

// A set with every record holding values, as after a run.
void Filled(qn7::ResultatClass& set) {
  for (int i = 0; i < qn7::ResultatClass::kSingleParts; ++i) {
    qn7::FysikalClass& r = set.Part(static_cast<qn7::ResultPart>(i));
    for (int p = 0; p < 3; ++p) {
      r.SetEff(p, 10 + i + p);
      r.SetEne(p, 100 + i * p);
    }
  }
  for (int t = 0; t <= 2; ++t)
    for (int i = 0; i <= 24; ++i) set.Transmission(t, i).SetEne(1, 5 + i);
}

void BM_ResultSetNew(benchmark::State& state) {
  qn7::ResultatClass& set = qn7::YearResult();
  Filled(set);
  for (auto _ : state) {
    set.SetNew();
    benchmark::DoNotOptimize(&set);
  }
}
BENCHMARK(BM_ResultSetNew);

void BM_ResultAddTime(benchmark::State& state) {
  qn7::ResultatClass& sum = qn7::MultiResult().Res();
  qn7::ResultatClass& day = qn7::YearResult();
  Filled(day);
  for (auto _ : state) {
    sum.AddTime(sum, day, 5.0f / 7.0f);
    benchmark::DoNotOptimize(&sum);
  }
}
BENCHMARK(BM_ResultAddTime);

void BM_ResultCopyOf(benchmark::State& state) {
  qn7::ResultatClass& from = qn7::MonthResults(1, 5);
  qn7::ResultatClass& to = qn7::CoRunResult();
  Filled(from);
  for (auto _ : state) {
    to.CopyOf(from);
    benchmark::DoNotOptimize(&to);
  }
}
BENCHMARK(BM_ResultCopyOf);

void BM_ResultSum2(benchmark::State& state) {
  qn7::ResultatClass& set = qn7::YearResult();
  Filled(set);
  for (auto _ : state) {
    // The run's hour scales are 1 here, so repeated passes keep the values where they are.
    set.Sum2(1);
    benchmark::DoNotOptimize(&set);
  }
}
BENCHMARK(BM_ResultSum2);

}  // namespace
