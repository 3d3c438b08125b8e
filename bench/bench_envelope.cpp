#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/envelope_conductances.h"
#include "calc/envelope_flows.h"
#include "calc/run_start_presets.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A box of 600 m² with walls, windows, a door and a leaky roof, limits 20..26 by day and 16..24
// by night, the advanced heat recovery in use on user day 2.
void PrepareEnvelopeBuilding() {
  qn7::ResetAllState();
  qn7::BvInput& bv = qn7::Bv();
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = 120.f + 10.f * f;
    bv.Bv_Wall.at(f, 2) = 0.18f;
    bv.Bv_Window.at(f, 0) = 15.f + f;
    bv.Bv_Window.at(f, 2) = 1.1f;
  }
  bv.Bv_PortArea.at(3) = 4.f;
  bv.Bv_PortUVal.at(3) = 1.2f;
  bv.Bv_Roof.at(0) = 300.f;
  bv.Bv_Roof.at(2) = 0.12f;
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Leaking = 0.4f;
  bv.Bv_VOLYM = 1500.f;
  bv.Bv_Leakfakt = 8.f;
  bv.Bv_VerkningsgradVariUse.at(2, 1) = 1.f;
  bv.Bv_VerkningsgradVariabel(2, 0, 1) = -20.f;
  bv.Bv_VerkningsgradVariabel(2, 1, 1) = 10.f;
  bv.Bv_VerkningsgradVariabel(2, 0, 2) = 55.f;
  bv.Bv_VerkningsgradVariabel(2, 1, 2) = 80.f;
  qn7::LvInput& lv = qn7::Lv();
  for (int u = 1; u <= 2; ++u) {
    lv.Lv_MinTillatenTemp.at(u, 1) = 20.f;
    lv.Lv_MinTillatenTemp.at(u, 2) = 16.f;
    lv.Lv_MaxTillatenTemp.at(u, 1) = 26.f;
    lv.Lv_MaxTillatenTemp.at(u, 2) = 24.f;
    lv.Lv_BörTemp.at(u, 1) = lv.Lv_BörTemp.at(u, 2) = 21.f;
  }
  qn7::balanceTables().Kv_LowestUsedClass.at(0) = -60;
  qn7::balanceTables().Kv_HighestUsedClass.at(0) = 60;
  qn7::ResetClassTempLimits();
  qn7::LoadEnvelopeConductances();
}

// The loss factors of every class, as the balances of a user day ask for them.
void BM_ClassLossFactors(benchmark::State& state) {
  PrepareEnvelopeBuilding();
  for (auto _ : state) {
    for (qn7::Integer c = qn7::kClassMin; c <= qn7::kClassMax; ++c) qn7::SetClassIndoorTemps(0, c);
    benchmark::DoNotOptimize(qn7::balanceTables().Lv_ClassLossFactor.at(1, 0));
  }
  state.SetItemsProcessed(state.iterations() * qn7::kClassCount);
  qn7::ResetAllState();
}
BENCHMARK(BM_ClassLossFactors);

// The presets of one run and one user day's outer pass.
void BM_RunStartPresets(benchmark::State& state) {
  PrepareEnvelopeBuilding();
  for (auto _ : state) {
    qn7::ResetClassTempLimits();
    qn7::CarryOverClassTemps();
    qn7::PresetClassTables();
    qn7::SetClassHeatRecoveryEfficiency();
    qn7::CalcSeasonFactors();
    qn7::SumEnvelopeArea();
    qn7::LoadEnvelopeConductances();
    qn7::ResetClassTables();
    benchmark::DoNotOptimize(qn7::runTables().Lv_ClassStartTemp(1, 0, 1));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_RunStartPresets);

// The envelope step of a user day: every class, day and night, the ground side at 8 degC.
void BM_EnvelopeFlowsUserDay(benchmark::State& state) {
  PrepareEnvelopeBuilding();
  qn7::RunTables& run = qn7::runTables();
  for (int d = 1; d <= 2; ++d) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      run.Lv_ClassIndoorTemp.at(1, d, c) = 21.f;
      run.Kv_BaseZoneTemp(0, d, c) = 8.f;
    }
  }
  qn7::EnvelopeComponentFlows flows;
  qn7::LeakageFlowTable leak;
  for (auto _ : state) {
    for (qn7::Integer c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      for (qn7::Integer d = 1; d <= 2; ++d) {
        const float outdoor = c / 2.f + (d == 1 ? 2.f : -2.f);
        qn7::EnvelopeFlowsPerComponent(flows, leak, d, c, 21.f - outdoor, 21.f - c / 2.f, 90.f);
      }
    }
    benchmark::DoNotOptimize(flows(1, 2, 0));
  }
  state.SetItemsProcessed(state.iterations() * qn7::kClassCount * 2);
  qn7::ResetAllState();
}
BENCHMARK(BM_EnvelopeFlowsUserDay);

}  // namespace
