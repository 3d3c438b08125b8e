#include <benchmark/benchmark.h>

#include "app/program.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "results/detailed_data_class.h"
#include "results/month_value_to_show_class.h"

namespace {

// The month result sets of one user day made and filled once, as after a run.
void PrepareResultViewRun() {
  qn7::ResetAllState();
  qn7::Bv().Bv_Totalyta = 600.0f;
  for (int m = 0; m <= 12; ++m)
    for (int d = 0; d <= 2; ++d) qn7::MonthResults(1, m).HeatRad().SetEne(d, 10.0f + m + d);
  qn7::YearResult().HeatRad().SetEne(0, 500.0f);
}

}  // namespace

// The monthly view and the cost evaluation refill the table before each redraw.
static void BM_MonthValueToShowStart(benchmark::State& state) {
  PrepareResultViewRun();
  qn7::MonthValueToShow_Class table;
  for (auto _ : state) {
    table.start();
    benchmark::DoNotOptimize(table.EVal1(0, 1, 0));
  }
}
BENCHMARK(BM_MonthValueToShowStart);

static void BM_DetailedDataSetValue(benchmark::State& state) {
  PrepareResultViewRun();
  qn7::DetailedData_Class table;
  table.Types = 2;
  for (auto _ : state) {
    table.SetValue(0);
    benchmark::DoNotOptimize(table.CellText(0, 1).data());
  }
}
BENCHMARK(BM_DetailedDataSetValue);
