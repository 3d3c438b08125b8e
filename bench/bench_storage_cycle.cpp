/*
 * Times a pass over the outdoor-temperature classes that links three calculations. For each class
 * the free and the ventilated indoor temperature of both day parts are computed first, then turned
 * into the day-cycle values, and after the night-cooling test those values go into the day cycle.
 * The shared run, balance and input tables are filled once before timing, so every pass starts
 * from the same building.
 */
#include <benchmark/benchmark.h>

#include "calc/forced_night_cool_active.h"
#include "calc/indoor_balance_temp.h"
#include "calc/storage_day_cycle.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace {

// A CAV building of 600 m² with forced night cooling on a day-balance start condition: the
// indoor temperatures, the night-cooling test and the day cycle of every class, coldest first, as
// one pass of the system calculation asks them.
void PrepareStorageBuilding() {
  qn7::RunTables& rt = qn7::runTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 600.f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 1.2f;
  bv.Bv_MinFlow.at(1, 0) = 0.6f;
  bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  bv.AktivNattKyla.IndoorTempStartSet = 1;
  bv.AktivNattKyla.MinTempUte = 12.f;
  bv.AktivNattKyla.MaxTempUte = 28.f;
  qn7::Bl().Bl_ForcedNightCool.at(1) = 1.f;
  rt.Lv_EnvelopeUA.at(6) = 180.f;
  rt.Lv_EnvelopeUA.at(8) = 120.f;
  rt.Lv_FanScheduleFactor.at(1) = rt.Lv_FanScheduleFactor.at(2) = 1.f;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    // A class number is twice its temperature: class 10 stands for 5 degrees and gets 7 in day
    // part 1 and 3.5 in day part 2.
    rt.Kv_DayPartTemp.at(1, c) = c / 2.f + 2.f;
    rt.Kv_DayPartTemp.at(2, c) = c / 2.f - 1.5f;
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Lv_SupplyAirTemp.at(1, dp, c) = 17.f;
      rt.Lv_InDoorTemp_Min.at(1, c, dp) = 20.f;
      rt.Lv_InDoorTemp_Set.at(1, c, dp) = 24.f;
      qn7::balanceTables().Lv_PowerSet.at(1, 0, dp, c) = dp == 1 ? 12.f : 4.f;
      qn7::balanceTables().Lv_BalansTemp.at(1, dp, c) = 14.f;
    }
  }
}

void BM_StorageCycleAllClasses(benchmark::State& state) {
  PrepareStorageBuilding();
  qn7::RunTables& rt = qn7::runTables();
  for (auto _ : state) {
    // This is shared run state, so it is set back before each pass; otherwise a pass would start
    // with whatever the one before left there.
    rt.Lv_NightCoolLowestTemp = 9999.f;
    for (int c = qn7::kClassMin + 1; c <= qn7::kClassMax; ++c) {
      const float t = c / 2.f;
      qn7::DayCycleValues v;
      v.S = 24.0;
      for (int p = 1; p <= 2; ++p) {
        v.F[p] = qn7::GetFreeIndoorTemp(static_cast<qn7::Integer>(p), static_cast<qn7::Integer>(c), -9999.0, t);
        v.V[p] = qn7::GetIndoorTempWithVentilation(static_cast<qn7::Integer>(p), static_cast<qn7::Integer>(c), t);
        // A difference below 0.1, negative ones included, counts as zero: 22.05 against 22 gives
        // 0, while 24 against 21 gives 3.
        v.D[p] = v.F[p] - v.V[p] < 0.1 ? 0.0 : v.F[p] - v.V[p];
        v.M[p] = 20.0;
        // Holds the free temperature within 20 to 24, the same limits as in the prepared indoor
        // tables: 18 becomes 20, 26 becomes 24 and 22 stays.
        v.B[p] = v.F[p] < 20.0 ? 20.0 : (v.F[p] > 24.0 ? 24.0 : v.F[p]);
        v.r[p] = 0.12;
        v.R[p] = 0.16;
      }
      // The two day parts add up to the 24 hours set in v.S.
      v.H[1] = 10.0;
      v.H[2] = 14.0;
      benchmark::DoNotOptimize(qn7::ForcedNightCoolActive(t, 0));
      qn7::DayCycleEnds ends;
      qn7::CalcClassDayCycle(static_cast<qn7::Integer>(c), v, ends);
      benchmark::DoNotOptimize(ends.Te);
    }
  }
}
BENCHMARK(BM_StorageCycleAllClasses);

}  // namespace
