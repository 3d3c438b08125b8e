#include <benchmark/benchmark.h>

#include "calc/mean_u_value.h"
#include "calc/transmission_parts.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"

// After every run: the year step and the group step on the year and the thirteen month sets.
// The mean U-value is asked for by every requirement sheet and measure.
namespace {

void FillTransmission(qn7::ResultatClass& set) {
  for (int c = 1; c <= 2; ++c)
    for (int i = 0; i <= 24; ++i)
      for (int p = 0; p < 3; ++p) set.Transmission(c, i).SetEne(p, 5 + i + p);
}

void SetWalls() {
  for (int f = 0; f < 4; ++f) {
    qn7::Bv().Bv_Wall.at(f, 0) = 100;
    qn7::Bv().Bv_Wall.at(f, 2) = 0.2f;
    qn7::Bv().Bv_Window.at(f, 0) = 20;
    qn7::Bv().Bv_Window.at(f, 2) = 1.0f;
  }
  qn7::Bv().Bv_Roof.at(0) = 200;
  qn7::Bv().Bv_Roof.at(2) = 0.1f;
  qn7::Bv().Bv_Base.at(0) = 200;
  qn7::Bv().Bv_Base.at(2) = 0.15f;
  qn7::Um().IntegratedCalc(0);
}

void BM_TransmissionPartsOfARun(benchmark::State& state) {
  SetWalls();
  for (auto _ : state) {
    state.PauseTiming();
    FillTransmission(qn7::YearResult());
    for (int m = 0; m <= 12; ++m) FillTransmission(qn7::MonthResults(1, m));
    state.ResumeTiming();
    qn7::ScaleYearTransmissionDirections();
    qn7::SumTransmissionGroups(qn7::YearResult());
    for (int m = 0; m <= 12; ++m) qn7::SumTransmissionGroups(qn7::MonthResults(1, m));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TransmissionPartsOfARun);

void BM_MeanUValue(benchmark::State& state) {
  SetWalls();
  for (auto _ : state) benchmark::DoNotOptimize(qn7::CalcMeanUValue());
}
BENCHMARK(BM_MeanUValue);

}  // namespace
