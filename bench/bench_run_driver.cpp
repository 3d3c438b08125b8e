#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/init_program.h"
#include "app/program.h"
#include "calc/main_flow_calc.h"
#include "calc/result_summing.h"
#include "calc/run_driver.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "started_program.h"

namespace {

using qn7::bench::StartedProgram;

constexpr const char* kTypeBuildings[] = {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"};

// One whole run of a type building, as after every edit (runs follow each other at once, so no
// backup is written).
void BM_RunDriver(benchmark::State& state) {
  const char* building = kTypeBuildings[state.range(0)];
  StartedProgram program(building);
  if (!program.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  for (auto _ : state) {
    qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
    benchmark::DoNotOptimize(qn7::MyPrimEnergy());
  }
  state.SetLabel(building);
}
BENCHMARK(BM_RunDriver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One whole run of the loaded type building, so that its tables are prepared, then user day 1
// as the current one; false (and the benchmark skipped) when the building was not read.
bool RunOnce(benchmark::State& state, const StartedProgram& program) {
  if (!program.loaded()) {
    state.SkipWithError("the type building was not read");
    return false;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  qn7::runTables().USERDAY_I = 1;
  return true;
}

// The energy balance of user day 1 alone, on the tables a whole run prepared: the part of a run
// that a measures analysis repeats most.
void BM_UserDayBalance(benchmark::State& state) {
  const char* building = kTypeBuildings[state.range(0)];
  StartedProgram program(building);
  if (!RunOnce(state, program)) return;
  for (auto _ : state) {
    qn7::Df_MainFlowCalc(qn7::MyPrimEnergy());
    benchmark::DoNotOptimize(qn7::MyPrimEnergy());
  }
  state.SetLabel(building);
}
BENCHMARK(BM_UserDayBalance)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The aggregation after every run: the year figures, the closing of the year and monthly
// balances, the class table and the transmission parts of the year and the thirteen month sets.
// The passes after the first work on results that are already closed, which takes the same steps.
void BM_AfterRunAggregation(benchmark::State& state) {
  const char* building = kTypeBuildings[state.range(0)];
  StartedProgram program(building);
  if (!RunOnce(state, program)) return;
  for (auto _ : state) {
    qn7::SumYearComponentResults();
    qn7::CloseYearEnergyBalance();
    qn7::CloseMonthlyEnergyBalances();
    qn7::BuildSignedBalanceTables();
    qn7::SumTransmissionDirections();
    qn7::SumTransmissionGroupsAndFacades(qn7::YearResult());
    for (int m = 0; m <= 12; ++m) qn7::SumTransmissionGroupsAndFacades(qn7::MonthResults(1, m));
    benchmark::ClobberMemory();
  }
  state.SetLabel(building);
}
BENCHMARK(BM_AfterRunAggregation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
