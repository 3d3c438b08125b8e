#include "calc/year_component_results.h"

#include <array>
#include <cmath>

#include "calc/climate_system_losses.h"
#include "calc/cooling_classification.h"
#include "calc/month_summaries.h"
#include "calc/monthly_class_booking.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kYearSumErrorText = 1307;
constexpr int kYearSumErrorTitle = 1308;
constexpr Integer kSolarCellUnit = 14;

// Kinds of HeatPowerByClass and CoolPowerByClass.
constexpr int kHeatRecoveryKind = 0;
constexpr int kHeatingCoilKind = 1;
constexpr int kSecondaryHeatKind = 2;
constexpr int kBuildingHeatKind = 3;
constexpr int kCoolingCoilKind = 0;
constexpr int kWaterCoolingKind = 1;

// The signed power of the largest magnitude over the classes in use that the climate has hours
// of in the day part (the range in use is the whole day's: a class of the day alone sets no
// night peak); on equal magnitudes the one met first stays (the lower class, user day 1 before
// user day 2).
template <int Kinds>
double PeakPower(const UserDayPowerTable<Kinds>& table, int kind, int dayPart) {
  const BalanceTables& bt = balanceTables();
  const bool secondDay = runTables().Bl_TwoUserDays;
  double peak = 0.0;
  for (int c = bt.Kv_LowestUsedClass.at(0); c <= bt.Kv_HighestUsedClass.at(0); ++c) {
    const double first = table.at(1, kind, dayPart, c);
    if (!ClassHasHours(c, dayPart)) continue;
    if (std::fabs(first) > std::fabs(peak)) peak = first;
    if (secondDay) {
      const double second = table.at(2, kind, dayPart, c);
      if (std::fabs(second) > std::fabs(peak)) peak = second;
    }
  }
  return peak;
}

// The radiators' peak: their room heat and secondary heat at one class of one user day. The two
// peaks added may come from different classes and user days, a power the radiators never give.
double RadiatorPeakPower(int dayPart) {
  const BalanceTables& bt = balanceTables();
  const bool secondDay = runTables().Bl_TwoUserDays;
  double peak = 0.0;
  for (int c = bt.Kv_LowestUsedClass.at(0); c <= bt.Kv_HighestUsedClass.at(0); ++c) {
    for (int u = 1; u <= (secondDay ? 2 : 1); ++u) {
      const double both = static_cast<double>(bt.HeatPowerByClass.at(u, kBuildingHeatKind, dayPart, c)) +
                          bt.HeatPowerByClass.at(u, kSecondaryHeatKind, dayPart, c);
      if (!ClassHasHours(c, dayPart)) break;
      if (std::fabs(both) > std::fabs(peak)) peak = both;
    }
  }
  return peak;
}

// Column k of a user day's class powers: the heat kinds 0..3, then the cooling kinds as 4..5.
double ColumnPower(const BalanceTables& bt, int u, int k, int dayPart, int c) {
  return k < 4 ? bt.HeatPowerByClass.at(u, k, dayPart, c) : bt.CoolPowerByClass.at(u, k - 4, dayPart, c);
}

// The classes of a scope with hours in the day part: the year's (month 0) or month m's, whose
// month sets the class's peaks are booked into (never a month of a class without hours in the year).
bool InScope(const HourScope& scope, int c, int dayPart) {
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  return share.at(dayPart, 0, c) > 0.0f && (scope.month == 0 || share.at(dayPart, scope.month, c) > 0.0f);
}

void YearHeatingPowers(ResultatClass& r) {
  const BalanceTables& bt = balanceTables();
  if (Bv().EffDim.Fixed != 0) {
    for (int p = 1; p <= 2; ++p) {
      const LockedHeatingPowers locked = LockedHeatingPowersOf(p);
      r.BuildingHeat().SetEff(p, locked.radiator);
      r.SecHeat().SetEff(p, 0.0);
      r.HeatBatt().SetEff(p, locked.heatingCoil);
      r.HeatHX().SetEff(p, locked.heatRecovery);
    }
    return;
  }
  for (int p = 1; p <= 2; ++p) {
    r.BuildingHeat().SetEff(p, PeakPower(bt.HeatPowerByClass, kBuildingHeatKind, p));
    r.SecHeat().SetEff(p, PeakPower(bt.HeatPowerByClass, kSecondaryHeatKind, p));
    r.HeatBatt().SetEff(p, PeakPower(bt.HeatPowerByClass, kHeatingCoilKind, p));
    r.HeatHX().SetEff(p, PeakPower(bt.HeatPowerByClass, kHeatRecoveryKind, p));
  }
}

