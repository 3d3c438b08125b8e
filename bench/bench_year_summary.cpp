#include <benchmark/benchmark.h>

#include "calc/year_component_results.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

// The year summary after a run: peak search over 160 classes of two user days, a chiller on a
// water-borne system with district cooling on the holiday, three extra users.
namespace {

void TwoUserDaysWithChillers() {
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 1000.0f;
  for (int u = 1; u <= 2; ++u) {
    bv.Bv_Systemval.at(u) = 3;
    bv.Bv_SupplyAirTemp_high.at(u) = 18.0f;
  }
  bv.Bv_CoolFactor.at(1) = 3.0f;
  bv.Bv_CoolFactor.at(2) = 1.0f;
  qn7::Bl().HVACDAY = 1;
  qn7::runTables().Bl_TwoUserDays = true;
  bv.Bv_Antal_ExtraEl = 3;
  for (int i = 0; i < 3; ++i) bv.Bv_ExtraEl.at(i).Effekt = 1.0f, bv.Bv_ExtraEl.at(i).Drifttid = 2000.0f;
  qn7::BalanceTables& bt = qn7::balanceTables();
  bt.Kv_LowestUsedClass.at(0) = -60;
  bt.Kv_HighestUsedClass.at(0) = 100;
  for (int c = -60; c <= 100; ++c)
    for (int u = 1; u <= 2; ++u)
      for (int p = 1; p <= 2; ++p) {
        for (int k = 0; k < 4; ++k) bt.HeatPowerByClass.at(u, k, p, c) = static_cast<float>(40 - c / 4 + k);
        for (int k = 0; k < 2; ++k) bt.CoolPowerByClass.at(u, k, p, c) = static_cast<float>(c > 40 ? -(c - 40) : 0);
      }
}

void BM_SumYearComponentResults(benchmark::State& state) {
  TwoUserDaysWithChillers();
  for (auto _ : state) {
    qn7::SumYearComponentResultsStep();
    benchmark::DoNotOptimize(&qn7::YearResult());
  }
}
BENCHMARK(BM_SumYearComponentResults);

}  // namespace
