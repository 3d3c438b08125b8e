/*
 * Adds up, over the outdoor-temperature classes, hours times conductance times temperature
 * difference for four kinds of heat loss, day and night apart. One path takes typed values with a
 * single indoor temperature; the other takes the project's envelope and the run's indoor
 * temperatures, averaged over a week. Both read hours and outdoor temperatures from the run
 * tables, so these must be filled first. Both end with the same totals step.
 */
#include "calc/transmission_summary.h"

#include "model/envelope/um_class.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

struct TransSumConductances {
  double undamped = 0, damped = 0, fixed = 0;
};

// The envelope's conductances per m² of floor; the floor area is above 0.
TransSumConductances TransSumEnvelope(double area) {
  UmClass& um = Um();
  const BvInput& bv = Bv();
  TransSumConductances c;
  double damped = 0;
  for (Integer d = 0; d <= 4; ++d) damped += um.Net_Direction_UA(d);
  c.damped = damped / area;
  double undamped = 0;
  for (Integer d = 0; d <= 3; ++d) undamped += static_cast<double>(bv.Bv_Window.at(d, 0)) * bv.Bv_Window.at(d, 2);
  // The Bv_Roof product is counted with windows and doors against the undamped temperature, not in
  // the damped sum above.
  undamped += static_cast<double>(bv.Bv_Roof.at(3)) * bv.Bv_Roof.at(6);
  for (Integer d = 0; d <= 3; ++d) undamped += static_cast<double>(bv.Bv_PortArea.at(d)) * bv.Bv_PortUVal.at(d);
  c.undamped = undamped / area;
  c.fixed = um.Net_Direction_UA(5) / area;
  return c;
}

// A class without a positive difference is left out, not subtracted: 100 h at 0.5 W/K per m² and
// 10 K add 500 Wh per m², while -3 K adds nothing.
void TransSumAdd(TransmissionSummaryTable& t, int row, double hours, double ua, double diff, int column) {
  if (diff > 0) t.wh[column][row] += hours * ua * diff;
}

// Overwrites column 0 from the day and night columns, so it must run after the last TransSumAdd.
void TransSumTotals(TransmissionSummaryTable& t) {
  for (int r = 0; r < 5; ++r) t.wh[0][r] = t.wh[1][r] + t.wh[2][r];
}

}  // namespace

TransmissionProjectValues ProjectTransmissionValues() {
  TransmissionProjectValues v;
  const double area = Bv().Bv_Totalyta;
  const RunTables& rt = runTables();
  // Set before the floor-area test because a temperature is not divided by the area; the other
  // four values stay 0 when there is none.
  v.ua[3] = rt.Kv_BaseZoneTemp(0, 1, 0);
  v.hasFloorArea = area > 0;
  if (!v.hasFloorArea) return v;
  const TransSumConductances c = TransSumEnvelope(area);
  // The boxes start with the undamped value, whereas row 0 of the summary table is the damped one.
  v.ua[0] = c.undamped;
  v.ua[1] = c.damped;
  v.ua[2] = c.fixed;
  // The current user day's day-part indoor temperature at an outdoor 0 degC, against 0 degC.
  v.ua[4] = LeakageHeatConductance(1, rt.Lv_ClassIndoorTemp.at(rt.USERDAY_I, 1, 0), 0) / area;
  return v;
}

std::array<std::string, 5> ProjectTransmissionTexts() {
  const TransmissionProjectValues v = ProjectTransmissionValues();
  std::array<std::string, 5> texts;
  for (int i = 0; i < 5; ++i) {
    if (i == 3)
      texts[i] = Format(v.ua[i], "0.0");
    else
      texts[i] = v.hasFloorArea ? Format(v.ua[i], "0.00") : std::string("-");
  }
  return texts;
}

