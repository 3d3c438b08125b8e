#include "calc/month_component_results.h"

#include "calc/climate_system_losses.h"
#include "calc/cooling_classification.h"
#include "calc/month_summaries.h"
#include "calc/year_component_results.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr int kMonthSumErrorText = 1307;
constexpr int kMonthSumErrorTitle = 1308;

// Load groups of the monthly operating shares.
constexpr Integer kShareBuilding = 0;
constexpr Integer kShareLighting = 1;
constexpr Integer kSharePersons = 2;
constexpr Integer kShareAppliances = 3;
constexpr Integer kShareHotWater = 5;
constexpr Integer kShareExtraEl = 6;

// The radiators' power is their room and secondary heat at the hour of the month that draws most
// of both, as the year's is, unless the powers are locked.
void HeatingPowers(ResultatClass& r, const HourScope& month, const ScopeClasses (&classes)[2]) {
  if (Bv().EffDim.Fixed != 0) {
    // The radiators take the locked building heat with the secondary heat as when computed.
    for (int p = 1; p <= 2; ++p) {
      const LockedHeatingPowers locked = LockedHeatingPowersOf(p);
      r.BuildingHeat().SetEff(p, locked.radiator);
      r.HeatRad().SetEff(p, static_cast<double>(r.BuildingHeat().Eff(p)) + r.SecHeat().Eff(p));
      r.HeatBatt().SetEff(p, locked.heatingCoil);
      r.HeatHX().SetEff(p, locked.heatRecovery);
    }
  } else {
    for (int p = 1; p <= 2; ++p)
      r.HeatRad().SetEff(p, LargestRoomHeatHour(p, month, r.BuildingHeat().Eff(p), r.SecHeat().Eff(p), 0.0,
                                                &classes[p - 1]));
  }
}

void ExtraElectricity(ResultatClass& r, Integer month, double f, double a1, double a2) {
  const BvInput& bv = Bv();
  double power = 0.0, energy = 0.0;
  for (Integer i = 0; i < bv.Bv_Antal_ExtraEl; ++i) {
    if (bv.Bv_Totalyta == 0.0f) Raise(Err::DivisionByZero);
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    power += static_cast<double>(e.Effekt) * 1000.0 / bv.Bv_Totalyta;
    energy += static_cast<double>(e.Effekt) * 1000.0 * e.Drifttid / bv.Bv_Totalyta;
  }
  double scale = f;
  if (PeriodMode() == 1) {
    const double building = MonthShares(kShareBuilding, month);
    double w = 0.0;
    for (Integer i = 1; i <= 12; ++i) w += MonthShares(kShareExtraEl, i) * building;
    scale *= MonthShares(kShareExtraEl, month) * building * (w / 12.0);
  }
  SetResultBothCases(r.ExtraEl(), power, power, energy * a1 * scale, energy * a2 * scale);
}

void HotWater(ResultatClass& r, Integer u, Integer month, double f) {
  const double g = projectInput().DistSTAR_Aktiv != 0 ? Pv().Pv_HotWaterMonthProfile.at(month) : 1.0;
  const HotWater_Class& detailed = hotWater();
  if (detailed.Menu != 0) {
    SetResultBothCases(r.HotWater(), detailed.Qm(month, 1) * g, detailed.Qm(month, 2) * g,
                       detailed.Qm(month, 3) * g, detailed.Qm(month, 4) * g);
    return;
  }
  const QVV_Class& qvv = QVV();
  // The year's use is kept in kWh/m2, the month sets in Wh/m2 like the detailed input's.
  const double year = static_cast<double>(qvv.Ene(0)) * 1000.0;
  // With the climate system's typed losses of the user day, which follow the use over the months.
  const double day = qvv.ford / 100.0, night = (100.0 - qvv.ford) / 100.0;
  double e1 = HotWaterWithLosses(qvv.ford * year / 100.0 * f, 1000.0 * f, day, u, 1);
  double e2 = HotWaterWithLosses((100.0 - qvv.ford) * year / 100.0 * f, 1000.0 * f, night, u, 2);
  double scale = g;
  if (PeriodMode() == 1) {
    const double building = MonthShares(kShareBuilding, month);
    double w = 0.0;
    for (Integer i = 1; i <= 12; ++i) w += g * MonthShares(kShareHotWater, i) * building;
    scale = MonthShares(kShareHotWater, month) * g * building * (w / 12.0);
  }
  e1 *= scale;
  e2 *= scale;
  SetResultBothCases(r.HotWater(), HotWaterWithLosses(qvv.Eff(1), DayPartWattsPerKWh(10.0), day, u, 1),
                     HotWaterWithLosses(qvv.Eff(2), DayPartWattsPerKWh(14.0), night, u, 2), e1, e2);
}

