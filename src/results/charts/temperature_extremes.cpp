#include "results/charts/temperature_extremes.h"

#include <cmath>

#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr Single kDayHours = 3650;    // 365 x 10
constexpr Single kNightHours = 5110;  // 365 x 14

// One decimal, cut towards minus infinity (in Single arithmetic, so that a typed 2.3 stays 2.3).
std::string Cut(Single x) { return CStr(CutDecimals(x, 1)); }

Long Hours(double x) { return static_cast<Long>(std::floor(x + 0.4)); }

Integer ValidUserDay(Integer u) { return u == 2 ? Integer{2} : Integer{1}; }

}  // namespace

std::array<Single, kExtremeLevels> DefaultExtremeLevels(Integer valueType) {
  if (valueType == 3) return {16, 8, 4, 2, 1};
  if (valueType == 2) return {40, 35, 30, 25, 20};
  return {25, 20, 15, 10, 5};
}

ExtremesEvaluation EvaluateTemperatureExtremes(Integer valueType, const std::array<Single, kExtremeLevels>& levels) {
  ExtremesEvaluation out;
  const RunTables& run = runTables();
  const BalanceTables& balance = balanceTables();
  const Integer u = ValidUserDay(run.USERDAY_I);
  // The extreme rows: at the top and the bottom class with hours.
  for (Integer dp = 1; dp <= 2; ++dp) {
    std::array<std::string, 2>& row = dp == 1 ? out.day : out.night;
    // The indoor temperature by day is slot -1, by night -2.
    const Integer slot = dp == 1 ? Integer{-1} : Integer{-2};
    switch (valueType) {
      case 0:
        row[0] = Cut(run.Kv_HighestTemp.at(dp));
        row[1] = Cut(run.Kv_LowestTemp.at(dp));
        break;
      case 1:
        row[0] = Cut(run.Kv_HighestUsedTemp.at(dp));
        row[1] = Cut(run.Kv_LowestUsedTemp.at(dp));
        break;
      case 2:
        row[0] = Cut(run.Lv_LowIndoorTemp.at(u, slot, balance.Kv_HighestUsedClass.at(dp)));
        row[1] = Cut(run.Lv_LowIndoorTemp.at(u, slot, balance.Kv_LowestUsedClass.at(dp)));
        break;
      default:
        row[0] = Cut(balance.Lv_PowerSet.at(u, 4, dp, run.Kv_HighestClass.at(dp)));
        row[1] = Cut(balance.Lv_PowerSet.at(u, 4, dp, run.Kv_LowestClass.at(dp)));
        break;
    }
  }

  std::array<Integer, kExtremeLevels> level{};
  for (int i = 0; i < kExtremeLevels; ++i) level[static_cast<std::size_t>(i)] = CInt(2.0 * static_cast<double>(levels[static_cast<std::size_t>(i)]));
  // result[dp - 1][user day - 1][row]
  double result[2][2][kExtremeLevels] = {};
  for (Integer dp = 1; dp <= 2; ++dp) {
    const bool outdoorRange = valueType == 0 || valueType == 3;
    const Integer top = outdoorRange ? run.Kv_HighestClass.at(dp) : balance.Kv_HighestUsedClass.at(dp);
    const Integer bottom = outdoorRange ? run.Kv_LowestClass.at(dp) : balance.Kv_LowestUsedClass.at(dp);
    const Integer slot = dp == 1 ? Integer{-1} : Integer{-2};
    double sum = 0;
    for (Integer c = top; c >= bottom; --c) {
      sum += valueType == 0 ? static_cast<double>(run.Kv_ClimateHours.at(dp, 1, c)) : run.Kv_EffectiveHours.at(dp, c);
      for (int r = 0; r < kExtremeLevels; ++r) {
        const Integer lv = level[static_cast<std::size_t>(r)];
        if (valueType == 2) {
          for (Integer ud = 1; ud <= 2; ++ud)
            if (2.0F * run.Lv_LowIndoorTemp.at(ud, slot, c) >= lv) result[dp - 1][ud - 1][r] = sum;
        } else {
          const bool meets = valueType == 3 ? 2.0F * balance.Lv_PowerSet.at(u, 4, dp, c) >= lv : c >= lv;
          if (meets) result[dp - 1][0][r] = sum;
        }
      }
    }
  }
  const Single dayTotal = run.Kv_EffectiveHoursSum.at(1);
  const Single nightTotal = run.Kv_EffectiveHoursSum.at(2);
  if (dayTotal == 0.0F || nightTotal == 0.0F) return out;
  out.hoursFilled = true;
  const bool twoDays = run.Bl_TwoUserDays;
  out.weekSplit = valueType == 2 && (Bl().Bl_TwoZone != 0 || Bl().HVACDAY != 0);
  const auto& week = Lv().Lv_DaysPerWeek;
  // 3650 x 5/7 = 2607, x 2/7 = 1043; 5110 x 5/7 = 3650, x 2/7 = 1460 with the usual week.
  const double dayWeekdays = CLng(kDayHours * week.at(1) / 7.0);
  const double dayHolidays = CLng(kDayHours * week.at(2) / 7.0);
  const double nightWeekdays = CLng(kNightHours * week.at(1) / 7.0);
  const double nightHolidays = CLng(kNightHours * week.at(2) / 7.0);
  for (int r = 0; r < kExtremeLevels; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (valueType == 2 && (out.weekSplit || twoDays)) {
      out.dayWeekday[i] = Hours(result[0][0][r] * dayWeekdays / dayTotal);
      out.nightWeekday[i] = Hours(result[1][0][r] * nightWeekdays / nightTotal);
      out.dayHoliday[i] = Hours(result[0][1][r] * dayHolidays / dayTotal);
      out.nightHoliday[i] = Hours(result[1][1][r] * nightHolidays / nightTotal);
      out.dayHours[i] = out.dayWeekday[i] + out.dayHoliday[i];
      out.nightHours[i] = out.nightWeekday[i] + out.nightHoliday[i];
    } else {
      // One user day stands for the whole week; another's table may be left from an earlier run.
      out.dayHours[i] = Hours(result[0][0][r] * kDayHours / dayTotal);
      out.nightHours[i] = Hours(result[1][0][r] * kNightHours / nightTotal);
    }
  }
  return out;
}

}  // namespace qn7