// The chillers' electric powers by user day 1's cooling factor for both user days; a factor below
// 0.01 gives no electric power.
void YearCoolingPowers(ResultatClass& r) {
  const BalanceTables& bt = balanceTables();
  const Single factor = Bv().Bv_CoolFactor.at(1);
  const bool divide = !(factor < 0.01f);
  for (int p = 1; p <= 2; ++p) {
    r.CoolBatt().SetEff(p, PeakPower(bt.CoolPowerByClass, kCoolingCoilKind, p));
    r.CoolMachEl().SetEff(p, divide ? r.CoolBatt().Eff(p) / static_cast<double>(factor) : 0.0);
    r.CoolMachWater().SetEff(p, PeakPower(bt.CoolPowerByClass, kWaterCoolingKind, p));
    r.CoolMachWaterEl().SetEff(p, divide ? r.CoolMachWater().Eff(p) / static_cast<double>(factor) : 0.0);
  }
}

void CompleteYearHeatingAndCooling(ResultatClass& r) {
  for (ResultPart part : {ResultPart::BuildingHeat, ResultPart::SecHeat, ResultPart::HeatBatt, ResultPart::HeatHX})
    SetFrom(r.Part(part), OwnValues(r.Part(part)));
  FysikalClass& rad = r.HeatRad();
  for (int p = 1; p <= 2; ++p) rad.SetEne(p, static_cast<double>(r.BuildingHeat().Ene(p)) + r.SecHeat().Ene(p));
  const bool locked = Bv().EffDim.Fixed != 0;
  for (int p = 1; p <= 2; ++p)
    rad.SetEff(p, locked ? static_cast<double>(r.BuildingHeat().Eff(p)) + r.SecHeat().Eff(p) : RadiatorPeakPower(p));
  SetFrom(rad, OwnValues(rad));
  for (ResultPart part :
       {ResultPart::CoolBatt, ResultPart::CoolMachEl, ResultPart::CoolMachWater, ResultPart::CoolMachWaterEl})
    SetFrom(r.Part(part), OwnValues(r.Part(part)));
}

// The same power in both day parts; the year energy 10/24 to the day part, 14/24 to the night.
void YearExtraElectricity(ResultatClass& r) {
  const BvInput& bv = Bv();
  double power = 0.0;
  Single energy = 0.0f;
  for (Integer i = 0; i < bv.Bv_Antal_ExtraEl; ++i) {
    if (bv.Bv_Totalyta == 0.0f) Raise(Err::DivisionByZero);
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    power += static_cast<double>(e.Effekt) * 1000.0 / bv.Bv_Totalyta;
    energy = static_cast<Single>(energy + static_cast<double>(e.Effekt) * 1000.0 * e.Drifttid / bv.Bv_Totalyta);
  }
  SetResultBothCases(r.ExtraEl(), power, power, energy * 0.4166666666666667, energy * 0.5833333333333334);
  // The total of the day and the night as stored, as every other part's and each month's: from
  // the unrounded halves it lay an ulp beside their sum, and a road that summed them again showed
  // the other figure.
  SetTotalFromParts(r.ExtraEl());
}

// The use record's year energy is in kWh/m2: times 1000, split by its day-part percentage.
double HotWaterDayEnergy(const QVV_Class& qvv) { return static_cast<double>(qvv.Ene(0)) * 10.0 * qvv.ford; }
double HotWaterNightEnergy(const QVV_Class& qvv) {
  return (100.0 - qvv.ford) * (static_cast<double>(qvv.Ene(0)) * 10.0);
}

// A day part's hot water with the climate system's typed losses of the week: its heat (Wh/m2)
// or its power (W/m2), the losses of a day part of `hours` hours using `percent` of the day's
// hot water.
double DayPartHotWater(double heat, bool isPower, double hours, double percent, Integer d) {
  const double perKWh = isPower ? DayPartWattsPerKWh(hours) : 1000.0;
  return HotWaterWithWeekLosses(heat, perKWh, percent / 100.0, d);
}

void YearHotWater(ResultatClass& r) {
  const HotWater_Class& detailed = hotWater();
  if (detailed.Menu == 1) {
    SetResultBothCases(r.HotWater(), detailed.q(1), detailed.q(2), detailed.q(3), detailed.q(4));
    return;
  }
  const QVV_Class& qvv = QVV();
  const double day = qvv.ford, night = 100.0 - qvv.ford;
  SetResultBothCases(r.HotWater(), DayPartHotWater(qvv.Eff(1), true, 10.0, day, 1),
                     DayPartHotWater(qvv.Eff(2), true, 14.0, night, 2),
                     DayPartHotWater(HotWaterDayEnergy(qvv), false, 10.0, day, 1),
                     DayPartHotWater(HotWaterNightEnergy(qvv), false, 14.0, night, 2));
}

