#include <benchmark/benchmark.h>

#include "calc/solar_factors.h"
#include "calc/solar_gains.h"
#include "model/climate/climate_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/run/solar_load_table.h"
#include "model/shading/shading_factor.h"

namespace {

// A building turned 30 degrees with windows on every facade and the roof, solar protection on the
// south, the horizon shading in use, storage redistribution on and real polynomial curves: every
// branch of a surface evaluation is taken.
void PrepareSolarBuilding() {
  qn7::solarFactorForDirectionHook() = nullptr;
  qn7::ClimateTables& climate = qn7::climateTables();
  climate.SOLBELASTNING = true;
  climate.Kv_SolarCoefSet = 1;
  for (int kind = 1; kind <= 2; ++kind)
    for (int d = 0; d <= 4; ++d) {
      climate.Kv_SolarCoef.at(1, kind, d, -4) = -30.f;
      climate.Kv_SolarCoef.at(1, kind, d, -3) = 400.f;
      climate.Kv_SolarCoef.at(1, kind, d, -2) = 30.f;
      climate.Kv_SolarCoef.at(1, kind, d, -1) = 2500.f;
      climate.Kv_SolarCoef.at(1, kind, d, 0) = 1200.f + 100.f * d;
      climate.Kv_SolarCoef.at(1, kind, d, 1) = 40.f;
      climate.Kv_SolarCoef.at(1, kind, d, 2) = 0.5f;
    }
  qn7::runTables().Kv_SizeGroup = 2;
  qn7::SetDefaultSolarStorageFactors(qn7::runTables().Pv_SolStorageFac);
  qn7::runTables().Kv_Temp20Percent[1] = -8.f;
  qn7::runTables().Kv_Temp80Percent[1] = 12.f;
  qn7::FillSolarLoadTable(qn7::Pv().Pv_SolLastFlyttningFacLat);
  qn7::MyClimate().Latitude = 59.3f;
  qn7::Lv().Lv_MaxStoreEffekt = 800000.f;
  qn7::SetSolarFactorsForLatitude();
  qn7::BvInput& bv = qn7::Bv();
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Window.at(f, 0) = 12.f + f;
    bv.Bv_Window.at(f, 1) = 0.55f;
    bv.Bv_Window.at(f, 3) = 75.f;
  }
  bv.Bv_Roof.at(3) = 4.f;
  bv.Bv_Roof.at(4) = 70.f;
  bv.Bv_Roof.at(5) = 0.5f;
  bv.Bv_Totalyta = 600.f;
  qn7::Bl().Bl_Avskuggning.at(0) = 1;
  bv.Bv_ShadeOnTemp.at(1, 0) = 10.f;
  bv.Bv_ShadeOnTemp.at(1, 1) = 20.f;
  bv.Bv_ShadeFaktorDir.at(1, 0) = 1.f;
  bv.Bv_ShadeFaktorDir.at(1, 1) = 0.3f;
  bv.Bv_ShadeFaktorDiff.at(1, 0) = 1.f;
  bv.Bv_ShadeFaktorDiff.at(1, 1) = 0.5f;
  qn7::BuildingHorizon().EditData = 1;
  qn7::Omgivning().ByggnadsVinkel = 30.f;
}

// One user day's solar gains: 201 classes x 2 day parts x 5 directions, run after every edit.
void BM_CalcSolarGains(benchmark::State& state) {
  PrepareSolarBuilding();
  for (auto _ : state) {
    qn7::CalcSolarGains();
    benchmark::DoNotOptimize(qn7::balanceTables().Lv_PowerSet.at(1, 4, 1, 0));
  }
  state.SetItemsProcessed(state.iterations() * 2010);
  qn7::BuildingHorizon().EditData = 0;
}
BENCHMARK(BM_CalcSolarGains);

// The latitude and storage step at the start of every run.
void BM_SetSolarFactorsForLatitude(benchmark::State& state) {
  PrepareSolarBuilding();
  for (auto _ : state) {
    qn7::SetSolarFactorsForLatitude();
    benchmark::DoNotOptimize(qn7::Pv().Pv_SolLastFlyttningFacN.at(1, 1, 1));
  }
  qn7::BuildingHorizon().EditData = 0;
}
BENCHMARK(BM_SetSolarFactorsForLatitude);

}  // namespace
