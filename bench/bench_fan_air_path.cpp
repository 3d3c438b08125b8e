/*
 * Times FanPowerAndAirPaths for both day parts of every class on one air-handling unit. The loops
 * put class, day part and outdoor temperature into a reused BalanceWork, while fan settings, flows
 * and room temperatures wait in shared tables filled beforehand. Those tables are reset before the
 * set-up and after the timing.
 */
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/balance_steps.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A CAV unit of 600 m² with fan heat on both paths, the efficiency-curve SFP mode and the ducts'
// exchange on: the first step of every day part of every class, as the balance's loops run it.
void BM_FanPowerAndAirPathsAllClasses(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_Totalyta = 600.0f;
  bv.Bv_Fantal.at(1) = 1.5f;
  bv.Bv_SFP_SVType.at(1, 0) = 4;
  bv.Bv_SFP_SV.at(1, 1) = 0.3f;
  bv.Bv_SFP_SV.at(1, 2) = 2.5f;
  bv.Bv_InAirProtected.at(1) = -10.0f;
  bv.Bv_SupplyAirTemp_low.at(1) = 16.0f;
  bv.Bv_SupplyAirTemp_high.at(1) = -60.0f;
  const float details[4][4] = {{10, 20, 0, 0}, {5, 10, 15, 0}, {60, 85, 1, 1}, {60, 85, 0, 0.5f}};
  // The literal counts from 0 and Bv_Details from 1, hence the minus ones: Bv_Details(1, 2, 3)
  // receives details[1][2], which is 15.
  for (int r = 1; r <= 4; ++r)
    for (int k = 1; k <= 4; ++k) bv.Bv_Details(1, r, k) = details[r - 1][k - 1];
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = 1.0f;
  bv.Bv_VerkningsgradVariUse.at(1, 5) = bv.Bv_VerkningsgradVariUse.at(1, 8) = 1.0f;
  bv.Bv_VerkningsgradVariabel(1, 0, 5) = 20.0f;
  bv.Bv_VerkningsgradVariabel(1, 0, 8) = 10.0f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    rt.Lv_ClassFlowFraction.at(1, c) = rt.Lv_ClassFlowFraction.at(2, c) = 0.8f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_IntakeTemp(1, d, c) = c / 2.0f;
      rt.Kv_UserDayHours.at(d, c) = 20.0f;
      rt.Lv_SupplyAirTemp.at(1, d, c) = 17.0f;
      rt.Lv_ClassIndoorTemp.at(1, d, c) = 21.0f;
      // Agrees with the flow fraction of 0.8 above and the design flows below: 1.6 / 2.0 by day
      // and 0.4 / 0.5 by night. Changing one of the three alone makes them contradict each other.
      bt.Lv_SupplyAirFlow.at(1, d, c) = d == 1 ? 1.6f : 0.4f;
    }
  }
  qn7::BalanceWork w;
  w.U = 1;
  w.PartDesignFlow.at(1) = 2.0f;
  w.PartDesignFlow.at(2) = 0.5f;
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      w.FtempI = static_cast<qn7::Integer>(c);
      for (qn7::Integer d = 1; d <= 2; ++d) {
        w.Dag_ = d;
        // Renews only the current day part's entry. In class 10 the day call sees 5.0 in entry 1
        // and still 4.5 from class 9 in entry 2.
        w.OutdoorTempDP.at(d) = c / 2.0f;
        qn7::FanPowerAndAirPaths(w);
      }
    }
    benchmark::DoNotOptimize(qn7::runTables().InAirTemp_3.at(1, 1, 0));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_FanPowerAndAirPathsAllClasses);

}  // namespace
