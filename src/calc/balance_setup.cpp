#include "calc/balance_setup.h"

#include <algorithm>
#include <cstddef>

#include "calc/class_preparation.h"
#include "calc/climate_system_losses.h"
#include "calc/loss_distribution_bases.h"
#include "calc/ventilation_air_flow.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSetUpVavSystem = 2;
constexpr Integer kWaterBorneCooling = 3;
// A parametric study's flow factor keeps the dimensioning flow within these bounds, l/(s m2).
constexpr Single kLeastStudyFlow = 1e-12f;
constexpr Single kMostStudyFlow = 1e12f;
// Outside the climate diagram: no temperature is marked.
constexpr Single kNoDiagramMark = 100.0f;
constexpr Single kLeastDimensioningFlow = 0.001f;
// Captions of the variable list's columns of the class hours of day parts 1 and 2.
constexpr int kDayHoursLabelText = 1309;
constexpr int kNightHoursLabelText = 1310;
// The supply keeps at most this many units' energies across user days.
constexpr Integer kKeptUnits = 25;
constexpr Integer kLastStoredKind = 3;

Integer KeptUnitCount(const Primärenergi& supply) { return std::min<Integer>(supply.UnitNr, kKeptUnits); }

Primärenergi& HeatSupplyOf(const BalanceWork& w) {
  if (w.HeatSupply == nullptr) Raise(Err::ObjectNotSet);
  return *w.HeatSupply;
}

// The user day's fan schedule; nullptr when the user day has none or it cannot be had (then
// counted, and shown at most twice in a run).
Shema* UserDayFanSchedule(Integer u) {
  ShemaGrupp& group = popt().GS();
  if (group.ExistShema(u, 0, 1, 1) == 0) return nullptr;
  Shema* fan = group.LShema(u, 0, 1, 1);
  if (fan == nullptr) {
    Integer& count = runTables().Ps_FanScheduleMsgCount;
    if (count < RunTables::kShownScheduleMessages) MsgBox("Kan ej hitta schema för fläkt, var god att åtgärda detta!");
    ++count;
  }
  return fan;
}

void EvaluateFanSchedule(BalanceWork& w) {
  const Integer u = w.U;
  BvInput& bv = Bv();
  auto& factor = runTables().Lv_FanScheduleFactor;
  factor.at(1) = factor.at(2) = 1.0f;
  const Single dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  Shema* fan = UserDayFanSchedule(u);
  if (fan != nullptr) {
    const Single hygDay = bv.Bv_HygienFlow.at(u, 1);
    const Single hygNight = bv.Bv_HygienFlow.at(u, 2);
    if (bv.Bv_Systemval.at(u) == kWaterBorneCooling) {
      // The schedule's levels follow the hygienic flows; the flow itself is the cooling system's.
      fan->VagHel = std::max(hygDay, hygNight);
      fan->VagHygNatt = fan->VagHygDag = std::min(hygDay, hygNight);
      fan->MaxEVärdeAuto = 0;
      fan->CalcAverFan();
    } else {
      fan->VagHel = dim;
      fan->VagHygNatt = hygNight;
      fan->VagHygDag = hygDay;
      fan->MaxEVärdeAuto = 0;
      fan->CalcAverFan();
      for (int p = 1; p <= 2; ++p) factor.at(p) = CSng(static_cast<double>(fan->Avg(p)) / dim);
    }
  }
  w.PartDesignFlow.at(2) = dim;
  if (fan != nullptr) {
    w.PartDesignFlow.at(1) = CSng(static_cast<double>(dim) * factor.at(1));
  } else {
    w.PartDesignFlow.at(1) = dim;
    factor.at(1) = 1.0f;
  }
}

void ClearWorkTables(BalanceWork& w) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  for (int c = kClassMin; c <= kClassMax + 1; ++c) {
    for (int p = 1; p <= 2; ++p) {
      // The cooling powers have no sum column.
      if (c <= kClassMax) {
        bt.Lv_CoolPowers.at(2, p, c) = 0.0f;
        bt.Lv_CoolPowers.at(3, p, c) = 0.0f;
      }
      rt.Lv_AirHeatingPower.at(p, c) = 0.0f;
      rt.Lv_AirCoolingPower.at(p, c) = 0.0f;
    }
    w.ClassFlag.at(c) = 0;
    for (int j = 1; j < ClassBalanceTable::kRows; ++j)
      for (int k = 0; k <= 2; ++k) bt.Lv_ClassBalance.at(k, j, c) = 0.0f;
  }
  w.HourWork.Fill(0.0f);
  for (int m = 1; m <= 12; ++m)
    for (int j = 0; j <= 11; ++j) rt.Lv_MonthMeans.at(j, m) = 0.0f;
}

