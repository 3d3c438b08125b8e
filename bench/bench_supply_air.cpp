#include <benchmark/benchmark.h>

#include "calc/supply_air_calc.h"
#include "calc/supply_air_for_flow.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A VAV building of 600 m² with air conditioning on the outdoor-compensated curve: the supply-air
// temperatures of every class, coldest first, as the system calculation asks them, and the
// search of the supply air for the class's flow in both day parts, as the main energy balance
// asks it with its own intake temperature.
void PrepareSupplyAirBuilding() {
  qn7::RunTables& rt = qn7::runTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = 2;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_SupplyAirTemp_low.at(1) = 14.f;
  bv.Bv_SupplyAirTemp_high.at(1) = 22.f;
  bv.Bv_UteTempMin_inblås.at(1) = -20.f;
  bv.Bv_UteTempMax_inblås.at(1) = 15.f;
  bv.Bv_Fantal.at(1) = 2.f;
  bv.Bv_DiffrentInAirTemp.at(0, 1) = true;
  qn7::Bl().Bl_AC.at(1) = 1;
  qn7::Bl().Bl_ACnight.at(1) = 1;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f + (dp == 1 ? 2.f : -1.5f);
      rt.Kv_IntakeTemp(1, dp, c) = rt.Kv_DayPartTemp.at(dp, c);
      rt.Lv_ClassIndoorTemp.at(1, dp, c) = 21.f;
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = 20.f;
      rt.Lv_InDoorTemp_Set.at(1, c, dp) = 24.f;
      qn7::balanceTables().Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 12.f : 4.f;
    }
  }
}

void BM_SupplyAirCalcAllClasses(benchmark::State& state) {
  PrepareSupplyAirBuilding();
  for (auto _ : state) {
    for (int c = qn7::kClassMin + 3; c <= qn7::kClassMax; ++c) qn7::SupplyAirCalc(c);
    benchmark::DoNotOptimize(qn7::runTables().Lv_SupplyAirTempCopy.at(1, 1, 0));
  }
}
BENCHMARK(BM_SupplyAirCalcAllClasses);

void BM_SupplyAirForFlowAllClasses(benchmark::State& state) {
  PrepareSupplyAirBuilding();
  for (auto _ : state) {
    float sum = 0.f;
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c)
      for (int dp = 1; dp <= 2; ++dp) sum += qn7::GetSupplyAirTempForFlow(0.8f, 15.f, c, dp);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SupplyAirForFlowAllClasses);

}  // namespace
