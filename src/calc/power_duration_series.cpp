/*
 * Turns the last run's power per outdoor-temperature class into a single power per class, and that
 * into a step curve over hours. SetPrimP narrows the powers in stages: from both user days and day
 * parts to the day part that counts, then to one user day, then to a total. BuildDurationCurve
 * runs it first and sorts the totals it leaves in the series, so whatever the series held for an
 * earlier choice is replaced.
 */
#include "calc/power_duration_series.h"

#include "calc/monthly_class_booking.h"

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

// Class -100 gives index 0, class 0 gives 100 and class 100 gives 200. Callers keep to that range,
// since a lower class would wrap to a huge unsigned index.
std::size_t DurationCell(int outdoorClass) { return static_cast<std::size_t>(outdoorClass - kDurationClassMin); }

}  // namespace

void SetPrimP(PowerDurationSeries& s, const PowerDurationChoice& choice) {
  const BalanceTables& bt = balanceTables();
  s.UnitFactor = 1;
  // The tables are per floor area, so kW takes the area over 1000: 2000 m2 gives a factor of 2,
  // and 20 W/m2 becomes 40 kW.
  if (choice.sortToShow == 1) s.UnitFactor = Bv().Bv_Totalyta / 1000;
  const bool heating = choice.typeOfPower == 0 || choice.typeOfPower == 1;
  for (int t = kDurationClassMin; t <= kDurationClassMax; ++t) {
    const std::size_t c = DurationCell(t);
    for (int p = 1; p <= 2; ++p)
      for (int u = 1; u <= 2; ++u) {
        DurationSlotTable& part = s.PartPower[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(p - 1)];
        if (heating) {
          part[1][c] = (bt.HeatPowerByClass.at(u, 3, p, t) + bt.HeatPowerByClass.at(u, 2, p, t)) * s.UnitFactor;
          part[2][c] = bt.HeatPowerByClass.at(u, 1, p, t) * s.UnitFactor;
        } else {
          part[1][c] = bt.CoolPowerByClass.at(u, 0, p, t) * s.UnitFactor;
          part[2][c] = bt.CoolPowerByClass.at(u, 1, p, t) * s.UnitFactor;
        }
        part[4][c] = 0;
        part[5][c] = 0;
        part[0][c] = part[1][c] + part[2][c] + part[3][c] + part[4][c] + part[5][c];
      }
    // The power a class needs is what one hour of it draws: the day part, and then the user day,
    // whose parts add up to the most, with all its parts. A part's own peak taken from another
    // hour would add the radiators' night to the coil's day, a power no hour reaches. A day part
    // the climate has no hours of in the class draws nothing, whatever its balance says.
    const bool dayHours = ClassHasHours(static_cast<Integer>(t), 1);
    const bool nightHours = ClassHasHours(static_cast<Integer>(t), 2);
    for (std::size_t u = 0; u <= 1; ++u) {
      const bool nightLarger = s.PartPower[u][1][0][c] > s.PartPower[u][0][0][c];
      // A day part without hours drops out only while the other one has some. When neither has
      // hours both count, and the larger sum wins; equal sums go to day part 1.
      const bool nightCounts = nightHours || !dayHours, dayCounts = dayHours || !nightHours;
      const std::size_t p = nightCounts && (nightLarger || !dayCounts) ? 1 : 0;
      for (std::size_t j = 0; j < kDurationSlots; ++j) s.DayChoicePower[u][j][c] = s.PartPower[u][p][j][c];
    }
    const bool two = runTables().Bl_TwoUserDays;
    const bool secondLarger = two && s.DayChoicePower[1][0][c] > s.DayChoicePower[0][0][c];
    // A choice of workdays or weekends fixes the user day; otherwise the larger sum decides class
    // by class, so neighbouring classes may come from different user days.
    const std::size_t day = choice.weekPeriod == 2 || (choice.weekPeriod != 1 && secondLarger) ? 1 : 0;
    for (std::size_t j = 0; j < kDurationSlots; ++j) s.ComponentPower[j][c] = s.DayChoicePower[day][j][c];
    if (choice.typeOfPower == 1 || choice.typeOfPower == 3) {
      s.StackedPower[5][c] = s.ComponentPower[5][c];
      // Runs downwards because each slot adds to the one above it: components 30 and 12 in slots 1
      // and 2 stack to 42 and 12, and slot 1 is the total.
      for (int j = 4; j >= 1; --j)
        s.StackedPower[static_cast<std::size_t>(j)][c] =
            s.StackedPower[static_cast<std::size_t>(j + 1)][c] + s.ComponentPower[static_cast<std::size_t>(j)][c];
      s.TotalPower[c] = s.StackedPower[1][c];
    } else {
      Single total = 0;
      for (int j = 1; j <= 5; ++j) total += s.ComponentPower[static_cast<std::size_t>(j)][c];
      s.TotalPower[c] = total;
    }
  }
}

Single DurationClassHours(int outdoorClass, Integer yearPeriod) {
  const Single year = runTables().Kv_EffectiveHours.at(0, outdoorClass);
  if (yearPeriod < 1 || yearPeriod > 12) return year;
  return climateTables().Kv_MonthShare.at(0, yearPeriod, outdoorClass) * year;
}

void BuildDurationCurve(PowerDurationSeries& s, PowerDurationCurve& c, const PowerDurationChoice& choice) {
  SetPrimP(s, choice);
  c.maxPower = 0;
  for (int t = kDurationClassMin; t <= kDurationClassMax; ++t) {
    c.ClassPlaced[DurationCell(t)] = 0;
    // A class without hours cannot set the maximum, though it still gets a curve point below, one
    // that adds no width.
    if (s.Total(t) > c.maxPower && DurationClassHours(t, choice.yearPeriod) > 0) c.maxPower = s.Total(t);
  }
  c.points = {};
  c.CurvePoints = 0;
  for (int n = 0; n < kDurationClasses; ++n) {
    Single smallest = 9e25f;
    int found = kDurationClassMin - 1;
    for (int t = kDurationClassMin; t <= kDurationClassMax; ++t) {
      const Single p = s.Total(t);
      // The strict comparison keeps the first, colder class of equal powers, and the mark in
      // ClassPlaced stops a class from being taken twice.
      if (c.ClassPlaced[DurationCell(t)] == 0 && p > 0 && p < smallest) {
        smallest = p;
        found = t;
      }
    }
    if (found < kDurationClassMin) break;
    const std::size_t k = static_cast<std::size_t>(++c.CurvePoints);
    // Hours accumulate from the origin at point 0: 5 W/m2 for 100 h and then 8 W/m2 for 40 h give
    // points at 100 h and 140 h.
    c.points[k] = {c.points[k - 1].hours + DurationClassHours(found, choice.yearPeriod), smallest,
                   static_cast<Single>(found)};
    c.ClassPlaced[DurationCell(found)] = 1;
  }
}

}  // namespace qn7
