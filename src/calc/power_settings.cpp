/*
 * Spreads the current user day's lighting, persons and machine gains over the outdoor-temperature
 * classes and keeps their season totals. For each day part the winter and summer figures are read
 * once from the year result, written to their range of classes, and summed into the peak table.
 * PreTemp derives its gain rise from the kind 0 sums, so they must be in place for the same user
 * day before it runs.
 */
#include "calc/power_settings.h"

#include "calc/run_error_advice.h"
#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr int kSummerSeason = 1;
constexpr int kWinterSeason = 2;

// Mean power, W/m2, of the hot water's heat that stays in the building in the day part.
Single HotWaterGainOfDayPart(int dayPart) {
  // HeatBalance is a percentage: at 25, a quarter of the day part's energy counts, and
  // PowerSetFactors then scales it to a power.
  return QVV().Ene(dayPart) * hotWater().HeatBalance / 100.0f * runTables().PowerSetFactors[dayPart];
}

struct SeasonGains {
  Single lighting, persons, machines;
};

SeasonGains GainsOf(ResultatClass& result, int season, int dayPart) {
  return {result.Exch(1, season)->Eff(dayPart), result.Exch(2, season)->Eff(dayPart),
          result.Exch(3, season)->Eff(dayPart)};
}

void SetClassGains(GainsByClass& table, int userDay, int dayPart, int outdoorClass, const SeasonGains& g,
                   bool addHotWater, Single hotWaterGain) {
  table.at(userDay, 3, dayPart, outdoorClass) = g.machines;
  table.at(userDay, 1, dayPart, outdoorClass) = g.lighting;
  table.at(userDay, 2, dayPart, outdoorClass) = g.persons;
  // Hot water enters only this sum, so with it kinds 1 to 3 add up to less than kind 0.
  Single& total = table.at(userDay, 0, dayPart, outdoorClass);
  total = g.lighting + g.machines + g.persons;
  if (addHotWater) total += hotWaterGain;
}

}  // namespace

void Dd_PowerSet() {
  try {
    BalanceTables& balance = balanceTables();
    GainsByClass& gains = balance.Lv_PowerSet;
    FixedArray<Single, 0, 8>& peak = balance.Lv_PowerSetPeak;
    ResultatClass& result = YearResult();
    const int day = runTables().USERDAY_I;
    const bool addHotWater = hotWater().HeatBalance > 0.0f;
    for (int a = 1; a <= 2; ++a) {
      const Single hotWaterGain = addHotWater ? HotWaterGainOfDayPart(a) : 0.0f;
      const SeasonGains winter = GainsOf(result, kWinterSeason, a);
      const SeasonGains summer = GainsOf(result, kSummerSeason, a);
      // Class 0 (0 degC) is written last with the summer figures.
      for (int c = kClassMin; c <= 0; ++c) SetClassGains(gains, day, a, c, winter, addHotWater, hotWaterGain);
      for (int c = 0; c <= kClassMax; ++c) SetClassGains(gains, day, a, c, summer, addHotWater, hotWaterGain);

      // Each season takes three slots, its maximum first and then day parts 1 and 2: summer 3 to
      // 5, winter 6 to 8. The table has no user day index, so a call for another user day
      // overwrites these.
      peak.at(3 * kSummerSeason + a) = summer.lighting + summer.machines + summer.persons;
      peak.at(3 * kWinterSeason + a) = winter.lighting + winter.machines + winter.persons;
      if (addHotWater) {
        peak.at(3 * kSummerSeason + a) += hotWaterGain;
        peak.at(3 * kWinterSeason + a) += hotWaterGain;
      }
    }
    // Taken after the loop, since it needs both day parts with their hot water already added.
    peak.at(3 * kWinterSeason) = Maximum(peak.at(3 * kWinterSeason + 1), peak.at(3 * kWinterSeason + 2));
    peak.at(3 * kSummerSeason) = Maximum(peak.at(3 * kSummerSeason + 1), peak.at(3 * kSummerSeason + 2));
  } catch (const RuntimeError& e) {
    ReportCalcError(e, e.Description(), vbQuestion, "Dd_PowerSet in Global");
  }
}

}  // namespace qn7