// Both tables hold part, consumer and kind first (first index fastest), so the kept kinds 0..3
// of one unit (and month) are one run of cells in the supply's table and in its snapshot alike.
constexpr std::size_t kKeptCellsPerUnit = 3 * 4 * (kLastStoredKind + 1);

// Calls keep(supplyCells, snapshotCells, count) for every run of cells of the year and month
// energy tables that the supply keeps across user days.
template <class Supply, class Keep>
void ForEachKeptEnergy(Supply& supply, Keep&& keep) {
  RunTables& rt = runTables();
  const Integer n = KeptUnitCount(supply);
  for (Integer unit = 1; unit <= n; ++unit) {
    keep(&supply.EnergyTable.at(0, 0, 0, unit), &rt.Pv_HeatSupplyEnergySnapshot.at(0, 0, 0, unit), kKeptCellsPerUnit);
    for (int m = 0; m <= 12; ++m)
      keep(&supply.EnergyMonthTable.at(0, 0, 0, unit, m), &rt.Pv_HeatSupplyEnergyMonthSnapshot.at(0, 0, 0, unit, m),
           kKeptCellsPerUnit);
  }
}

// Mean hot-water heat of a day part of `hours` hours that uses `percent` of the day's hot
// water, kW for the building, with the climate system's hot-water losses.
Single HotWaterPower(double percent, double hours, Integer u, Integer d) {
  const double perKWh = 24.0 / hours * Bv().Bv_Totalyta / 8760.0;
  const double power = percent / 100.0 * 24.0 / hours * QVV().Ene(0) * Bv().Bv_Totalyta / 8760.0;
  return CSng(HotWaterWithLosses(power, perKWh, percent / 100.0, u, d));
}

}  // namespace

void PrepareUserDayFlowLimits(FixedArray<Single, 1, 2>& FanTempRise) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  for (int j = 0; j <= 2; ++j) rt.Lv_SupplyAirWork.at(0, j) = rt.Lv_SupplyAirWork.at(1, j) = 0.0f;
  // A repeated inner pass sums the mean flows afresh: only the last pass's flows count.
  for (int p = 0; p <= 2; ++p)
    for (int kind = 0; kind <= 5; ++kind) rt.Bv_MeanFlow(u, p, kind) = rt.Bv_MeanFlow(0, p, kind) = 0.0f;
  FanTempRise.at(1) = FanTempRise.at(2) = 0.0f;
  Single& dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  if (bv.Bv_Systemval.at(u) == kSetUpVavSystem) {
    const AppState& app = appState();
    if (app.ParamStudyActive == 1) {
      dim = CSng(static_cast<double>(dim) * app.ParamStudyFlowFactor);
      dim = std::clamp(dim, kLeastStudyFlow, kMostStudyFlow);
    }
  } else if (bv.Bv_Systemval.at(u) == kWaterBorneCooling) {
    // Only for what the design point leaves in the run's tables; its flow is not used here.
    const Integer c1 = CInt(2.0 * rt.Kv_HighestUsedTemp.at(1));
    CalcVentilationAirFlow(0, rt.Lv_SupplyAirTemp.at(u, 1, c1), rt.Kv_HighestTemp.at(1), c1, 1);
  }
  if (dim < bv.Bv_HygienFlow.at(u, 1)) dim = bv.Bv_HygienFlow.at(u, 1);
  if (dim <= 0.0f) dim = kLeastDimensioningFlow;
}

