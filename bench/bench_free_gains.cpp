/*
 * Times DistributeFreeGains in three operating-share modes and AddFreeGainsForTempClass in mode 0.
 * Both timed functions take no arguments and work on the shared tables that AllClassesInUse fills
 * once before the loop.
 */
#include <benchmark/benchmark.h>

#include "calc/free_gains.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

// The free gains of a user day over all 201 classes, each with hours in four months, with the
// monthly operating shares off (0), on (1) and on with the solar heat weighted (2).
namespace {

void AllClassesInUse(qn7::Integer mode) {
  qn7::ClimateTables& ct = qn7::climateTables();
  qn7::RunTables& rt = qn7::runTables();
  rt.USERDAY_I = 1;
  qn7::balanceTables().Kv_LowestUsedClass.at(0) = qn7::kClassMin;
  qn7::balanceTables().Kv_HighestUsedClass.at(0) = qn7::kClassMax;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    // The 40 hours equal the two day parts of 20 hours each set below.
    ct.Kv_MonthClassHours.at(0, c) = 40;
    // Clears all twelve months because the next line writes only four; a share left from earlier
    // would lift the class's sum above 1.
    for (int m = 1; m <= 12; ++m) ct.Kv_MonthShare.at(0, m, c) = 0.0f;
    // Adding 100 keeps the remainder from going negative for classes down to -100, and steps of 3
    // give four different months. Class 0 gets months 5, 8, 11 and 2, a quarter each.
    for (int k = 0; k < 4; ++k) ct.Kv_MonthShare.at(0, 1 + (c + 100 + 3 * k) % 12, c) = 0.25f;
    for (int k = 1; k <= 2; ++k) {
      rt.Kv_UserDayHours.at(k, c) = 20.0f;
      rt.Kv_EffectiveHours.at(k, c) = 20.0f;
      rt.Kv_FikPartOfYear.at(k, c) = (c + 100) / 2.0f;
      rt.Kv_DayPartTemp.at(k, c) = c / 2.0f + 0.2f;
      qn7::balanceTables().Lv_PowerSet.at(1, 4, k, c) = 3.0f;
    }
  }
  auto& f = qn7::MonthDistrub().MonthDistrub_Factors;
  for (int g = 0; g <= 10; ++g)
    for (int m = 0; m <= 12; ++m) f.at(g, m) = 1.0f;
  qn7::MonthDistrub().MonthDistrub_Control.at(1) = mode;
  // Asks for each month's result set once, so any cost of a first access falls outside the timing.
  for (int m = 1; m <= 12; ++m) qn7::MonthResults(1, m);
}

void BM_DistributeFreeGains(benchmark::State& state) {
  AllClassesInUse(static_cast<qn7::Integer>(state.range(0)));
  for (auto _ : state) {
    qn7::DistributeFreeGains();
    benchmark::DoNotOptimize(&qn7::runTables().Lv_FreeGainTotals);
  }
}
BENCHMARK(BM_DistributeFreeGains)->Arg(0)->Arg(1)->Arg(2);

void BM_AddFreeGainsForTempClass(benchmark::State& state) {
  AllClassesInUse(0);
  for (auto _ : state) {
    qn7::AddFreeGainsForTempClass();
    benchmark::DoNotOptimize(&qn7::runTables().Lv_FreeGainTotals);
  }
}
BENCHMARK(BM_AddFreeGainsForTempClass);

}  // namespace
