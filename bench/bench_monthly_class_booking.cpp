#include <benchmark/benchmark.h>

#include "calc/extra_electricity.h"
#include "calc/monthly_class_booking.h"
#include "calc/quiet_flow_components.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

// The energy balance books some forty components per class and day part into the months, and
// spreads the extra electricity over the classes in every inner pass. Every class here has hours
// in four months, about what a climate year gives.
namespace {

void FourMonthsPerClass() {
  qn7::ClimateTables& ct = qn7::climateTables();
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    ct.Kv_MonthClassHours.at(0, c) = 40;
    for (int m = 1; m <= 12; ++m) ct.Kv_MonthShare.at(0, m, c) = 0.0f;
    for (int k = 0; k < 4; ++k) ct.Kv_MonthShare.at(0, 1 + (c + 100 + 3 * k) % 12, c) = 0.25f;
  }
  qn7::runTables().USERDAY_I = 1;
  for (int m = 1; m <= 12; ++m) qn7::MonthResults(1, m);
}

// One booking of every class in both day parts.
void BM_BookClassesByUnit(benchmark::State& state) {
  FourMonthsPerClass();
  qn7::MonthDistrub().MonthDistrub_Control.at(1) = static_cast<qn7::Integer>(state.range(0));
  const qn7::ResultUnit unit = qn7::ResultUnit::Of(qn7::ResultPart::LightPart);
  for (auto _ : state)
    for (int p = 1; p <= 2; ++p)
      for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c)
        qn7::AddMonthlyEnergyForTempClass(unit, 1.0f, 10.0f, c, p);
  benchmark::DoNotOptimize(&qn7::MonthResults(1, 1));
}
BENCHMARK(BM_BookClassesByUnit)->Arg(0)->Arg(1);

// A class's envelope, leakage and ventilation flows of both sides and day parts, as the balance
// books them: the loss side carries 19 of its 25 components, the gain side none (a building
// warmer than the outdoor air in every class). Arg 1 passes over the quiet flows' +0.
void BM_BookSideFlows(benchmark::State& state) {
  FourMonthsPerClass();
  qn7::MonthDistrub().MonthDistrub_Control.at(1) = 0;
  for (int m = 0; m <= 12; ++m) qn7::MonthResults(1, m).SetNew();
  qn7::YearResult().SetNew();
  qn7::Single loss[25];
  for (int h = 0; h < 25; ++h) loss[h] = h >= 12 && h <= 16 ? 0.0f : 0.5f + 0.1f * static_cast<float>(h);
  const qn7::Single gain[25] = {};
  for (auto _ : state) {
    qn7::QuietFlowComponents quiet;
    qn7::QuietFlowComponents* const q = state.range(0) != 0 ? &quiet : nullptr;
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c)
      for (int p = 1; p <= 2; ++p) {
        qn7::ClassMonthPlan plan(10.0f, c, p);
        plan.BookSideFlows(1, loss, 1, 1.5f, 2.5f, q);
        plan.BookSideFlows(2, gain, 1, 0.0f, 0.0f, q);
      }
  }
  benchmark::DoNotOptimize(&qn7::MonthResults(1, 1));
}
BENCHMARK(BM_BookSideFlows)->Arg(0)->Arg(1);

void BM_DistributeExtraElectricity(benchmark::State& state) {
  qn7::balanceTables().Kv_LowestUsedClass.at(0) = qn7::kClassMin;
  qn7::balanceTables().Kv_HighestUsedClass.at(0) = qn7::kClassMax;
  qn7::Bv().Bv_Totalyta = 1000.0f;
  qn7::Bv().Bv_Antal_ExtraEl = 5;
  for (int i = 0; i < 5; ++i) {
    qn7::Bv().Bv_ExtraEl.at(i).Effekt = 2.0f;
    qn7::Bv().Bv_ExtraEl.at(i).Drifttid = 2000.0f;
  }
  for (auto _ : state) {
    qn7::DistributeExtraElectricity();
    benchmark::DoNotOptimize(&qn7::runTables().Lv_UserElEnergy);
  }
}
BENCHMARK(BM_DistributeExtraElectricity);

}  // namespace
