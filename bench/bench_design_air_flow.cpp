/*
 * Times CalcVentilationAirFlow at a single design point, the warmest class in use. Building, class
 * limits, loads and fan schedule are written once to state behind global accessors, and the call
 * finds them there instead of receiving them as arguments. Only the supply temperature is renewed
 * for each iteration.
 */
#include <benchmark/benchmark.h>

#include "calc/ventilation_air_flow.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace {

// The design-point flow as the run asks it three times per inner pass: a 600 m2 CAV building
// with walls, windows and roof, the warmest day class +28 degC, and a fan schedule to update.
void BM_DesignPointAirFlow(benchmark::State& state) {
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  qn7::BvInput& bv = qn7::Bv();
  rt.USERDAY_I = 1;
  bv.Bv_Totalyta = 600.f;
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = 150.f;
    bv.Bv_Wall.at(f, 2) = 0.2f;
    bv.Bv_Window.at(f, 0) = 30.f;
    bv.Bv_Window.at(f, 2) = 1.1f;
  }
  bv.Bv_Roof.at(0) = 300.f;
  bv.Bv_Roof.at(2) = 0.1f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirTemp_low.at(1) = 16.f;
  bv.Bv_SupplyAirTemp_high.at(1) = -999.f;
  bv.Bv_SupplyAirFlow_Max.at(1) = 3.f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  // Class 56 is 56 / 2 = 28 degrees. The call below repeats that 28 as a literal, so a new class
  // number here needs a new temperature there.
  constexpr int kWarmest = 56;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Lv_InDoorTemp_Max.at(1, c, dp) = 26.f;
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = 20.f;
      rt.Lv_ClassIndoorTemp.at(1, dp, c) = 22.f;
      rt.Kv_IntakeTemp(1, dp, c) = c / 2.f;
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f;
      bt.Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 25.f : 5.f;
    }
  }
  // All three indices get the same range, with each temperature half its class number: class -20
  // goes with -10 degrees.
  for (int p = 0; p <= 2; ++p) {
    rt.Kv_HighestUsedTemp.at(p) = kWarmest / 2.f;
    bt.Kv_HighestUsedClass.at(p) = kWarmest;
    rt.Kv_LowestUsedTemp.at(p) = -10.f;
    bt.Kv_LowestUsedClass.at(p) = -20;
  }
  rt.Kv_FirstClass.at(0) = -20;
  rt.Kv_LastClass.at(0) = kWarmest;
  qn7::Shema& fan = *qn7::popt().GS().LShema(1, 0, 1, 1);
  fan.Ntal = 2;
  fan.Mat(1, 0) = 480.f;
  fan.Mat(2, 0) = 1080.f;
  fan.Mat(2, 1) = 0.f;
  fan.Mat(3, 0) = 1440.f;
  for (auto _ : state) {
    // A fresh variable per iteration, so every call starts from 16 even if the previous one wrote
    // to its argument.
    qn7::Single supply = 16.f;
    benchmark::DoNotOptimize(qn7::CalcVentilationAirFlow(0, supply, 28.f, kWarmest, 1));
  }
}
BENCHMARK(BM_DesignPointAirFlow);

}  // namespace
