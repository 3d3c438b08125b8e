// The hot water spread over the classes and months, and the averaging of a user day with its
// monthly result sets: both run once per user day of every run.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/program.h"
#include "calc/hot_water_classes.h"
#include "calc/user_day_averaging.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace {

void FillYearOfClasses() {
  qn7::RunTables& run = qn7::runTables();
  qn7::ClimateTables& climate = qn7::climateTables();
  for (qn7::Integer t = -60; t <= 60; ++t) {
    run.Kv_EffectiveHours.at(1, t) = 30.0f;
    run.Kv_EffectiveHours.at(2, t) = 42.0f;
    run.Kv_EffectiveHours.at(0, t) = 72.0f;
    for (int p = 0; p <= 2; ++p) run.Kv_FikPartOfYear.at(p, t) = (t + 61) / 1.21f;
    run.Lv_ClassIndoorTemp.at(1, 1, t) = 21.0f + t / 100.0f;
    run.Lv_ClassIndoorTemp.at(1, 2, t) = 19.0f + t / 100.0f;
    for (int m = 1; m <= 12; ++m) {
      climate.Kv_MonthShare.at(0, m, t) = 1.0f / 12.0f;
      // Warm classes in the summer months: the monthly means differ, so the cold-water line fits.
      climate.Kv_MonthClassHours.at(m, t) = static_cast<qn7::Integer>(t > 0 ? 7 - std::abs(m - 7) : 1 + std::abs(m - 7));
    }
  }
  for (int p = 0; p <= 2; ++p) {
    run.Kv_Class20Percent.at(p) = -30;
    run.Kv_Class80Percent.at(p) = 30;
  }
  climate.Kv_HasTempStatistics = 1;
  qn7::projectInput().DistSTAR_Aktiv = 1;
  qn7::QVV().SeasongDistrub = 1;
  qn7::QVV().SetEne(1, 10.0f);
  qn7::QVV().SetEne(2, 14.0f);
}

void BM_HotWaterClassPowers(benchmark::State& state) {
  qn7::ResetAllState();
  FillYearOfClasses();
  for (auto _ : state) {
    qn7::CalcHotWaterClassPowers();
    benchmark::DoNotOptimize(qn7::runTables().Lv_HotWaterPower(0, 0, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_HotWaterClassPowers);

void BM_AverageUserDay(benchmark::State& state) {
  qn7::ResetAllState();
  FillYearOfClasses();
  for (auto _ : state) {
    qn7::AverageUserDay();
    benchmark::DoNotOptimize(qn7::runTables().Lv_MeanIndoorTemp(0, 0, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_AverageUserDay);

}  // namespace