// Always from the use record, whichever hot-water input is in use; never below the hot water's
// own power, the one the building holds (typed, or sized from its use when it was made). The
// radiators and the heating coil at the hour that draws most of both; with the powers locked in
// the dimensioning window, the powers chosen there.
void YearTotalHeat(ResultatClass& r) {
  const QVV_Class& qvv = QVV();
  const double percent[3] = {100.0, qvv.ford, 100.0 - qvv.ford};
  const double hours[3] = {24.0, 10.0, 14.0};
  const bool locked = Bv().EffDim.Fixed != 0;
  double t[3];
  for (int p = 1; p <= 2; ++p) {
    const double hotWater = DayPartHotWater(qvv.Eff(p), true, hours[p], percent[p], p);
    const double rooms = locked ? static_cast<double>(r.HeatRad().Eff(p)) + r.HeatBatt().Eff(p)
                                : LargestRoomHeatHour(p, YearScope(), r.BuildingHeat().Eff(p), r.SecHeat().Eff(p),
                                                      r.HeatBatt().Eff(p));
    t[p] = rooms + hotWater;
    if (hotWater > t[p]) t[p] = hotWater;
  }
  const double w1 = static_cast<double>(r.HeatRad().Ene(1)) + r.HeatBatt().Ene(1) +
                    DayPartHotWater(HotWaterDayEnergy(qvv), false, 10.0, percent[1], 1);
  const double w2 = static_cast<double>(r.HeatRad().Ene(2)) + r.HeatBatt().Ene(2) +
                    DayPartHotWater(HotWaterNightEnergy(qvv), false, 14.0, percent[2], 2);
  SetResultBothCases(r.TotalHeat(), t[1], t[2], w1, w2);
}

bool HasSolarCellUnit() {
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer u = 1; u <= supply.UnitNr; ++u)
    if (supply.Unit(u).Heater_Nr == kSolarCellUnit) return true;
  return false;
}

void SumYearParts() {
  RunTables& rt = runTables();
  rt.ResultsAggregated = -1;
  if (const auto& raster = yearSummaryLinks().SetResultRaster; raster && !InSideRun()) raster(appState().RasterOption);

  ResultatClass& r = YearResult();
  YearHeatingPowers(r);
  YearCoolingPowers(r);
  CompleteYearHeatingAndCooling(r);
  YearExtraElectricity(r);
  YearHotWater(r);
  YearTotalHeat(r);
  const FysikalClass& ch = r.CoolCh();
  SetResultBothCases(r.BuildingCool(), -ch.Eff(1), -ch.Eff(2), -ch.Ene(1), -ch.Ene(2));

  const CoolFlags flags = ClassifyCoilAndCooling(r);
  for (ResultPart part : {ResultPart::HeatBatt, ResultPart::LightPart, ResultPart::FanPart, ResultPart::PersonPart,
                          ResultPart::AuxPart, ResultPart::SecHeat})
    SetTotalFromParts(r.Part(part));
  SetTotalFromParts(r.SolCellPart());
  // The chillers' electricity and the cooling at the hour that draws most of their parts.
  ChillerPowers chillers;
  for (int p = 1; p <= 2; ++p)
    chillers.power[p] = LargestCoolingHour(p, YearScope(), KeptChillerPower(r, flags, ResultPart::CoolMachEl, p),
                                           KeptChillerPower(r, flags, ResultPart::CoolMachWaterEl, p));
  SetElectricityTotal(r, flags, HasSolarCellUnit(), &chillers);
  SetCoolingTotal(r);
  FysikalClass& cool = r.CoolTotal();
  SetResultBothCases(cool, LargestCoolingHour(1, YearScope(), r.CoolBatt().Eff(1), r.CoolMachWater().Eff(1)),
                     LargestCoolingHour(2, YearScope(), r.CoolBatt().Eff(2), r.CoolMachWater().Eff(2)), cool.Ene(1),
                     cool.Ene(2));
}

void CloseStatusBox() {
  if (const auto& close = yearSummaryLinks().CloseMessageWindow; close && !InSideRun()) close();
}

}  // namespace

HourScope YearScope() { return {1, runTables().Bl_TwoUserDays ? 2 : 1, 0}; }

