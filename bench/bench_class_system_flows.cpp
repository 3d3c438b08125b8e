/*
 * Times one sweep of ClassSystemFlows over all temperature classes, repeated for each system
 * number from 0 to 5. The set-up fills the shared run, input and balance tables for user day 1.
 * The loop then changes only the class number and its outdoor temperatures in the one BalanceWork
 * reused for every call.
 */
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/class_system_flows.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A building of 600 m2 whose classes cross their set points, with the system of the argument
// (0 none .. 5 natural draught): the supply-air flows of every class, as the balance asks them
// once per class and user day.
void PrepareSystemFlowsBuilding(qn7::Integer system, qn7::BalanceWork& w) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BvInput& bv = qn7::Bv();
  rt.USERDAY_I = 1;
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = system;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  rt.Lv_FanLevel.at(1, 1) = rt.Lv_FanLevel.at(1, 2) = 0.35f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  qn7::balanceTables().Kv_LowestUsedClass.at(0) = qn7::kClassMin;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    // Index 0 rises slowly with the class, from 22.5 at class -50 to 23.5 at class 50, while index
    // -1 stays at 21 throughout.
    rt.Lv_ClassIndoorTemp.at(1, 0, c) = 23.f + c / 100.f;
    rt.Lv_ClassIndoorTemp.at(1, -1, c) = 21.f;
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f;
      rt.Kv_IntakeTemp(1, dp, c) = c / 2.f;
      rt.Lv_ClassIndoorTemp.at(1, dp, c) = 21.5f + c / 80.f;
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 17.f;
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = 20.f;
      rt.Lv_InDoorTemp_Max.at(1, c, dp) = 26.f;
      rt.Lv_ClassLimitHours.at(dp, c) = 4.f;
      qn7::balanceTables().Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 12.f : 4.f;
    }
  }
  w.U = 1;
  // Repeats the 1.2 of Bv_SupplyAirFlow_Dim, so the work record and the input tables describe the
  // same flow.
  w.PartDesignFlow.at(1) = w.PartDesignFlow.at(2) = 1.2f;
}

void BM_ClassSystemFlowsAllClasses(benchmark::State& state) {
  qn7::BalanceWork w;
  PrepareSystemFlowsBuilding(static_cast<qn7::Integer>(state.range(0)), w);
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      w.FtempI = static_cast<qn7::Integer>(c);
      w.ClassOutdoorTemp = c / 2.f;
      // Both day parts take the class temperature, the same c / 2 that Kv_DayPartTemp holds, so
      // class 7 is 3.5 in both places.
      for (int dp = 1; dp <= 2; ++dp) w.OutdoorTempDP.at(dp) = c / 2.f;
      benchmark::DoNotOptimize(qn7::ClassSystemFlows(w));
    }
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_ClassSystemFlowsAllClasses)->DenseRange(0, 5);

}  // namespace
