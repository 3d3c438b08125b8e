#include <benchmark/benchmark.h>

#include "calc/month_component_results.h"
#include "calc/month_summaries.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "settings/formatting.h"

// A run's month completion: the twelve months of a user day, a chiller on a water-borne system
// with three extra users and the monthly operating shares on; then the run's energies into the
// year with the totals rebuilt, and the month summary over whole months.
namespace {

void ChillerBuildingWithShares() {
  qn7::runTables().USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 1000.0f;
  for (int u = 1; u <= 2; ++u) {
    bv.Bv_Systemval.at(u) = 3;
    bv.Bv_SupplyAirTemp_high.at(u) = 18.0f;
    bv.Bv_CoolFactor.at(u) = 3.0f;
  }
  bv.Bv_Antal_ExtraEl = 3;
  for (int i = 0; i < 3; ++i) bv.Bv_ExtraEl.at(i).Effekt = 1.0f, bv.Bv_ExtraEl.at(i).Drifttid = 2000.0f;
  auto& f = qn7::MonthDistrub().MonthDistrub_Factors;
  for (int g = 0; g <= 10; ++g)
    for (int m = 0; m <= 12; ++m) f.at(g, m) = 0.9f;
  qn7::MonthDistrub().MonthDistrub_Control.at(1) = 1;
  for (int m = 1; m <= 12; ++m) {
    qn7::ResultatClass& r = qn7::MonthResults(1, m);
    for (int p = 1; p <= 2; ++p) {
      r.BuildingHeat().SetEff(p, 20.0f), r.BuildingHeat().SetEne(p, 1000.0f);
      r.CoolMachWaterEl().SetEff(p, 1.0f), r.CoolMachWaterEl().SetEne(p, 30.0f);
      r.CoolBatt().SetEff(p, 2.0f), r.CoolBatt().SetEne(p, 60.0f);
    }
  }
  qn7::Pv().Pv_TimeDefUse = 1;
  for (int m = 1; m <= 12; ++m) qn7::Pv().Pv_TimeDefPart.at(m) = static_cast<qn7::Single>(qn7::DaysInMonth(m));
}

void BM_SumComponentResultsForTheMonths(benchmark::State& state) {
  ChillerBuildingWithShares();
  for (auto _ : state) {
    for (qn7::Integer m = 1; m <= 12; ++m) qn7::SumComponentResultsForMonthStep(1, m);
    benchmark::DoNotOptimize(&qn7::MonthResults(1, 12));
  }
}
BENCHMARK(BM_SumComponentResultsForTheMonths);

void BM_StoreCaseEnergies(benchmark::State& state) {
  ChillerBuildingWithShares();
  for (auto _ : state) {
    qn7::StoreCaseEnergiesStep();
    benchmark::DoNotOptimize(&qn7::MonthResults(1, 0));
  }
}
BENCHMARK(BM_StoreCaseEnergies);

void BM_AddMonthsToSummary(benchmark::State& state) {
  ChillerBuildingWithShares();
  for (auto _ : state) {
    qn7::AddMonthsToSummaryStep();
    benchmark::DoNotOptimize(&qn7::YearResult());
  }
}
BENCHMARK(BM_AddMonthsToSummary);

}  // namespace
