#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/class_supply_air_temp.h"
#include "calc/secondary_heat_temp.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// An air-handling unit with fans in the air stream and 75 % heat recovery, the above-balance
// rule on: the supply-air temperature of every class for both day parts, as the balance's class
// loop asks it, in the first (0) or the repeated (1) inner pass.
void BM_SupplyAirTempAllClasses(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  rt.USERDAY_I = 1;
  rt.Pl_RepeatPass = state.range(0) != 0;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;
  bv.Bv_DiffrentInAirTemp.at(1, 1) = true;
  bv.Bv_SupplyAirTemp_low.at(1) = 16.0f;
  bv.Bv_Details(1, 1, 1) = 10.0f;
  bv.Bv_Details(1, 1, 2) = 20.0f;
  bv.Bv_Details(1, 3, 1) = 60.0f;
  bv.Bv_Details(1, 3, 2) = 85.0f;
  bv.Bv_Details(1, 4, 1) = 60.0f;
  bv.Bv_Details(1, 4, 2) = 85.0f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    rt.Lv_HxEfficiency.at(1, c) = 75;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_IntakeTemp(1, d, c) = c / 2.0f;
      rt.Lv_InDoorTemp_Min.at(1, c, d) = 20.0f;
      rt.Lv_FirstPassStore.at(1, 4, d, c) = 21.0f;
      qn7::balanceTables().Lv_BalansTemp.at(1, d, c) = 14.0f;
    }
  }
  qn7::FixedArray<qn7::Single, 1, 2> outdoor;
  qn7::FixedArray<qn7::Single, 1, 2> fanRise;
  fanRise.at(1) = 1.2f;
  fanRise.at(2) = 0.8f;
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      outdoor.at(1) = c / 2.0f + 2.0f;
      outdoor.at(2) = c / 2.0f - 1.5f;
      qn7::SupplyAirTempForClass(static_cast<qn7::Integer>(c), outdoor, fanRise);
    }
    benchmark::DoNotOptimize(qn7::runTables().Lv_SupplyAirTemp.at(1, 1, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_SupplyAirTempAllClasses)->Arg(0)->Arg(1);

// A VAV office of 600 m² whose rooms need heat in the cold classes and float in the warm ones:
// the secondary heater's temperature of every class and both day parts.
void BM_SecondaryHeatTempAllClasses(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.0f;
  bv.Bv_Systemval.at(1) = 2;
  bv.Bv_Leaking = 0.5f;
  bv.Bv_Leakfakt = 3.0f;
  bv.Bv_VOLYM = 1800.0f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  rt.Lv_EnvelopeUA.at(6) = 180.0f;
  rt.Lv_EnvelopeUA.at(8) = 120.0f;
  rt.Bv_BaseUA = 60.0f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_BaseZoneTemp(0, d, c) = 8.0f;
      rt.Lv_SupplyAirTemp.at(1, d, c) = 16.0f;
      rt.Lv_ClassIndoorTemp.at(1, d, c) = d == 1 ? 21.0f : 19.0f;
      rt.Lv_InDoorTemp_Min.at(1, c, d) = d == 1 ? 21.5f : 19.5f;
      bt.Lv_PowerSet.at(1, 0, d, c) = d == 1 ? 20.0f : 5.0f;
      bt.Lv_ClassLossRecip.at(d - 1, c) = 1.5f;
    }
  }
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      for (qn7::Integer d = 1; d <= 2; ++d) {
        qn7::Single outdoor = 0.0f;
        qn7::SecondaryHeatTempForClass(outdoor, static_cast<qn7::Integer>(c), d, 1.2f, c / 2.0f);
      }
    }
    benchmark::DoNotOptimize(qn7::runTables().Lv_SecHeatTemp.at(1, 1, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_SecondaryHeatTempAllClasses);

}  // namespace