TransmissionSummaryTable CalcTransmissionSummary(const TransmissionTyped& typed) {
  TransmissionSummaryTable t;
  const RunTables& rt = runTables();
  const double tin = typed.indoorTemp;
  for (int k = kClassMin; k <= kClassMax; ++k) {
    const double hd = rt.Kv_EffectiveHours.at(1, k);
    const double hn = rt.Kv_EffectiveHours.at(2, k);
    const double fixed = tin - typed.groundTemp;
    // Classes are half degrees, and dividing by 2.0 keeps the half: class 5 is 2.5, not 2.
    const double damped = tin - k / 2.0;
    const double undampedDay = tin - rt.Kv_DayPartTemp.at(1, k);
    const double undampedNight = tin - rt.Kv_DayPartTemp.at(2, k);
    TransSumAdd(t, 0, hd, typed.uaDamped, damped, 1);
    TransSumAdd(t, 0, hn, typed.uaDamped, damped, 2);
    TransSumAdd(t, 1, hd, typed.uaUndamped, undampedDay, 1);
    TransSumAdd(t, 1, hn, typed.uaUndamped, undampedNight, 2);
    TransSumAdd(t, 2, hd, typed.uaFixed, fixed, 1);
    TransSumAdd(t, 2, hn, typed.uaFixed, fixed, 2);
    TransSumAdd(t, 3, hd, typed.uaLeakage, undampedDay, 1);
    TransSumAdd(t, 3, hn, typed.uaLeakage, undampedNight, 2);
  }
  TransSumTotals(t);
  return t;
}

bool CalcProjectTransmissionSummary(TransmissionSummaryTable& t) {
  // Cleared first, so a false return leaves zeros and not an earlier result.
  t = TransmissionSummaryTable{};
  const double area = Bv().Bv_Totalyta;
  if (!(area > 0)) return false;
  const RunTables& rt = runTables();
  const TransSumConductances c = TransSumEnvelope(area);
  // One working week, as the run weighs its two user days.
  const bool split = Bl().HVACDAY == 1;
  const double w1 = split ? Lv().Lv_DaysPerWeek.at(1) : 7.0;
  const double w2 = split ? Lv().Lv_DaysPerWeek.at(2) : 0.0;
  // The sign test in TransSumAdd sees this weekly mean, not each user day: with weights 5 and 2,
  // differences of 2 and -5 give (-10 + 10) / 7 = 0 and add nothing.
  auto week = [w1, w2](double diff1, double diff2) { return (w2 * diff2 + w1 * diff1) / 7.0; };
  for (int k = kClassMin; k <= kClassMax; ++k) {
    const double hd = rt.Kv_EffectiveHours.at(1, k);
    const double hn = rt.Kv_EffectiveHours.at(2, k);
    const double day1 = rt.Lv_ClassIndoorTemp.at(1, 1, k), day2 = rt.Lv_ClassIndoorTemp.at(2, 1, k);
    const double night1 = rt.Lv_ClassIndoorTemp.at(1, 2, k), night2 = rt.Lv_ClassIndoorTemp.at(2, 2, k);
    const double baseDay = rt.Kv_BaseZoneTemp(0, 1, k), baseNight = rt.Kv_BaseZoneTemp(0, 2, k);
    const double tc = k / 2.0;
    const double outDay = rt.Kv_DayPartTemp.at(1, k), outNight = rt.Kv_DayPartTemp.at(2, k);
    // The slab's reference temperature follows class and day part here, unlike the single ground
    // temperature of the typed path.
    const double dFd = week(day1 - baseDay, day2 - baseDay), dFn = week(night1 - baseNight, night2 - baseNight);
    const double dDd = week(day1 - tc, day2 - tc), dDn = week(night1 - tc, night2 - tc);
    const double dUd = week(day1 - outDay, day2 - outDay), dUn = week(night1 - outNight, night2 - outNight);
    // User day 1's day-part indoor temperature against the class's day-part outdoor temperature.
    const double ual = LeakageHeatConductance(1, day1, outDay) / area;
    TransSumAdd(t, 0, hd, c.damped, dDd, 1);
    TransSumAdd(t, 0, hn, c.damped, dDn, 2);
    TransSumAdd(t, 1, hd, c.undamped, dUd, 1);
    TransSumAdd(t, 1, hn, c.undamped, dUn, 2);
    TransSumAdd(t, 2, hd, c.fixed, dFd, 1);
    TransSumAdd(t, 2, hn, c.fixed, dFn, 2);
    TransSumAdd(t, 3, hd, ual, dUd, 1);
    // The night shares the conductance found from the day temperatures; only the hours and the
    // difference are its own.
    TransSumAdd(t, 3, hn, ual, dUn, 2);
  }
  TransSumTotals(t);
  return true;
}

}  // namespace qn7
