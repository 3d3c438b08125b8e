/*
 * Times two flow calculations over every class on one prepared building: the running flow, asked
 * for both day parts, and the design flow, asked once per class. The building is written to the
 * global tables before the loop and not renewed between passes. One iteration is a full sweep of
 * the classes, so its time is not that of a single call.
 */
#include <benchmark/benchmark.h>

#include "calc/class_air_flow.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A VAV building of 600 m² whose classes cross their set point: the running flow of every class
// and day part, held exactly, as the energy balance asks it, and the design flow per class.
void PrepareFlowBuilding() {
  qn7::RunTables& rt = qn7::runTables();
  // Selects user day 1, the index under which the inputs and tables below are filled.
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = 2;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    rt.Lv_ClassIndoorTemp.at(1, 0, c) = 23.f + c / 100.f;
    rt.Lv_ClassIndoorTemp.at(1, -1, c) = 21.f;
    for (int dp = 1; dp <= 2; ++dp) {
      // Two classes make one degree; the float divisor keeps the half, so class 5 gives 2.5 and
      // not 2.
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f;
      // Rises slowly with the class and meets the 22 degrees passed to SolveAirFlowForClass at
      // class 40, since 21.5 + 40 / 80 = 22.
      rt.Lv_ClassIndoorTemp.at(1, dp, c) = 21.5f + c / 80.f;
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 17.f;
      rt.Lv_InDoorTemp_Max.at(1, c, dp) = 26.f;
      rt.Lv_ClassLimitHours.at(dp, c) = 4.f;
      qn7::balanceTables().Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 12.f : 4.f;
    }
  }
}

void BM_SolveAirFlowAllClasses(benchmark::State& state) {
  PrepareFlowBuilding();
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      for (int dp = 1; dp <= 2; ++dp) {
        // The last argument, c / 2.0, is the same temperature that the preparation stored for the
        // class in both day parts.
        benchmark::DoNotOptimize(qn7::SolveAirFlowForClass(static_cast<qn7::Integer>(dp),
                                                           static_cast<qn7::Integer>(c), 22.f, true, c / 2.0));
      }
    }
  }
}
BENCHMARK(BM_SolveAirFlowAllClasses);

void BM_DesignFlowAllClasses(benchmark::State& state) {
  PrepareFlowBuilding();
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      benchmark::DoNotOptimize(qn7::DesignFlowForClass(0, 17.f, 0.f, static_cast<qn7::Integer>(c), 1, 40.f));
    }
  }
}
BENCHMARK(BM_DesignFlowAllClasses);

}  // namespace
