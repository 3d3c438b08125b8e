// The end of every class of a user day's energy balance: two solar-cell units and a district-heating
// unit, the class's demand handed to the supply for all 201 classes; then the tariff pricing of
// the unit that closes the user day.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "calc/class_heat_supply.h"
#include "model/economy/district_heating_tariff.h"
#include "model/input/bv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"

namespace {

// Starts from a full reset, so both benchmarks meet the same state whichever runs first.
void PrepareClassEndSupply() {
  qn7::ResetAllState();
  qn7::RunTables& run = qn7::runTables();
  for (qn7::Integer t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
    for (int d = 1; d <= 2; ++d) {
      run.Kv_UserDayHours.at(d, t) = 10.0f;
      run.Kv_EffectiveHours.at(d, t) = 10.0f;
      run.Kv_DayPartTemp.at(d, t) = t / 2.0f;
      run.Lv_UserElEnergy.at(1, d, t) = 5.0f;
      // Falls as the classes get warmer: 25 in class -50, 20 in class 0, 15 in class 50.
      run.UnitHeatDetail(d, 1, 3, 1, t) = 20.0f - t * 0.1f;
    }
    // Twelve equal shares, together 1, spread each class evenly over the year.
    for (int m = 1; m <= 12; ++m) qn7::climateTables().Kv_MonthShare.at(0, m, t) = 1.0f / 12.0f;
  }
  qn7::Bv().Bv_Totalyta = 1000.0f;
  // Has to precede the units: the range -1 to 3 covers fuel 2, which the district-heating unit
  // names.
  qn7::HeatCatalogue().Fuels.reset(-1, 3);
  qn7::Primärenergi& supply = *qn7::MyPrimEnergy();
  auto district = std::make_shared<qn7::PrimärEnergiUnits>();
  district->FuelNr = 2;
  district->Fuel.nr = 2;
  district->Efficiency = 1.0f;
  district->Energy = 1.0f;
  district->Connect = 12;
  // Cleared first, then switched on for three entries; the other order would wipe them.
  district->Prior.Fill(0);
  for (int k = 1; k <= 3; ++k) district->Prior(1, k) = 1;
  supply.SetUnit(1, district);
  for (qn7::Integer i = 2; i <= 3; ++i) {
    // Created inside the loop, so units 2 and 3 are separate objects and share no state.
    auto cells = std::make_shared<qn7::PrimärEnergiUnits>();
    cells->Heater_Nr = 14;
    cells->SolarArea = 20.0f;
    supply.SetUnit(i, cells);
  }
  supply.UnitNr = 3;
}

void BM_ClassEndSteps(benchmark::State& state) {
  PrepareClassEndSupply();
  qn7::BalanceWork w;
  w.HeatSupply = qn7::MyPrimEnergy();
  for (auto _ : state) {
    for (qn7::Integer c = qn7::kClassMin; c <= qn7::kClassMax; ++c) {
      w.FtempI = c;
      // Refilled for each class, so a class does not start from what the previous one left in w:
      // class -50 asks for 0.5, class 50 for 1.5.
      w.ClassHeatDemand.Fill(1.0f + c * 0.01f);
      w.ClassHeatEnergy.Fill(0.5f);
      qn7::ClassSolarCells(w);
      qn7::ClassHeatToSupply(w);
    }
    benchmark::DoNotOptimize(w.UnmetHeat);
  }
  // Makes the reported rate classes per second. The 201 is written out and must follow any change
  // of kClassMin or kClassMax.
  state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_ClassEndSteps);

// No class step runs first, so the tariff works on the prepared state alone. One tariff object
// serves all passes, which keeps its construction out of the timing.
void BM_TariffOfAUserDay(benchmark::State& state) {
  PrepareClassEndSupply();
  qn7::Taxesystem_Class tariff;
  for (auto _ : state) {
    tariff.Calc(1, 1);
    benchmark::DoNotOptimize(tariff.Totalkostnad_Resultat);
  }
}
BENCHMARK(BM_TariffOfAUserDay);

}  // namespace
