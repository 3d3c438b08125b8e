#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/balance_steps.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace {

// A CAV unit with 80 % heat recovery, a cooling coil with cold recovery and the lowest exhaust
// temperature in force, so the cold classes lower their efficiency step by step: the unit of
// every class and both day parts, booked into the months, as the balance's day-part loop runs it.
void SetAirPathOfClass(qn7::Integer c) {
  qn7::RunTables& rt = qn7::runTables();
  rt.Lv_HxEfficiency.at(1, c) = 80;
  for (int d = 1; d <= 2; ++d) {
    const float outdoor = c / 2.0f;
    rt.InAirTemp_1.at(1, d, c) = outdoor;
    rt.InAirTemp_2.at(1, d, c) = outdoor;
    rt.InAirTemp_3.at(1, d, c) = 17.0f;
    rt.Lv_SupplyAirTemp.at(1, d, c) = 18.0f;
    rt.ReturnTemp_1.at(1, d, c) = 22.0f;
    rt.ReturnTemp_2.at(1, d, c) = 22.3f;
    rt.ReturnTemp_3.at(1, d, c) = 22.5f;
  }
}

void BM_AirHandlingUnitAllClasses(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_Totalyta = 600.0f;
  bv.Bv_Verkningsgrad.at(1) = 80.0f;
  bv.Bv_CoolRegen.at(1) = 1;
  bv.Bv_CoolFactor.at(1) = 3.0f;
  bv.Bv_SupplyAirTemp_high.at(1) = 20.0f;
  bv.Bv_InAirProtected.at(1) = -99.0f;
  bv.Bv_VerkningsgradVariUse(1, 1) = 1.0f;
  bv.Bv_VerkningsgradLimit.at(1) = 1.0f;
  bv.Bv_VerkningsgradVariabel(1, 0, 4) = 0.0f;
  qn7::Bl().Bl_AC.at(1) = 1;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    qn7::climateTables().Kv_MonthClassHours.at(0, c) = 90;
    for (int m = 1; m <= 12; ++m) qn7::climateTables().Kv_MonthShare.at(0, m, c) = 1.0f / 12.0f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_UserDayHours.at(d, c) = 40.0f;
      rt.Kv_IntakeTemp(1, d, c) = c / 2.0f;
      rt.Lv_SupplyAirTempCopy.at(1, d, c) = 18.0f;
      qn7::balanceTables().Lv_SupplyAirFlow.at(1, d, c) = 1.2f;
    }
  }
  qn7::BalanceWork w;
  w.U = 1;
  for (auto _ : state) {
    w.ClassFlag = {};
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      SetAirPathOfClass(static_cast<qn7::Integer>(c));
      w.FtempI = static_cast<qn7::Integer>(c);
      for (qn7::Integer d = 1; d <= 2; ++d) {
        w.Dag_ = d;
        qn7::AirHandlingUnit(w);
      }
    }
    benchmark::DoNotOptimize(qn7::runTables().Lv_HxHeat.at(1, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_AirHandlingUnitAllClasses);

}  // namespace
