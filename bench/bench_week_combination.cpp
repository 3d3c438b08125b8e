#include <benchmark/benchmark.h>

#include "calc/week_combination.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

// Every run with two user days keeps user day 1's figures and weighs user day 2's against them:
// the year's figures and the class balance.
namespace {

void FillSet(qn7::ResultatClass& set, float v) {
  for (int p = 0; p < 3; ++p) {
    for (int i = 1; i <= 24; ++i) set.Transmission(1, i).SetEne(p, v + i + p);
    set.Vent(1).SetEne(p, v + p);
    set.OfriVent(1).SetEne(p, v - p);
  }
}

void FillUserDay(int u, float v) {
  qn7::runTables().USERDAY_I = static_cast<qn7::Integer>(u);
  FillSet(qn7::YearResult(), v);
  auto& balance = qn7::balanceTables().Lv_ClassBalance;
  for (int p = 0; p < 3; ++p)
    for (int r = 1; r <= 19; ++r)
      for (int t = -100; t <= 100; ++t) balance.at(p, r, t) = v + r + t;
}

void BM_WeekCombinationOfARun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillUserDay(1, 10.0f);
    state.ResumeTiming();
    qn7::TakeVentTransmissionSnapshot();
    state.PauseTiming();
    FillUserDay(2, 20.0f);
    state.ResumeTiming();
    qn7::CombineVentTransmissionSnapshot();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WeekCombinationOfARun);

}  // namespace
