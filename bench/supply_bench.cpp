// A year's outdoor-temperature classes through a three-unit heat supply: a heat pump limited by
// its source, an electric boiler and district heating. AddEnergy runs for every class and user
// day of every run, thousands of times in a measures analysis.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_pump_test_unit.h"
#include "model/supply/heat_supply.h"

namespace {

std::shared_ptr<qn7::PrimärEnergiUnits> SupplyBenchUnit(qn7::Integer type, qn7::Integer fuel, qn7::Integer limited,
                                                        qn7::Single power) {
  auto unit = std::make_shared<qn7::PrimärEnergiUnits>();
  unit->Heater_TypeNr = type;
  unit->FuelNr = fuel;
  unit->Fuel.nr = fuel;
  unit->Efficiency = 1.0f;
  unit->Energy = 1.0f;
  unit->Limited = limited;
  unit->LimitedPower = power;
  unit->Connect = 12;
  unit->Prior.Fill(0);
  for (int k = 1; k <= 3; ++k) unit->Prior(1, k) = 1;
  return unit;
}

// Global run tables, climate tables and fuel catalogue are filled once before the timed loop, so
// the loop measures the supply alone. The reset comes first, since it would wipe values set
// earlier.
void BM_SupplyYearOfClasses(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::RunTables& run = qn7::runTables();
  for (qn7::Integer t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
    // The two user days share each class's 24 hours as 10 and 14. Temperatures follow the class
    // number in half degrees: class 36 gives 18 in the first part and 16 in the second.
    run.Kv_UserDayHours.at(1, t) = 10.0f;
    run.Kv_UserDayHours.at(2, t) = 14.0f;
    run.Kv_DayPartTemp.at(1, t) = t / 2.0f;
    run.Kv_DayPartTemp.at(2, t) = t / 2.0f - 2.0f;
    // Twelve equal shares, so that each class's year adds up to 1.
    for (int m = 1; m <= 12; ++m) qn7::climateTables().Kv_MonthShare.at(0, m, t) = 1.0f / 12.0f;
  }
  qn7::HeatCatalogue().Fuels.reset(-1, 3);
  qn7::Primärenergi supply;
  auto pump = SupplyBenchUnit(2, 3, 1, 4.0f);
  qn7::test::MakeGroundSourceHeatPump(*pump);
  pump->OutdoorTempMin = -30.0f;
  pump->OutdoorTempMax = 30.0f;
  pump->LimitedPowerTemp = 4.0f;
  pump->LimetedSourcePower = 1;
  pump->LimetedSourcePowerValue_v = 5.0f;
  pump->LimetedSourcePowerValue_s = 9.0f;
  for (int k = 1; k <= 3; ++k) pump->DayAcc(k) = 1;
  supply.Units(1) = pump;
  supply.Units(2) = SupplyBenchUnit(1, 3, 1, 6.0f);
  supply.Units(3) = SupplyBenchUnit(0, 2, 0, 0.0f);
  supply.UnitNr = 3;

  qn7::DemandMatrix spare{};
  qn7::Single remaining = 0.0f;
  qn7::Single extra = 0.0f;
  for (auto _ : state) {
    // Each pass starts its year from cleared sums, so passes do not build on each other.
    supply.ClearEnergy();
    for (qn7::Integer t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
      // Radiator and ventilation demand grow as it gets colder; hot water stays.
      const qn7::Single cold = t < 36 ? (36 - t) * 0.1f : 0.0f;
      // All six cells are set for each class. Class 26 gives cold = 1.0, so the rows are 1.0, 0.3,
      // 1.5 and 1.1, 0, 0.8; from class 36 up only 1.5 and 0.8 remain.
      qn7::DemandMatrix demand;
      demand(1, 1) = cold;
      demand(1, 2) = cold * 0.3f;
      demand(1, 3) = 1.5f;
      demand(2, 1) = cold * 1.1f;
      demand(2, 2) = 0.0f;
      demand(2, 3) = 0.8f;
      supply.AddEnergy(demand, spare, t, remaining, extra);
      supply.Set_MaxElectricalPower();
    }
    supply.SumEnergy();
    // Reading one sum keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(supply.EnergyTable(0, 0, 3, 1));
  }
  // An item is one class, so the reported rate is classes per second, not years.
  state.SetItemsProcessed(state.iterations() * qn7::kClassCount);
}
BENCHMARK(BM_SupplyYearOfClasses);

}  // namespace
