#include "calc/class_heat_supply.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/free_gains.h"
#include "calc/produced_electricity_share.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/number_input.h"

namespace qn7 {
namespace {

constexpr Integer kSolarCellHeater = 14;
// The climate's sun by month of the horizontal surface.
constexpr int kHorizontalSurface = 0;

// A solar-cell unit's yield of one day part of a class over the months; the building's demand
// goes to the months by the class's hours, as its electricity is booked. Without demand nothing
// counts. Where the run carried the sun of the class's own hours (own: that sun on the plane by
// month, in the yield's unit) the part yields it, in its months; else the part takes its share
// of the class's yield G, spread by the climate's sun of the class by month on the plane (the
// class's hours of a December and of a March have different sun), or by the class's hours.
YieldByMonth CellsDayPartByMonth(const PrimärEnergiUnits& unit, Single G, Integer p, Integer c, const double* own) {
  DayPartYield y;
  if (own != nullptr)
    y.demand = DayPartDemand(p, c);
  else
    y = DayPartYieldAndDemand(G, p, c, &InterpolateAtClassTemp);
  const ClimateTables& ct = climateTables();
  double weight[12] = {};
  double sun = 0.0;
  if (own != nullptr) {
    for (int m = 0; m < 12; ++m) {
      weight[m] = own[m];
      sun += weight[m];
    }
    y.share = CSng(sun);
  } else if (ct.Kv_HasSolarMonths) {
    for (int m = 1; m <= 12; ++m) {
      weight[m - 1] = ct.Kv_SolarMonthShare.Share(p, kHorizontalSurface, m, c) * unit.PlaneOverHorizon(p, m);
      sun += weight[m - 1];
    }
  }
  double monthShare[12];
  double hours = 0.0;
  for (int m = 1; m <= 12; ++m) {
    monthShare[m - 1] = ct.Kv_MonthShare.at(p, m, c);
    hours += monthShare[m - 1];
  }
  const double share = y.demand > 0.0 ? static_cast<double>(y.share) : 0.0;
  if (!(hours > 0.0) && !(sun > 0.0)) {
    // No month holds the class: its year alone, the use at most the year's demand.
    YieldByMonth year;
    year.producedYear = share;
    year.usedYear = std::min(share, y.demand);
    return year;
  }
  double hourShare[12] = {};
  double sunShare[12];
  if (hours > 0.0)
    for (int m = 0; m < 12; ++m) hourShare[m] = monthShare[m] / hours;
  if (sun > 0.0)
    for (int m = 0; m < 12; ++m) sunShare[m] = weight[m] / sun;
  else
    std::copy(std::begin(hourShare), std::end(hourShare), std::begin(sunShare));
  return SplitYieldByMonth(share, y.demand, sunShare, hourShare);
}

}  // namespace

Primärenergi& BalanceHeatSupply(const BalanceWork& w) {
  if (w.HeatSupply == nullptr) Raise(Err::ObjectNotSet);
  return *w.HeatSupply;
}

Single SupplyWeekShare() {
  if (!runTables().Bl_TwoUserDays) return 1.0f;
  return CSng(NumValue(std::string_view(MultiResult().Fact)));
}

void ClassSolarCells(BalanceWork& w) {
  Primärenergi& supply = BalanceHeatSupply(w);
  RunTables& rt = runTables();
  const Integer c = w.FtempI;
  const Integer units = supply.UnitNr;
  // The supply's pool of the class's cell electricity left to its electric units: the units ran
  // before the cells of this pass were booked, so it is what the cells in use give the class.
  Single pool[3] = {};
  bool pooled = false;
  // Without export only what the building uses itself counts, month by month.
  const bool exported = supply.Solceller_Export() != 0;
  for (Integer i = 1; i <= units; ++i) {
    PrimärEnergiUnits& unit = supply.Unit(i);
    if (unit.Heater_Nr != kSolarCellHeater) continue;
    rt.Pl_SolarCellsInRun = 1;
    // The sun the class's own hours brought to the plane, Wh per m2 of floor.
    double own[2][12];
    if (unit.OwnSunLevelled && w.CellsOverHorizonUnit != i) {
      unit.PlaneOverHorizonByMonth(w.CellsOverHorizon);
      w.CellsOverHorizonUnit = i;
    }
    const bool owned = unit.OwnSunLevelled && unit.OwnPlaneSun(c, w.CellsOverHorizon, own);
    if (owned) {
      const double toFloor = unit.OwnSunLevel * kSolarCellSystemShare / Bv().Bv_Totalyta;
      for (auto& part : own)
        for (double& v : part) v *= toFloor;
    }
    // Else the production over the class's hours of the year, Wh per m2 of floor, with the same
    // losses as the field's hour-by-hour yield (the own sun's months make it up otherwise).
    const Single G = owned ? 0.0f
                           : CSng(static_cast<double>(unit.SolarProdFast(c)) * kSolarCellSystemShare / Bv().Bv_Totalyta *
                                  (static_cast<double>(rt.Kv_EffectiveHours.at(2, c)) + rt.Kv_EffectiveHours.at(1, c)));
    const YieldByMonth day = CellsDayPartByMonth(unit, G, 1, c, owned ? own[0] : nullptr);
    const YieldByMonth night = CellsDayPartByMonth(unit, G, 2, c, owned ? own[1] : nullptr);
    const double(&counted1)[12] = exported ? day.produced : day.used;
    const double(&counted2)[12] = exported ? night.produced : night.used;
    const Single P1 = CSng(exported ? day.producedYear : day.usedYear);
    const Single P2 = CSng(exported ? night.producedYear : night.usedYear);
    const Single U1 = CSng(day.usedYear);
    const Single U2 = CSng(night.usedYear);
    const Single P0 = P2 + P1;
    const Single U0 = U2 + U1;

    FysikalClass& part = YearResult().SolCellPart();
    part.Ene_Add(0, P0);
    part.Ene_Add(1, P1);
    part.Ene_Add(2, P2);
    const Single P[3] = {P0, P1, P2};
    const Single Used[3] = {U0, U1, U2};
    if (!w.SupplyWeekShareRead) {
      w.SupplyWeekShare = SupplyWeekShare();
      w.SupplyWeekShareRead = true;
    }
    // The user day's months, and the unit's months weighed as its year is below.
    MonthResultTable& months = MonthResultsTable();
    for (int m = 1; m <= 12; ++m) {
      // A month without the class's cells books nothing (most of a class's months).
      if (counted1[m - 1] == 0.0 && counted2[m - 1] == 0.0) continue;
      const Single m1 = CSng(counted1[m - 1]);
      const Single m2 = CSng(counted2[m - 1]);
      if (m1 == 0.0f && m2 == 0.0f) continue;
      FysikalClass& month = months.at(rt.USERDAY_I, m).SolCellPart();
      month.Ene_Add(1, m1);
      month.Ene_Add(2, m2);
      month.Ene_Add(0, m1 + m2);
      unit.SolCellMonthCounted.at(1, m) += m1 * w.SupplyWeekShare;
      unit.SolCellMonthCounted.at(2, m) += m2 * w.SupplyWeekShare;
      unit.SolCellMonthCounted.at(0, m) += (m1 + m2) * w.SupplyWeekShare;
    }
    for (Integer k = 0; k <= 2; ++k) {
      // The unit's year is the week's, weighed by user day as the result's is, so that the
      // regulation check and the total electricity read one figure.
      unit.SolarCellEnergy_Add(k, P[k] * w.SupplyWeekShare);
      unit.SolCellMonthCounted.at(k, 0) += P[k] * w.SupplyWeekShare;
      unit.SolCellEnergy.at(k, c) = P[k];
      unit.SolCellEnergysVärme.at(k, c) = Used[k];
      supply.SolarCellEnergy_Add(k, P[k]);
      supply.SolarCellEnergysVärme_Add(k, Used[k]);
      if (unit.Use != 0) pool[k] += P[k];
    }
    pooled = pooled || unit.Use != 0;
    rt.Lv_SolarCellClass.at(c) += P0;
  }
  if (pooled)
    for (Integer k = 0; k <= 2; ++k) supply.MaxPower_Electric_Acc(k) = pool[k];
}

void ClassHeatToSupply(BalanceWork& w) {
  Primärenergi& supply = BalanceHeatSupply(w);
  RunTables& rt = runTables();
  const Integer c = w.FtempI;
  const Integer u = static_cast<Integer>(w.U - 1);
  DemandMatrix demand{};
  DemandMatrix energy{};
  for (Integer k = 1; k <= 3; ++k) {
    for (Integer d = 1; d <= 2; ++d) {
      const int slot = 2 * (k - 1) + (d - 1);
      rt.Lv_HeatDemandTable.at(u, d, k - 1, c) = w.ClassHeatDemand.at(slot);
      rt.Lv_HeatEnergyTable.at(u, d, k - 1, c) = w.ClassHeatEnergy.at(slot);
      demand(d, k) = w.ClassHeatDemand.at(slot);
      energy(d, k) = w.ClassHeatEnergy.at(slot);
    }
  }
  if (!w.SupplyWeekShareRead) {
    w.SupplyWeekShare = SupplyWeekShare();
    w.SupplyWeekShareRead = true;
  }
  // A pass that another follows books no energies: the next pass's start clears them (user day 1)
  // or puts back user day 1's (user day 2), and with them what the sums made of them, a
  // collector's store's surplus handed on too. The units still answer, for the maxima, limits and
  // uncovered heat that stand over the passes.
  const bool book = !rt.Pl_ProvisionalPass;
  supply.AddEnergy(demand, energy, c, w.UnmetHeat, rt.Pv_SolarProdSum, w.HeatSupplyOut2, w.HeatSupplyOut3,
                   w.HeatSupplyOut4, w.SupplyWeekShare, book);
  // The supply leaves in the demand what no unit covered, as it does with the balance's own table.
  for (Integer k = 1; k <= 3; ++k)
    for (Integer d = 1; d <= 2; ++d) w.ClassHeatDemand.at(2 * (k - 1) + (d - 1)) = demand(d, k);
  supply.Set_MaxElectricalPower();
  if (std::fabs(w.UnmetHeat) > kUnmetHeatLimit) w.UnmetFlag = 1;
}

}  // namespace qn7
