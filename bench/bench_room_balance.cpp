// The room steps of the energy balance over the classes of a user day, both day parts: room heat,
// gains, the class's balance row with its envelope flows and the bookings of every component into
// the year and the months. They run for every class of every balance.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "calc/balance_steps.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"

namespace {

constexpr qn7::Integer kLowest = -40;
constexpr qn7::Integer kHighest = 50;

void FillUserDay() {
  qn7::popt();
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Totalyta = 500.0f;
  bv.Bv_Wall.at(0, 0) = 100.0f;
  bv.Bv_Wall.at(0, 2) = 0.25f;
  bv.Bv_Window.at(0, 0) = 20.0f;
  bv.Bv_Window.at(0, 2) = 1.0f;
  bv.Bv_Roof.at(0) = 250.0f;
  bv.Bv_Roof.at(2) = 0.1f;
  bv.Bv_Base.at(0) = 250.0f;
  bv.Bv_Base.at(2) = 0.2f;
  bv.Bv_Leaking = 0.3f;
  bv.Bv_VOLYM = 1500.0f;
  bv.Bv_Fantal.at(1) = 2.0f;
  qn7::Um().IntegratedCalc(0);
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  qn7::ClimateTables& ct = qn7::climateTables();
  rt.USERDAY_I = 1;
  for (qn7::Integer c = kLowest; c <= kHighest; ++c) {
    ct.Kv_MonthClassHours.at(0, c) = 48;
    // A class occurs in four months of the year, as a climate's classes mostly do.
    for (int m = 1; m <= 12; ++m) ct.Kv_MonthShare.at(0, m, c) = (m + c) % 3 == 0 ? 0.25f : 0.0f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_UserDayHours.at(d, c) = d == 1 ? 20.0f : 28.0f;
      rt.Kv_FikPartOfYear.at(d, c) = static_cast<qn7::Single>(c - kLowest);
      rt.Lv_InDoorTemp_Min.at(1, c, d) = 20.0f;
      rt.Lv_ClassIndoorTemp.at(1, d, c) = 21.0f;
      rt.Lv_SupplyAirTemp.at(1, d, c) = 17.0f;
      rt.Lv_SecHeatTemp.at(1, d, c) = 18.0f;
      rt.ReturnTemp_3.at(1, d, c) = 8.0f;
      rt.Kv_BaseZoneTemp(0, d, c) = 8.0f;
      bt.Lv_SupplyAirFlow.at(1, d, c) = 0.5f;
      bt.Lv_ClassLossFactor.at(d - 1, c) = 1.2f;
      bt.Lv_BalansTemp.at(1, d, c) = 14.0f;
      bt.Lv_PowerSet.at(1, 2, d, c) = 3.0f;
      bt.Lv_PowerSet.at(1, 4, d, c) = 2.0f;
    }
  }
}

void BM_RoomBalanceOfUserDay(benchmark::State& state) {
  qn7::ResetAllState();
  FillUserDay();
  qn7::BalanceWork w;
  for (auto _ : state) {
    for (qn7::Integer c = kLowest; c <= kHighest; ++c) {
      w.FtempI = c;
      w.OutdoorTempDP.at(1) = static_cast<qn7::Single>(c / 2.0 + 2.0);
      w.OutdoorTempDP.at(2) = static_cast<qn7::Single>(c / 2.0 - 2.0);
      for (qn7::Integer d = 1; d <= 2; ++d) {
        w.Dag_ = d;
        qn7::RoomBalance(w);
      }
    }
    benchmark::DoNotOptimize(qn7::YearResult().Transmission(1, 0).Ene(1));
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_RoomBalanceOfUserDay);

}  // namespace
