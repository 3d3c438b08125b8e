#include <benchmark/benchmark.h>

#include "calc/class_hot_water_heat.h"
#include "calc/climate_system_losses.h"
#include "calc/fan_characteristic.h"
#include "calc/loss_distribution_bases.h"
#include "calc/water_room_cooling.h"
#include "model/input/bl_input.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace {

// Every class from -40 to 40 degC in use with day and night hours.
void FillClassHoursForLossBases() {
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  bt.Kv_LowestUsedClass.at(0) = -80;
  bt.Kv_HighestUsedClass.at(0) = 80;
  for (int c = -80; c <= 80; ++c) {
    rt.Kv_UserDayHours.at(1, c) = 20.f;
    rt.Kv_UserDayHours.at(2, c) = 30.f;
    for (int m = 1; m <= 12; ++m) qn7::climateTables().Kv_MonthShare.at(0, m, c) = 1.f / 12.f;
  }
}

// The loss bases by degree-hours, once per user day.
void BM_LossDistributionBases(benchmark::State& state) {
  FillClassHoursForLossBases();
  qn7::Bv().Bv_LossisSet = 1;
  qn7::Bv().Bv_LossisChoice1 = 1;
  qn7::Lv().Lv_MinTillatenTemp(1, 1) = qn7::Lv().Lv_MinTillatenTemp(1, 2) = 20.f;
  qn7::Lv().Lv_BörTemp(1, 1) = qn7::Lv().Lv_BörTemp(1, 2) = 24.f;
  for (auto _ : state) {
    qn7::SumLossDistributionBases();
    benchmark::DoNotOptimize(qn7::balanceTables().Lv_LossisHeatBase(0, 0));
  }
}
BENCHMARK(BM_LossDistributionBases);

// The loss calls of the balance for every class and day part, spread by degree-hours with day and
// night given apart.
void BM_ClimateSystemLossesOfTheClasses(benchmark::State& state) {
  FillClassHoursForLossBases();
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_LossisSet = 1;
  bv.Bv_LossisChoice1 = 1;
  bv.Bv_LossisChoice2 = 1;
  for (std::size_t i = 0; i < bv.Bv_LossisFactor.size(); ++i) bv.Bv_LossisFactor[i] = 1.f + static_cast<float>(i);
  qn7::Lv().Lv_MinTillatenTemp(1, 1) = qn7::Lv().Lv_MinTillatenTemp(1, 2) = 20.f;
  qn7::Lv().Lv_BörTemp(1, 1) = qn7::Lv().Lv_BörTemp(1, 2) = 24.f;
  qn7::SumLossDistributionBases();
  for (auto _ : state) {
    for (int c = -80; c <= 80; ++c) {
      for (qn7::Integer d = 1; d <= 2; ++d) {
        const auto cls = static_cast<qn7::Integer>(c);
        const qn7::Single vent = qn7::AbsoluteLossForClass(1, 2, cls, 1, d);
        benchmark::DoNotOptimize(qn7::RelativeLossForClass(1, 2, vent, 1, d));
        const qn7::Single room = qn7::AbsoluteLossForClass(1, 1, cls, 1, d);
        benchmark::DoNotOptimize(qn7::RelativeLossForClass(1, 1, room + vent, 1, d));
        benchmark::DoNotOptimize(qn7::AbsoluteLossForClass(2, 2, cls, 1, d));
      }
    }
  }
}
BENCHMARK(BM_ClimateSystemLossesOfTheClasses);

// The water-borne room cooling of every class and day part with its bookings into the months and
// the year, half of the classes by free cooling.
void BM_WaterBorneRoomCooling(benchmark::State& state) {
  FillClassHoursForLossBases();
  qn7::RunTables& rt = qn7::runTables();
  qn7::BalanceTables& bt = qn7::balanceTables();
  rt.USERDAY_I = 1;
  qn7::BvInput& bv = qn7::Bv();
  bv.Bv_Systemval.at(1) = 3;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_CoolFactor.at(1) = 3.f;
  bv.Bv_FreeCoolTemp.at(1) = 0.f;
  qn7::Bl().Bl_AC.at(1) = 1;
  qn7::Bl().Bl_ACnight.at(1) = 1;
  qn7::Bl().Bl_FreeCool.at(1) = 1;
  for (int c = -80; c <= 80; ++c) {
    qn7::climateTables().Kv_MonthClassHours.at(0, c) = 50;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_DayPartTemp.at(d, c) = c / 2.f;
      rt.Lv_ClassIndoorTemp.at(1, d, c) = 24.f;
      rt.Lv_SupplyAirTemp.at(1, d, c) = 18.f;
      bt.Lv_SupplyAirFlow.at(1, d, c) = 0.5f;
      bt.Lv_BalansTemp.at(1, d, c) = -60.f;
      bt.Lv_ClassLossFactor.at(d - 1, c) = 1.5f;
    }
  }
  for (auto _ : state) {
    for (int c = -80; c <= 80; ++c)
      for (qn7::Integer d = 1; d <= 2; ++d)
        benchmark::DoNotOptimize(qn7::WaterBorneRoomCooling(1, static_cast<qn7::Integer>(c), d));
  }
}
BENCHMARK(BM_WaterBorneRoomCooling);

// The per-class calls of this group as the balance makes them for every class and day part: the
// fan characteristic, the hot-water heat with monthly shares, and both air paths.
void BM_ClassFanHotWaterAndAirPaths(benchmark::State& state) {
  FillClassHoursForLossBases();
  qn7::BvInput& bv = qn7::Bv();
  qn7::runTables().USERDAY_I = 1;
  bv.Bv_Totalyta = 600.f;
  bv.Bv_SFP_SV.at(1, 1) = 0.3f;
  bv.Bv_SFP_SV.at(1, 2) = 1.2f;
  qn7::MonthDistrub().MonthDistrub_Control.at(1) = 1;
  for (int item = 5; item <= 10; ++item) {
    bv.Bv_VerkningsgradVariUse.at(1, item) = 1.f;
    bv.Bv_VerkningsgradVariabel(1, 0, item) = 5.f;
  }
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = 1.f;
  for (auto _ : state) {
    for (int c = -80; c <= 80; ++c) {
      for (qn7::Integer dp = 1; dp <= 2; ++dp) {
        const qn7::Single flow = 0.35f + (c + 80) / 200.f;
        benchmark::DoNotOptimize(qn7::CharacteristicByMode(4, flow, 1.2f, 2.f, 0.1f));
        benchmark::DoNotOptimize(qn7::HotWaterHeatForClass(dp, static_cast<qn7::Integer>(c), 3.f));
        benchmark::DoNotOptimize(qn7::AirPathTempRise(flow, c / 2.f, 18.f));
        benchmark::DoNotOptimize(qn7::AirPathTempRiseAlt(flow, 20.f, 21.f));
      }
    }
  }
}
BENCHMARK(BM_ClassFanHotWaterAndAirPaths);

}  // namespace
