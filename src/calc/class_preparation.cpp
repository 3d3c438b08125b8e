/*
 * Readies one temperature class for the energy balance: it clears what an earlier calculation left
 * for the class, then fills the working record from the run tables. PrepareClass takes the user
 * day and the class from that record and writes both to it and to the shared run and balance
 * tables. The class's indoor temperatures, balance temperature and loss factor must already be in
 * place, since the leakage and the supply-air difference are worked out from them.
 */
#include "calc/class_preparation.h"

#include <algorithm>
#include <cmath>

#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

// A room warmer by day than by night loses this share of the difference over the whole day.
constexpr double kDayNightDivisor = 2.4;

// Air path temperatures not yet reached by the class's day parts.
constexpr Single kUnsetAirTemp = 99.0f;
constexpr Integer kDetailedHotWater = 1;
constexpr Integer kMaxClassUnits = 25;

// Marks all six temperatures in both day parts, so that no value from an earlier calculation can
// pass for a current one.
void ResetAirPath(Integer u, Integer c) {
  RunTables& rt = runTables();
  for (int d = 1; d <= 2; ++d) {
    rt.ReturnTemp_1.at(u, d, c) = kUnsetAirTemp;
    rt.ReturnTemp_2.at(u, d, c) = kUnsetAirTemp;
    rt.ReturnTemp_3.at(u, d, c) = kUnsetAirTemp;
    rt.InAirTemp_1.at(u, d, c) = kUnsetAirTemp;
    rt.InAirTemp_2.at(u, d, c) = kUnsetAirTemp;
    rt.InAirTemp_3.at(u, d, c) = kUnsetAirTemp;
  }
}

// The day-part-1 heat each unit delivered for the three kinds of use: from nothing on user day
// 1, from what user day 1 left on user day 2.
void StartUnitHeat(const Primärenergi* supply, Integer u, Integer c) {
  if (supply == nullptr) Raise(Err::ObjectNotSet);
  RunTables& rt = runTables();
  // Records beyond the 25th unit are left untouched; with no units the loop does nothing.
  const Integer n = std::min<Integer>(supply->UnitNr, kMaxClassUnits);
  // n is at most 25 and the class was checked by the class's first table access.
  for (Integer i = 1; i <= n; ++i)
    for (int j = 1; j <= 3; ++j)
      rt.UnitHeatDetail(1, j, kUnitHeatDelivered, i, c) = u == 1 ? 0.0f : rt.Pv_UnitHeatSaved(1, j, kUnitHeatDelivered, i, c);
}

Single SupplyAirDeltaT(Integer u, Integer c) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  BvInput& bv = Bv();
  Single& dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  // dim is a reference, so the raised value stays in the input for later readers; it keeps the
  // division by dim below away from zero.
  if (dim < 1e-12f) dim = 1e-12f;
  const Single dayFactor = rt.Lv_FanScheduleFactor.at(1);
  // With a day part 1 fan factor of 0 there is no flow to carry heat, and the last division would
  // have no finite result.
  if (static_cast<Single>(dim * dayFactor) == 0.0f) return 0.0f;
  const double lossFactor = bt.Lv_ClassLossFactor.at(0, c);
  const double roomDay = rt.Lv_ClassIndoorTemp.at(u, 1, c);
  const double A = (c / 2.0 - bt.Lv_BalansTemp.at(u, 1, c)) * lossFactor;
  const double C = roomDay - rt.Kv_BaseZoneTemp(0, 1, c);
  // This term takes its user day from USERDAY_I, not from u, so the two must agree.
  const double D = ClassDifferenceTerm(c);
  const double perArea = Divide(rt.Bv_BaseUA * (C - D), bv.Bv_Totalyta);
  return CSng((A - perArea) / kAirHeatCapacity * 1000.0 / dim / dayFactor);
}

}  // namespace

// Negative when day part 2 is the warmer. With 22 and 20 degC and a loss factor of 1.2 it gives 2
// x 1.2 / 2.4 = 1.0.
double ClassDifferenceTerm(int outdoorClass) {
  const RunTables& rt = runTables();
  const int u = rt.USERDAY_I;
  const double dayPart1 = rt.Lv_ClassIndoorTemp.at(u, 1, outdoorClass);
  const double dayPart2 = rt.Lv_ClassIndoorTemp.at(u, 2, outdoorClass);
  return (dayPart1 - dayPart2) * static_cast<double>(balanceTables().Lv_ClassLossFactor.at(0, outdoorClass)) /
         kDayNightDivisor;
}

void PrepareClass(BalanceWork& w) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const Integer u = w.U;
  const Integer c = w.FtempI;
  w.ClassWork.at(1, 1) = w.ClassWork.at(1, 2) = 0.0f;
  for (int d = 1; d <= 2; ++d)
    for (int item = 0; item <= 3; ++item) bt.Lv_HeatPowers.at(item, d, c) = 0.0f;
  const HotWater_Class& hotWaterInput = hotWater();
  // With another menu choice the two powers keep what the working record already held.
  if (hotWaterInput.Menu == kDetailedHotWater) {
    w.HotWaterPowerDay = hotWaterInput.AveragePower(u, 1, c);
    w.HotWaterPowerNight = hotWaterInput.AveragePower(u, 2, c);
  }
  ResetAirPath(u, c);
  const double outdoor = c / 2.0;
  // The record takes the day part's own outdoor temperature from the table, while the leakage is
  // reckoned at the class's nominal one, 3.5 degC for class 7.
  for (int d = 1; d <= 2; ++d) {
    w.OutdoorTempDP.at(d) = rt.Kv_DayPartTemp.at(d, c);
    w.Leak.at(d) = LeakageHeatConductance(static_cast<Integer>(d), rt.Lv_ClassIndoorTemp.at(u, d, c), outdoor);
  }
  StartUnitHeat(w.HeatSupply, u, c);
  // Adding 0.5 and taking the floor rounds halves upwards: 12.5 hours become 13, where rounding to
  // even would give 12.
  rt.ClassCurveTable.at(c, kClassHoursRowDay) = static_cast<Single>(std::floor(rt.Kv_UserDayHours.at(1, c) + 0.5));
  rt.ClassCurveTable.at(c, kClassHoursRowNight) = static_cast<Single>(std::floor(rt.Kv_UserDayHours.at(2, c) + 0.5));
  w.ClassOutdoorTemp = static_cast<Single>(outdoor);
  // A class number, not a temperature, although it is held as a Single.
  w.PrevClass = static_cast<Single>(c - 1);
  for (int d = 1; d <= 2; ++d) w.GainsPart.at(d) = bt.Lv_PowerSet.at(u, 0, d, c);
  w.DayDiff = rt.Lv_ClassIndoorTemp.at(u, 1, c) - rt.Lv_ClassIndoorTemp.at(u, 2, c);
  w.DeltaT = SupplyAirDeltaT(u, c);
}

}  // namespace qn7
