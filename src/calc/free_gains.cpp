#include "calc/free_gains.h"

#include <algorithm>
#include <cmath>

#include "calc/monthly_class_booking.h"
#include "common/runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr int kSolarKind = 4;
constexpr int kPersonKind = 2;
// Entries of Lv_FreeGainTotals.
constexpr int kPersonEnergy = 4;
constexpr int kPersonPeak = 5;
constexpr int kSolarEnergy = 8;
constexpr int kSolarPeak = 9;

void ClearMonthEnergies(int u, ResultPart part) {
  for (int m = 1; m <= 12; ++m) {
    FysikalClass& f = ResultUnit::Of(part).In(MonthResults(u, m));
    f.SetEne(1, 0.0);
    f.SetEne(2, 0.0);
    f.SetEne(0, 0.0);
  }
}

void ScaleMonthEnergies(int u, ResultPart part, Single f1, Single f2) {
  for (int m = 1; m <= 12; ++m) {
    FysikalClass& f = ResultUnit::Of(part).In(MonthResults(u, m));
    f.SetEne(1, static_cast<double>(f.Ene(1)) * f1);
    f.SetEne(2, static_cast<double>(f.Ene(2)) * f2);
    f.SetEne(0, static_cast<double>(f.Ene(1)) + f.Ene(2));
  }
}

// Raises a stored peak to the power, and adds the power over the class's hours to the stored energy.
void AddToTotals(Single& peak, Single& energy, Single power, Single hours) {
  if (peak < power) peak = power;
  energy = CSng(static_cast<double>(energy) + static_cast<double>(power) * hours);
}

}  // namespace

Single InterpolateAtClassTemp(Integer dayPart, Integer outdoorClass) {
  const RunTables& rt = runTables();
  const GainsByClass& gains = balanceTables().Lv_PowerSet;
  const int u = rt.USERDAY_I;
  const Single d = CSng(2.0 * rt.Kv_DayPartTemp.at(dayPart, outdoorClass));
  const double e = std::floor(static_cast<double>(d));
  const int lower = static_cast<int>(e);
  const Single a = gains.at(u, kSolarKind, dayPart, lower);
  const Single b = gains.at(u, kSolarKind, dayPart, std::min(lower + 1, kClassMax));
  return CSng(static_cast<double>(a) * ((e + 1.0) - d) + static_cast<double>(b) * (d - e));
}

void AddFreeGainsForTempClass() {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const int u = rt.USERDAY_I;
  const int lo = bt.Kv_LowestUsedClass.at(0);
  const int hi = bt.Kv_HighestUsedClass.at(0);
  auto& totals = rt.Lv_FreeGainTotals;
  const ResultUnit solar = ResultUnit::Of(ResultPart::SolarPart);
  const ResultUnit person = ResultUnit::Of(ResultPart::PersonPart);

  ClearMonthEnergies(u, ResultPart::SolarPart);
  ClearMonthEnergies(u, ResultPart::PersonPart);

  for (int k = 1; k <= 2; ++k) totals.at(u, kSolarEnergy, k) = totals.at(u, kSolarPeak, k) = 0.0f;
  for (int c = lo; c <= hi; ++c)
    for (int k = 1; k <= 2; ++k) {
      if (rt.Kv_DayPartTemp.at(k, c) > bv.Bv_FreeSolarHeat) continue;
      const Single p = std::max(InterpolateAtClassTemp(k, c), 0.0f);
      const Single hours = rt.Kv_UserDayHours.at(k, c);
      AddToTotals(totals.at(u, kSolarPeak, k), totals.at(u, kSolarEnergy, k), p, hours);
      AddMonthlyEnergyForTempClass(solar, p, hours, c, k);
    }
  for (int k = 1; k <= 2; ++k)
    totals.at(u, kSolarEnergy, k) = CSng(static_cast<double>(totals.at(u, kSolarEnergy, k)) * rt.Kv_EffectiveHoursScale.at(k));

  for (int k = 1; k <= 2; ++k) totals.at(u, kPersonEnergy, k) = totals.at(u, kPersonPeak, k) = 0.0f;
  for (int c = lo; c <= hi; ++c)
    for (int k = 1; k <= 2; ++k) {
      if (rt.Kv_DayPartTemp.at(k, c) > bv.Bv_FreePersonalHeat) continue;
      const Single p = bt.Lv_PowerSet.at(u, kPersonKind, k, c);
      const Single hours = rt.Kv_UserDayHours.at(k, c);
      AddToTotals(totals.at(u, kPersonPeak, k), totals.at(u, kPersonEnergy, k), p, hours);
      AddMonthlyEnergyForTempClass(person, p, hours, c, k);
    }
  for (int k = 1; k <= 2; ++k)
    totals.at(u, kPersonEnergy, k) = CSng(static_cast<double>(totals.at(u, kPersonEnergy, k)) * rt.Kv_EffectiveHoursScale.at(k));

  const Single f1 = rt.Kv_EffectiveHoursScale.at(1);
  const Single f2 = rt.Kv_EffectiveHoursScale.at(2);
  ScaleMonthEnergies(u, ResultPart::SolarPart, f1, f2);
  ScaleMonthEnergies(u, ResultPart::PersonPart, f1, f2);
}

}  // namespace qn7
