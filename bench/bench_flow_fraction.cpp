#include <benchmark/benchmark.h>

#include "calc/supply_air_flow_fraction.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

qn7::Single SolveToHalf(qn7::Integer, qn7::Integer, qn7::Single, qn7::Integer, qn7::Single, const qn7::Single*) {
  return 0.5f;
}

// A CAV building of 600 m² without a high supply-air temperature, as the energy balance asks the
// flow of every class by day and by night: the interpolating rule below 0 degC, no flow where the
// supply air is as warm as the room, the full flow above.
void BM_FlowFractionAllClasses(benchmark::State& state) {
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  qn7::BvInput& bv = qn7::Bv();
  rt.USERDAY_I = 1;
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  bv.Bv_SupplyAirTemp_low.at(1) = 14.f;
  bv.Bv_SupplyAirTemp_high.at(1) = -999.f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  for (int dp = 1; dp <= 2; ++dp) {
    rt.Kv_HighestUsedTemp.at(dp) = 30.f;
    bt.Kv_HighestUsedClass.at(dp) = 60;
  }
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 16.f;
      rt.Lv_SupplyAirTemp.at(1, -dp, c) = 16.f;
      rt.Lv_ClassIndoorTemp.at(1, dp, c) = 20.f + c / 20.f;
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = 20.f;
      rt.Lv_InDoorTemp_Set.at(1, c, dp) = 23.f;
      bt.Lv_BalansTemp.at(1, dp, c) = 12.f;
      bt.Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 12.f : 4.f;
    }
  }
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      for (qn7::Integer dp = 1; dp <= 2; ++dp) {
        const qn7::Single supply = c < 0 ? 15.f : 23.f;
        benchmark::DoNotOptimize(qn7::SupplyAirFlowFraction(dp, static_cast<qn7::Integer>(c), supply, 30.f,
                                                            SolveToHalf));
      }
    }
  }
}
BENCHMARK(BM_FlowFractionAllClasses);

}  // namespace