void SetUpUserDayBalance(BalanceWork& w) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = w.U;
  rt.Pv_ClimateDiagramMark.at(1) = rt.Pv_ClimateDiagramMark.at(2) = kNoDiagramMark;
  SumLossDistributionBases();
  PrepareUserDayFlowLimits(w.FanTempRise);
  ++rt.Pl_MainFlowRunCount;
  YearResult().SetNew();
  for (int m = 0; m <= 12; ++m) MonthResults(u, m).SetNew();
  EvaluateFanSchedule(w);
  w.ZeroFlowFanFlow = CSng(static_cast<double>(bv.Bv_SFP_ZeroFlow.at(u)) * bv.Bv_SupplyAirFlow_Dim.at(u) / 100.0);
  const auto& texts = popt().Language();
  rt.ClassCurveCaptions.at(kClassHoursRowDay) = texts.Strings(kDayHoursLabelText);
  rt.ClassCurveCaptions.at(kClassHoursRowNight) = texts.Strings(kNightHoursLabelText);
  w.NoFlowAtAll = w.PartDesignFlow.at(1) == 0.0f && bv.Bv_HygienFlow.at(u, 1) == 0.0f && bv.Bv_HygienFlow.at(u, 2) == 0.0f;
  ClearWorkTables(w);
}

void SetUpHeatSupplyForUserDay(BalanceWork& w) {
  Primärenergi& supply = HeatSupplyOf(w);
  RunTables& rt = runTables();
  ResultatClass& run = YearResult();
  const Integer u = w.U;
  FysikalClass& solarCells = run.SolCellPart();
  solarCells.SetEne(1, 0.0);
  solarCells.SetEne(2, 0.0);
  if (u == 1) {
    supply.ClearEnergy();
    for (int i = 0; i <= 2; ++i) {
      solarCells.SetEne(i, 0.0);
      supply.SolarCellEnergy.at(i) = 0.0f;
      supply.SolarCellEnergysVärme.at(i) = 0.0f;
    }
  } else {
    ForEachKeptEnergy(supply, [](Single* energy, const Single* kept, std::size_t count) { std::copy_n(kept, count, energy); });
    supply.RestoreUserDayOneSums();
  }
  rt.Pv_SolarProdSum = 0.0f;
  run.HeatBatt().SetEne(1, 0.0);
  run.HeatBatt().SetEne(2, 0.0);

  const double dayPercent = QVV().ford;
  w.HotWaterPowerDay = HotWaterPower(dayPercent, 10.0, u, 1);
  w.HotWaterPowerNight = HotWaterPower(100.0 - dayPercent, 14.0, u, 2);

  run.BuildingHeat().SetEne(1, 0.0);
  run.BuildingHeat().SetEne(2, 0.0);
  run.SecHeat().SetEne(1, 0.0);
  run.SecHeat().SetEne(2, 0.0);
  run.CoolMachWaterEl().ZeroEnergy();
  run.CoolMachEl().ZeroEnergy();
  // The unit places end at 25: a larger count must not reach past them.
  const Integer n = KeptUnitCount(supply);
  for (Integer unit = 1; unit <= n; ++unit)
    for (int i = 0; i <= 2; ++i) {
      solarCells.SetEne(i, 0.0);
      // A unit's electricity is the week's, as the result's: user day 2 adds to user day 1's.
      supply.Unit(unit).SolarCellEnergy.at(i) = u == 1 ? 0.0f : rt.Pv_SolarCellEnergySnapshot.at(i, unit);
      for (int m = 0; m <= 12; ++m)
        supply.Unit(unit).SolCellMonthCounted.at(i, m) = u == 1 ? 0.0f : rt.Pv_SolarCellMonthSnapshot.at(i, m, unit);
    }
  // A solar unit's sun follows the user day's classes.
  for (Integer unit = 1; unit <= n; ++unit)
    if (supply.HasUnit(unit)) supply.Unit(unit).FitPlaneSunToClasses();
}

void KeepHeatSupplyEnergies(const Primärenergi& supply) {
  ForEachKeptEnergy(supply, [](const Single* energy, Single* kept, std::size_t count) { std::copy_n(energy, count, kept); });
  RunTables& rt = runTables();
  const Integer n = KeptUnitCount(supply);
  for (Integer unit = 1; unit <= n; ++unit)
    for (int i = 0; i <= 2; ++i) {
      rt.Pv_SolarCellEnergySnapshot.at(i, unit) = supply.HasUnit(unit) ? supply.Unit(unit).SolarCellEnergy.at(i) : 0.0f;
      for (int m = 0; m <= 12; ++m)
        rt.Pv_SolarCellMonthSnapshot.at(i, m, unit) =
            supply.HasUnit(unit) ? supply.Unit(unit).SolCellMonthCounted.at(i, m) : 0.0f;
    }
}

}  // namespace qn7