// The hot water's power from the use record with the climate system's typed losses of the user
// day, as the year's total heat and the month's hot water take it: without them a summer month's
// total heat lay below its own hot water.
// The radiators and the heating coil at the hour of the month that draws most of them, unless
// the powers are locked.
void HeatTotal(ResultatClass& r, Integer u, const HourScope& month, const ScopeClasses (&classes)[2]) {
  const QVV_Class& qvv = QVV();
  const double share[3] = {1.0, qvv.ford / 100.0, (100.0 - qvv.ford) / 100.0};
  const double hours[3] = {24.0, 10.0, 14.0};
  const bool locked = Bv().EffDim.Fixed != 0;
  double t[3], h[3];
  for (int p = 1; p <= 2; ++p) {
    const double hotWater = HotWaterWithLosses(qvv.Eff(p), DayPartWattsPerKWh(hours[p]), share[p], u, p);
    const double rooms = locked ? static_cast<double>(r.HeatRad().Eff(p)) + r.HeatBatt().Eff(p)
                                : LargestRoomHeatHour(p, month, r.BuildingHeat().Eff(p), r.SecHeat().Eff(p),
                                                      r.HeatBatt().Eff(p), &classes[p - 1]);
    t[p] = rooms + hotWater;
    if (hotWater > t[p]) t[p] = hotWater;
    h[p] = static_cast<double>(r.HeatRad().Ene(p)) + r.HeatBatt().Ene(p) + r.HotWater().Ene(p);
  }
  SetResultBothCases(r.TotalHeat(), t[1], t[2], h[1], h[2]);
}

// A load group's month energy of the free-gains step, scaled by its monthly operating share.
void GroupMonthEnergy(FysikalClass& c, Integer group, Integer month) {
  const auto& energy = runTables().Lv_GroupMonthEnergy;
  const double share = MonthShares(group, month);
  c.SetEne(1, energy.at(3 * group + 1, month) * share);
  c.SetEne(2, energy.at(3 * group + 2, month) * share);
}

void SumMonth(Integer u, Integer m) {
  ResultatClass& r = MonthResults(u, m);
  const double f = DaysInMonth(m) / 365.0;
  const double a1 = 10.0 / 24.0;
  const double a2 = 14.0 / 24.0;

  const HourScope scope{static_cast<int>(u), static_cast<int>(u), static_cast<int>(m)};
  const ScopeClasses classes[2] = {ClassesOfScope(scope, 1), ClassesOfScope(scope, 2)};
  HeatingPowers(r, scope, classes);
  for (ResultPart part : {ResultPart::BuildingHeat, ResultPart::HeatBatt, ResultPart::HeatHX})
    SetFrom(r.Part(part), OwnValues(r.Part(part)));
  for (int p = 1; p <= 2; ++p)
    r.HeatRad().SetEne(p, static_cast<double>(r.BuildingHeat().Ene(p)) + r.SecHeat().Ene(p));
  ExtraElectricity(r, m, f, a1, a2);
  HotWater(r, u, m, f);
  HeatTotal(r, u, scope, classes);
  SetFrom(r.HeatRad(), OwnValues(r.HeatRad()));
  const FysikalClass& ch = r.CoolCh();
  SetResultBothCases(r.BuildingCool(), -ch.Eff(1), -ch.Eff(2), -ch.Ene(1), -ch.Ene(2));

  const BvInput& bv = Bv();
  const CoolFlags fl = ClassifyCoilAndCooling(r);
  SetTotalFromParts(r.HotWater());
  SetTotalFromParts(r.ExtraEl());
  SetTotalFromParts(r.HeatHX());

  const bool shares = PeriodMode() == 1;
  if (shares) GroupMonthEnergy(r.LightPart(), kShareLighting, m);
  SetTotalFromParts(r.LightPart());
  SetTotalFromParts(r.FanPart());
  if (shares) GroupMonthEnergy(r.PersonPart(), kSharePersons, m);
  SetTotalFromParts(r.PersonPart());
  if (shares) GroupMonthEnergy(r.AuxPart(), kShareAppliances, m);
  SetTotalFromParts(r.AuxPart());
  SetTotalFromParts(r.SecHeat());

  // The cells' yield of the month is in its record (none without cells), as the year's is. The
  // chillers' electricity and the cooling at the hour of the month that draws most of their parts.
  ChillerPowers chillers;
  for (int p = 1; p <= 2; ++p)
    chillers.power[p] = LargestCoolingHour(p, scope, KeptChillerPower(r, fl, ResultPart::CoolMachEl, p),
                                           KeptChillerPower(r, fl, ResultPart::CoolMachWaterEl, p), &classes[p - 1]);
  SetElectricityTotal(r, fl, true, &chillers);

  if (bv.Bv_CoolFactor.at(1) != bv.Bv_CoolFactor.at(2)) {
    // Each user day's months turn their chiller electricity back with their own factor.
    DayPartValues own;
    AddScaled(own, r.CoolMachEl(), bv.Bv_CoolFactor.at(u));
    AddScaled(own, r.CoolMachDi(), 1.0);
    SetFrom(r.CoolMach(), own);
  }

  SetCoolingTotal(r);
  FysikalClass& cool = r.CoolTotal();
  SetResultBothCases(cool, LargestCoolingHour(1, scope, r.CoolBatt().Eff(1), r.CoolMachWater().Eff(1), &classes[0]),
                     LargestCoolingHour(2, scope, r.CoolBatt().Eff(2), r.CoolMachWater().Eff(2), &classes[1]),
                     cool.Ene(1), cool.Ene(2));
}

}  // namespace

void SumComponentResultsForMonthStep(Integer userDay, Integer month) {
  try {
    SumMonth(userDay, month);
  } catch (const RuntimeError& e) {
    const auto& texts = popt().Language();
    MsgBox(texts.Strings(kMonthSumErrorText) + e.Description(), vbOKOnly + vbInformation,
           texts.Strings(kMonthSumErrorTitle));
  }
}

}  // namespace qn7
