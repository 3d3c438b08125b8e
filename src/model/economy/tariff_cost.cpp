#include "model/economy/tariff_cost.h"

#include <cmath>

#include "model/input/lv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/energy_price.h"
#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

constexpr Integer kSeasonalTariff = 1;
constexpr Integer kManualTariff = 2;

}  // namespace

bool TallyUnitEnergy(Integer unit, Integer userDay, Integer effektTyp, TariffEnergyResults r, TariffUserDayOne& one) {
  if (unit < 1 || unit > kMaxUnits) Raise(Err::SubscriptOutOfRange);
  const RunTables& rt = runTables();
  const ClimateTables& ct = climateTables();
  const bool split = rt.Bl_TwoUserDays;
  // The share of the week the run gives the user day, so the energy billed is the energy bought.
  double weight = 1.0;
  if (split && (userDay == 1 || userDay == 2)) weight = static_cast<double>(Lv().Lv_DaysPerWeek.at(userDay)) / 7.0;
  // User day 2 adds its share to user day 1's; any other user day starts afresh.
  const bool second = split && userDay == 2;
  r.billedPower = second ? one.billedPower : 0.0f;
  PowerByRule byRule = second ? one.powerByRule : PowerByRule{};
  r.yearEnergy = second ? one.yearEnergy : 0.0f;
  r.monthSum = second ? one.monthSum : 0.0f;
  for (Integer m = 1; m <= 12; ++m) r.months(m) = second ? one.months(m) : 0.0f;

  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    // Delivered power of the day and the night part, kW.
    Single power[2];
    for (Integer p = 1; p <= 2; ++p) {
      double sum = 0.0;
      // Bought energy: for a district-heating unit, the heat it delivers.
      for (Integer k = 1; k <= 3; ++k) sum += rt.UnitHeatDetail(p, k, kUnitHeatBought, unit, c);
      power[p - 1] = static_cast<Single>(sum);
    }
    const Single day = power[0];
    const Single night = power[1];
    const Single dayTime = rt.Kv_EffectiveHours.at(1, c);
    const Single nightTime = rt.Kv_EffectiveHours.at(2, c);
    // A class the climate does not reach adds a finite power x 0 hours, nothing, to every sum
    // (most of the classes).
    if (dayTime == 0.0f && nightTime == 0.0f && std::isfinite(day) && std::isfinite(night)) continue;
    // Only what the climate reaches is billed: a part of day without hours of the class has no
    // power, and a day's mean needs both parts of a day at the class's temperature.
    const bool dayHours = dayTime > 0.0f;
    const bool nightHours = nightTime > 0.0f;
    if (dayHours || nightHours) {
      const Single dailyMean = static_cast<Single>((static_cast<double>(night) * 14.0 + day * 10.0) / 24.0);
      const Single dayPart = !nightHours ? day : !dayHours ? night : day > night ? day : night;
      const bool meanBilled = dayHours && nightHours;
      const bool billed = effektTyp == 0 ? meanBilled : true;
      const Single candidate = effektTyp == 0 ? dailyMean : dayPart;
      if (billed && (r.billedPower < candidate || std::isnan(candidate))) r.billedPower = candidate;
      if (meanBilled && (byRule[0] < dailyMean || std::isnan(dailyMean))) byRule[0] = dailyMean;
      if (byRule[1] < dayPart || std::isnan(dayPart)) byRule[1] = dayPart;
    }
    for (Integer p = 1; p <= 2; ++p) {
      const double P = power[p - 1];
      r.yearEnergy = static_cast<Single>(r.yearEnergy + P * rt.Kv_EffectiveHours.at(p, c) * weight);
    }
    for (Integer m = 1; m <= 12; ++m) {
      // The day's and the night's hours of the class each by the months they fall in: a class's
      // nights lie in other months than its days, so one whole-day share would misplace them.
      for (Integer p = 1; p <= 2; ++p) {
        Single s = ct.Kv_MonthShare.at(p, m, c);
        if (!(s > 0.0f)) continue;
        if (s > 1.0f) s = 1.0f;
        const double e = static_cast<double>(s) * power[p - 1] * rt.Kv_EffectiveHours.at(p, c) * weight;
        r.monthSum = static_cast<Single>(r.monthSum + e);
        r.months(m) = static_cast<Single>(r.months(m) + e);
      }
    }
  }
  if (r.powerByRule) *r.powerByRule = byRule;
  if (split && userDay == 1) {
    one.powerByRule = byRule;
    one.billedPower = r.billedPower;
    one.yearEnergy = r.yearEnergy;
    one.monthSum = r.monthSum;
    one.months = r.months;
  }
  return userDay == 2 || !split;
}

void ScaleMonthsToYear(TariffEnergyResults r) {
  if (!(r.monthSum > 0.0f)) return;
  for (Integer m = 1; m <= 12; ++m)
    r.months(m) = static_cast<Single>(static_cast<double>(r.months(m)) * r.yearEnergy / r.monthSum);
}

bool PricedByTariff(const PriceAdvanced& price) {
  return price.TaxeSystem == kSeasonalTariff || price.TaxeSystem == kManualTariff;
}

Single TariffTotalCost(const PriceAdvanced& price) {
  if (price.TaxeSystem == kSeasonalTariff) return price.Taxa.Totalkostnad_Resultat;
  if (price.TaxeSystem == kManualTariff) return price.Taxa_man.Totalkostnad_Resultat;
  return 0.0f;
}

Single TariffBilledPower(const PriceAdvanced& price) {
  if (price.TaxeSystem == kSeasonalTariff) return price.Taxa.MaxEffekt_Resultat;
  if (price.TaxeSystem == kManualTariff) return price.Taxa_man.MaxEffekt_Resultat;
  return price.Billing.billedPower;
}

Single TariffBilledPowerByRule(const PriceAdvanced& price, Integer rule) {
  return price.Billing.powerByRule[rule == 0 ? 0 : 1];
}

const FixedTable<Single, Bounds<0, 12>>& TariffMonths(const PriceAdvanced& price) {
  if (price.TaxeSystem == kSeasonalTariff) return price.Taxa.MånadsEnergi;
  if (price.TaxeSystem == kManualTariff) return price.Taxa_man.Energi_Månad_Resultat;
  return price.Billing.months;
}

void PriceUnitByTariff(PriceAdvanced& price, Integer unit, Integer userDay) {
  if (price.TaxeSystem == kSeasonalTariff) {
    price.Taxa.Calc(unit, userDay);
  } else if (price.TaxeSystem == kManualTariff) {
    price.Taxa_man.Calc(unit, userDay);
  }
  // Kept for a tariff-priced unit too: an analysis that prices heat by a tariff of its own bills
  // the power by that tariff's rule, not the unit's.
  TariffBilling& b = price.Billing;
  const TariffEnergyResults r{b.billedPower, b.yearEnergy, b.monthSum, b.months, &b.powerByRule};
  if (TallyUnitEnergy(unit, userDay, price.Taxa.EffektberäkningsTyp, r, b.one)) ScaleMonthsToYear(r);
}

}  // namespace qn7
