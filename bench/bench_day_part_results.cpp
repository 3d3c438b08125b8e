#include <benchmark/benchmark.h>

#include "calc/balance_steps.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

// The results of both day parts of every class, as one user day leaves them: 25 envelope peaks
// and a dozen component peaks per day part, each into the months the class occurs in (all twelve
// here), with a cooling coil and water-borne cooling running in the warm half.
namespace {

void BM_DayPartResultsOfAUserDay(benchmark::State& state) {
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  qn7::ClimateTables& ct = qn7::climateTables();
  rt.USERDAY_I = 1;
  qn7::Bv().Bv_Systemval.at(1) = 3;
  qn7::Bv().Bv_CoolFactor.at(1) = 3.0f;
  qn7::Bv().Bv_Fantal.at(1) = 2.0f;
  qn7::Bv().Bv_HygienFlow.at(1, 1) = 0.35f;
  qn7::Bl().Bl_AC.at(1) = 1;
  bt.Kv_LowestUsedClass.at(0) = qn7::kClassMin;
  bt.Kv_HighestUsedClass.at(0) = qn7::kClassMax;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    ct.Kv_MonthClassHours.at(0, c) = 12;
    for (int m = 1; m <= 12; ++m) ct.Kv_MonthShare.at(0, m, c) = 1.0f / 12.0f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_UserDayHours.at(d, c) = 10.0f;
      bt.Lv_SupplyAirFlow.at(1, d, c) = 1.5f;
      rt.Lv_CoolCoilInTemp.at(1, d, c) = c / 2.0f;
      rt.Lv_SupplyAirTemp.at(1, d, c) = 16.0f;
      rt.Lv_ClassIndoorTemp.at(1, d, c) = 21.0f;
      bt.Lv_BalansTemp.at(1, d, c) = 12.0f;
      bt.Lv_ClassLossFactor.at(d - 1, c) = 1.5f;
    }
  }
  qn7::BalanceWork w;
  w.U = 1;
  for (auto _ : state) {
    for (qn7::Integer c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      w.FtempI = c;
      for (qn7::Integer d = 1; d <= 2; ++d) {
        w.Dag_ = d;
        w.OutdoorTempDP.at(d) = c / 2.0f;
        qn7::DayPartResults(w);
      }
      qn7::EndOfClassDayParts(w);
    }
  }
  benchmark::DoNotOptimize(rt.Bv_MeanFlow(0, 1, 0));
}
BENCHMARK(BM_DayPartResultsOfAUserDay);

}  // namespace
