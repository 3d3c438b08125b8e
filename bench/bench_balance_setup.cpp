/*
 * Times the work of user day 2 that comes before and at the start of its class loop. The global
 * inputs and a local heat supply are filled once, outside the timing; each pass then sets up the
 * balance, sets up the supply and prepares the classes one by one, all through the same
 * BalanceWork.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "calc/balance_setup.h"
#include "calc/class_preparation.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"

namespace {

// A heat supply with all 25 units: the set-up of user day 2, which restores the year and month
// energies user day 1 left, and then the preparation of every class, as one balance runs them.
void BM_UserDayTwoSetUpAndClassPreparation(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  qn7::BvInput& bv = qn7::Bv();
  // Must agree with w.U below and with the index 2 of the system, flow and temperature entries,
  // which are the ones filled here.
  rt.USERDAY_I = 2;
  bv.Bv_Totalyta = 600.0f;
  bv.Bv_Systemval.at(2) = 1;
  bv.Bv_SupplyAirFlow_Dim.at(2) = 1.2f;
  bv.Bv_HygienFlow.at(2, 1) = bv.Bv_HygienFlow.at(2, 2) = 0.35f;
  bv.Bv_Leaking = 0.5f;
  bv.Bv_Leakfakt = 3.0f;
  bv.Bv_VOLYM = 1800.0f;
  rt.Bv_BaseUA = 60.0f;
  bt.Kv_LowestUsedClass.at(0) = qn7::kClassMin;
  bt.Kv_HighestUsedClass.at(0) = qn7::kClassMax;
  for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
    bt.Lv_ClassLossFactor.at(0, c) = 0.8f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_UserDayHours.at(d, c) = 20.0f;
      rt.Kv_BaseZoneTemp(0, d, c) = 8.0f;
      rt.Lv_ClassIndoorTemp.at(2, d, c) = d == 1 ? 21.0f : 19.0f;
      bt.Lv_BalansTemp.at(2, d, c) = 12.0f;
    }
  }
  qn7::Primärenergi supply;
  for (int i = 1; i <= 25; ++i) {
    // Follows the loop, so it ends at 25, the number of units created.
    supply.UnitNr = static_cast<qn7::Integer>(i);
    supply.Units(i) = std::make_shared<qn7::PrimärEnergiUnits>();
  }
  supply.EnergyMonthTable.Fill(1.0f);
  // Has to come after the fill and before the timed loop: the set-up of user day 2 restores the
  // energies kept here.
  qn7::KeepHeatSupplyEnergies(supply);
  qn7::BalanceWork w;
  // A plain pointer to the local supply, which therefore has to outlive every use of w.
  w.HeatSupply = &supply;
  w.U = 2;
  for (auto _ : state) {
    qn7::SetUpUserDayBalance(w);
    qn7::SetUpHeatSupplyForUserDay(w);
    for (int c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      w.FtempI = static_cast<qn7::Integer>(c);
      qn7::PrepareClass(w);
    }
    // Holds what the last class left; reading it keeps the result observable.
    benchmark::DoNotOptimize(w.DeltaT);
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_UserDayTwoSetUpAndClassPreparation);

}  // namespace