ScopeClasses ClassesOfScope(const HourScope& scope, int dayPart) {
  const BalanceTables& bt = balanceTables();
  ScopeClasses in;
  for (int c = bt.Kv_LowestUsedClass.at(0); c <= bt.Kv_HighestUsedClass.at(0); ++c)
    if (InScope(scope, c, dayPart)) in.classes[static_cast<std::size_t>(in.count++)] = c;
  // On equal magnitudes the one met first stays.
  for (int i = 0; i < in.count; ++i)
    for (int u = scope.firstDay; u <= scope.lastDay; ++u)
      for (int k = 0; k < 6; ++k) {
        const double v = ColumnPower(bt, u, k, dayPart, in.classes[static_cast<std::size_t>(i)]);
        if (std::fabs(v) > std::fabs(in.peak[k])) in.peak[k] = v;
      }
  return in;
}

double LargestHour(const HourParts& parts, int dayPart, const HourScope& scope) {
  return LargestHour(parts, dayPart, scope, ClassesOfScope(scope, dayPart));
}

double LargestHour(const HourParts& parts, int dayPart, const HourScope& scope, const ScopeClasses& in,
                   const double* byClass) {
  const BalanceTables& bt = balanceTables();
  const int count = in.count;
  const std::array<int, kClassCount>& classes = in.classes;
  const double* const peak = in.peak;
  const bool takes[6] = {parts.takesHeat[0], parts.takesHeat[1], parts.takesHeat[2],
                         parts.takesHeat[3], parts.takesCool[0], parts.takesCool[1]};
  const double powers[6] = {parts.heat[0], parts.heat[1], parts.heat[2], parts.heat[3], parts.cool[0], parts.cool[1]};
  // Each part's column in the part's own measure: its power over the column's peak, or, where the
  // column peaks at nothing, its power in every class. A column that scales by nothing adds
  // nothing to an hour.
  double constant = 0.0;
  double scale[6];
  int scaled[6];
  int kinds = 0;
  for (int k = 0; k < 6; ++k) {
    if (!takes[k]) continue;
    if (peak[k] == 0.0) {
      constant += powers[k];
      continue;
    }
    scale[kinds] = powers[k] / peak[k];
    if (scale[kinds] != 0.0) scaled[kinds++] = k;
  }
  double largest = 0.0;
  for (int i = 0; i < count; ++i)
    for (int u = scope.firstDay; u <= scope.lastDay; ++u) {
      double hour = constant;
      if (byClass != nullptr) hour += byClass[classes[static_cast<std::size_t>(i)] - kClassMin];
      for (int j = 0; j < kinds; ++j)
        hour += scale[j] * ColumnPower(bt, u, scaled[j], dayPart, classes[static_cast<std::size_t>(i)]);
      if (std::fabs(hour) > std::fabs(largest)) largest = hour;
    }
  if (count > 0) return largest;
  // No class of the scope has hours: no hour to add the parts at, only their powers.
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) sum += parts.takesHeat[k] ? parts.heat[k] : 0.0;
  for (int k = 0; k < 2; ++k) sum += parts.takesCool[k] ? parts.cool[k] : 0.0;
  return sum;
}

double LargestCoolingHour(int dayPart, const HourScope& scope, double coil, double water,
                          const ScopeClasses* classes) {
  HourParts parts;
  parts.takesCool[0] = parts.takesCool[1] = true;
  parts.cool[0] = coil;
  parts.cool[1] = water;
  return classes != nullptr ? LargestHour(parts, dayPart, scope, *classes) : LargestHour(parts, dayPart, scope);
}

double LargestRoomHeatHour(int dayPart, const HourScope& scope, double building, double secondary, double coil,
                           const ScopeClasses* classes) {
  HourParts parts;
  parts.takesHeat[kBuildingHeatKind] = parts.takesHeat[kSecondaryHeatKind] = true;
  parts.heat[kBuildingHeatKind] = building;
  parts.heat[kSecondaryHeatKind] = secondary;
  parts.takesHeat[kHeatingCoilKind] = coil != 0.0;
  parts.heat[kHeatingCoilKind] = coil;
  return classes != nullptr ? LargestHour(parts, dayPart, scope, *classes) : LargestHour(parts, dayPart, scope);
}

YearSummaryLinks& yearSummaryLinks() {
  static YearSummaryLinks links;
  return links;
}

void SumYearComponentResultsStep() {
  try {
    SumYearParts();
  } catch (const RuntimeError& e) {
    CloseStatusBox();
    const auto& texts = popt().Language();
    MsgBox(texts.Strings(kYearSumErrorText) + e.Description(), vbOKOnly + vbInformation,
           texts.Strings(kYearSumErrorTitle));
    return;
  }
  CloseStatusBox();
}

}  // namespace qn7
