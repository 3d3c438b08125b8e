#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/class_system_temps.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"

namespace {

// An office of 600 m² with a medium storage, its classes from cold (held at the minimum) to warm
// (floating above the set point): the class temperatures of every class once, as one pass of
// the system calculation asks them, for the system choice given as the argument.
void PrepareSystemTempsBuilding(qn7::Integer system) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = system;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  bv.Bv_Base.at(0) = 600.f;
  bv.Bv_Base.at(2) = 0.2f;
  qn7::Lv().Lv_MaxStoreEffekt = 600000.f;
  rt.Bv_StorageArea = 1500.f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  rt.Bv_CoolSysFlow = 1.2f;
  rt.Bv_CoolSysSupplyTemp = 15.f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f + (dp == 1 ? 2.f : -1.5f);
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = dp == 1 ? 21.f : 18.f;
      rt.Lv_InDoorTemp_Set.at(1, c, dp) = 24.f;
      rt.Lv_InDoorTemp_Max.at(1, c, dp) = 26.f;
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 17.f;
      bt.Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 25.f : 6.f;
      bt.Lv_ClassLossFactor.at(dp - 1, c) = 0.6f;
      bt.Lv_ClassLossRecip.at(dp - 1, c) = 1.f / 0.6f;
    }
  }
}

void BM_ClassSystemTempsAllClasses(benchmark::State& state) {
  PrepareSystemTempsBuilding(static_cast<qn7::Integer>(state.range(0)));
  qn7::ScriptedMessageBoxes boxes;
  for (auto _ : state) {
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      const qn7::RunTables& rt = qn7::runTables();
      const float mean = (10.f * rt.Kv_DayPartTemp.at(1, c) + 14.f * rt.Kv_DayPartTemp.at(2, c)) / 24.f;
      qn7::ClassFlowLimitStore limits;
      qn7::CalcClassSystemTemps(24.f, static_cast<qn7::Integer>(c), mean, limits);
    }
    benchmark::DoNotOptimize(qn7::runTables().Lv_ClassIndoorTemp.at(1, 1, 0));
  }
  // A box would mean the building fails somewhere and the timing measures its error path.
  state.counters["boxes"] = static_cast<double>(boxes.MsgBoxCount());
  qn7::ResetAllState();
}
BENCHMARK(BM_ClassSystemTempsAllClasses)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
