/*
 * Times the full solar-cell calculation on inputs set up by hand instead of a loaded project.
 * Energy values go into the shared year result, three units into the shared supply, and a
 * synthetic climate answers the hourly questions through its overrides. The setup happens once, so
 * the timed loop repeats RunAll on the same inputs.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/program.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/settings_startup.h"

namespace {

// A clear-sky-like year: radiation on a half sine over the day, higher in summer.
class BenchSolarYear : public qn7::SolarCellHourlyClimate {
 public:
  // The day sine is positive only between about hours 6 and 18, and other hours give zero. For typ
  // 1 at noon in month 6, day is 1 and season about 0.93, so the result is about 561; month 1
  // gives only about 39.
  qn7::Single Radiation_Clean(int typ, int month, int hour, int) const override {
    const double day = std::sin((hour - 6) * 3.14159 / 12.0);
    const double season = 0.5 - 0.45 * std::cos((month - 0.5) * 3.14159 / 6.0);
    return day > 0 ? static_cast<qn7::Single>((typ == 1 ? 600.0 : 150.0) * day * season) : 0.0f;
  }
  // Runs from 20 in month 1 to 180 in month 7 at hour 0, and each hour adds 2.
  qn7::Single Temp(int month, int, int hour) const override {
    return static_cast<qn7::Single>(100.0 - 80.0 * std::cos((month - 1) * 3.14159 / 6.0) + 2.0 * hour);
  }
};

}  // namespace

// The whole solar-cell calculation after a run: a year's hourly demand, then two solar-cell
// units each producing and distributing every hour of the year, and their reports.
static void BM_SolarCellYearTwoUnits(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::ScriptedMessageBoxes boxes;
  qn7::settingsStartupState().Ps_TempFolder = std::filesystem::temp_directory_path().string();
  qn7::MyClimate().Latitude = 58.0f;
  qn7::Bv().Bv_Totalyta = 1000.0f;
  qn7::YearResult().User(1, 1)->SetEne(1, 8.0);
  qn7::YearResult().User(1, 2)->SetEne(1, 10.0);
  qn7::YearResult().User(3, 1)->SetEne(1, 6.0);
  qn7::Primärenergi& supply = *qn7::MyPrimEnergy();
  for (int u = 1; u <= 3; ++u) {
    // The count goes up first, so the new unit lands in the slot of the new count; starting from
    // zero, these are slots 1 to 3, which the lines below fill in.
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = std::make_shared<qn7::PrimärEnergiUnits>();
  }
  supply.Unit(1).FuelNr = qn7::kElectricityFuel;
  for (int u : {2, 3}) {
    qn7::PrimärEnergiUnits& cells = supply.Unit(u);
    cells.Heater_Nr = 14;
    cells.SolarArea = 100.0f;
    cells.SolarDirection = u == 2 ? -30 : 30;
  }
  BenchSolarYear climate;
  qn7::SolarcellDetailedClass& calc = qn7::SolarcellDetailed();
  calc.SetClimate(&climate);
  for (auto _ : state) {
    calc.RunAll();
    benchmark::DoNotOptimize(calc.YearSums(2, 96));
  }
  // Counts unit-hours: 2 x 365 x 24 = 17520 per iteration.
  state.SetItemsProcessed(state.iterations() * 2 * 365 * 24);
  // The climate is a local object handed over by address, so it is detached before it goes out of
  // scope.
  calc.SetClimate(nullptr);
  qn7::ResetAllState();
}
BENCHMARK(BM_SolarCellYearTwoUnits)->Unit(benchmark::kMillisecond);
