#include <benchmark/benchmark.h>

#include "app/program.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/chart_control.h"
#include "results/balance/day_balance.h"
#include "results/balance/temperature_balance.h"

namespace {

// A run's class table over -30..30 °C and a climate year of daily temperatures.
void PrepareBalanceViews() {
  qn7::ResetAllState();
  qn7::Bv().Bv_Totalyta = 600.0f;
  qn7::ClimateClass& climate = qn7::MyClimate();
  climate.DetaljedTemp = true;
  for (int d = 0; d <= 370; ++d) climate.OutdoorTempDay(1, d, 0, static_cast<float>(-15.0 + 30.0 * d / 370.0));
  qn7::BalanceTables& t = qn7::balanceTables();
  t.Kv_LowestUsedClass.at(0) = -60;
  t.Kv_HighestUsedClass.at(0) = 60;
  for (int k = -60; k <= 60; ++k) {
    qn7::runTables().Kv_EffectiveHours.at(1, k) = 20.0f;
    qn7::runTables().Kv_EffectiveHours.at(2, k) = 30.0f;
    for (int p = 0; p <= 2; ++p)
      for (int c = 1; c <= 22; ++c) t.Lv_ClassBalance.at(p, c, k) = static_cast<float>(c - 9) + 0.01f * k;
  }
}

}  // namespace

// The day window redraws its 365 bars of 19 series on every choice.
static void BM_DayBalanceGrid(benchmark::State& state) {
  PrepareBalanceViews();
  qn7::ChartGrid grid;
  float sum = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qn7::BuildDayBalanceGrid(0, 1, grid, sum));
  }
}
BENCHMARK(BM_DayBalanceGrid);

static void BM_DayBalanceChartRedraw(benchmark::State& state) {
  PrepareBalanceViews();
  qn7::ChartGrid grid;
  float sum = 0;
  qn7::BuildDayBalanceGrid(0, 0, grid, sum);
  qn7::RecordingChart chart;
  for (auto _ : state) {
    chart.ClearLog();
    qn7::DrawDayBalanceChart(chart, grid, 0);
    benchmark::DoNotOptimize(chart.RowCount());
  }
}
BENCHMARK(BM_DayBalanceChartRedraw);

// The temperature window over its widest range, every class in use stored for the table.
static void BM_TempBalanceView(benchmark::State& state) {
  PrepareBalanceViews();
  qn7::TempBalanceView view;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qn7::BuildTempBalanceView(-25.0f, 25.0f, 0, 3, view));
  }
}
BENCHMARK(BM_TempBalanceView);
