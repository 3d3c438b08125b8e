#include <benchmark/benchmark.h>

#include "app/program.h"
#include "platform/message_box.h"
#include "calc/activ_cool.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A CAV office of 600 m² with heat recovery, fans heating the air stream, the persons' heat
// following the indoor temperature and forced night cooling in summer: the system step over
// every class, as an inner pass calls it.
void PrepareActivCoolBuilding() {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_PersonVariated = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_SupplyAirTemp_low.at(1) = 16.f;
  bv.Bv_SupplyAirTemp_high.at(1) = 20.f;
  bv.Bv_UteTempMin_inblås.at(1) = -20.f;
  bv.Bv_UteTempMax_inblås.at(1) = 15.f;
  bv.Bv_Fantal.at(1) = 2.f;
  bv.Bv_Details(1, 3, 1) = 70.f;
  bv.Bv_Details(1, 3, 2) = 90.f;
  bv.Bv_Details(1, 1, 1) = 100.f;
  bv.Bv_Details(1, 5, 1) = 20.f;
  bv.Bv_InAirProtected.at(1) = -30.f;
  qn7::Bl().Bl_ForcedNightCool.at(1) = 1.f;
  bv.AktivNattKyla.MinTempUte = 10.f;
  bv.AktivNattKyla.MaxTempUte = 30.f;
  bv.AktivNattKyla.MinInAirTempSet = 1;
  qn7::Lv().Lv_MaxStoreEffekt = 600000.f;
  rt.Bv_FanHeatShare = 0.4f;
  rt.Bv_StorageArea = 1500.f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Kv_EffectiveHours.at(dp, c) = 20.f;
      rt.Kv_DayPartTemp.at(dp, c) = c / 2.f + (dp == 1 ? 2.f : -1.5f);
      rt.Kv_IntakeTemp(1, dp, c) = rt.Kv_DayPartTemp.at(dp, c);
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = dp == 1 ? 21.f : 18.f;
      rt.Lv_InDoorTemp_Set.at(1, c, dp) = 24.f;
      rt.Lv_InDoorTemp_Max.at(1, c, dp) = 26.f;
      bt.Lv_SupplyAirFlow.at(1, dp, c) = 1.2f;
    }
  }
  bt.Kv_LowestUsedClass.at(0) = -60;
  bt.Kv_HighestUsedClass.at(0) = 60;
}

// The persons' heat and the gains are lowered by every call: each pass starts again from the
// power settings.
void ResetGains() {
  qn7::BalanceTables& bt = qn7::balanceTables();
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    for (int dp = 1; dp <= 2; ++dp) {
      bt.Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 25.f : 6.f;
      bt.Lv_PowerSet.at(1, 2, dp, c) = dp == 1 ? 8.f : 0.f;
    }
  }
  qn7::runTables().Lv_IndoorTempGuess.at(0) = 21.f;
  qn7::runTables().Lv_IndoorTempGuess.at(1) = 18.f;
}

void BM_ActivCoolCavOffice(benchmark::State& state) {
  PrepareActivCoolBuilding();
  qn7::ScriptedMessageBoxes boxes;
  // The bar moves once per pass of a class.
  long passes = 0;
  qn7::calcShowLink().SetBarWidth = [&passes](double) { ++passes; };
  for (auto _ : state) {
    ResetGains();
    qn7::ActivCool();
    benchmark::DoNotOptimize(qn7::runTables().Lv_ClassIndoorTemp.at(1, 1, 0));
  }
  state.counters["passes"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
  // A box would mean the building fails somewhere and the timing measures its error path.
  state.counters["boxes"] = static_cast<double>(boxes.MsgBoxCount());
  qn7::calcShowLink() = {};
  qn7::ResetAllState();
}
BENCHMARK(BM_ActivCoolCavOffice);

}  // namespace
