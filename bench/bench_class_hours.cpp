#include <benchmark/benchmark.h>

#include <cmath>

#include "app/program.h"
#include "calc/class_hours.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace {

// A Swedish-like climate: hours spread as a bell around +6 degC over -30..+30 degC in all five
// columns (heavier columns narrower), rows whose extremes narrow with inertia, month statistics,
// an envelope between two columns (the interpolating path) and a temperature correction: every
// step of the preparation runs.
void PrepareClimateForHours() {
  qn7::ResetAllState();
  qn7::ClimateTables& climate = qn7::climateTables();
  for (int k = 1; k <= 5; ++k) {
    const double width = 16.0 - 2.0 * k;
    for (int p = 1; p <= 2; ++p)
      for (int c = -60; c <= 60; ++c) {
        const double z = (c / 2.0 - 6.0 + (p == 2 ? 2.0 : 0.0)) / width;
        climate.Kv_TempHours.at(p, k, c) = static_cast<qn7::Integer>(std::lround(80.0 * std::exp(-z * z)));
      }
  }
  for (int r = 0; r <= 40; ++r) {
    const float narrow = 1.0f - 0.01f * static_cast<float>(r);
    climate.Kv_TempRows.at(r, 0) = 30.0f * narrow;
    climate.Kv_TempRows.at(r, 1) = 26.0f * narrow;
    climate.Kv_TempRows.at(r, 2) = -30.0f * narrow;
    climate.Kv_TempRows.at(r, 3) = -28.0f * narrow;
  }
  climate.Kv_HasTempStatistics = 1;
  for (int c = -60; c <= 60; ++c) {
    const int month = 1 + (c + 60) % 12;
    climate.Kv_MonthClassHours.at(0, c) = 20;
    climate.Kv_MonthClassHours.at(month, c) = 20;
  }
  qn7::BvInput& bv = qn7::Bv();
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall.at(d, 0) = 120.0f;
    bv.Bv_Wall.at(d, 1) = 0.012f;
    bv.Bv_Window.at(d, 0) = 18.0f;
  }
  bv.Bv_Roof.at(0) = 300.0f;
  bv.Bv_Roof.at(1) = 0.02f;
  bv.Bv_SpecialInairI.at(1, 4) = 1;
  bv.Bv_SpecialInairV.at(1, 12) = 0.5f;
  qn7::Lv().Lv_MaxStoreEffekt = 800000.0f;
}

void BM_PrepareClassHours(benchmark::State& state) {
  PrepareClimateForHours();
  for (auto _ : state) {
    qn7::PrepareClassHours();
    benchmark::DoNotOptimize(qn7::runTables().Kv_DayPartTemp.at(1, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_PrepareClassHours);

}  // namespace
