#include "calc/class_range.h"

#include <string>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kRangeErrorText = 1357;
constexpr Integer kRangeErrorTitle = 1358;
// The "unset" mark of the 20 % / 80 % temperatures and of the solar range's lowest value.
constexpr Single kUnsetTemp = -999.0f;
// A moving factor this large turns the solar load negative at the range's ends.
constexpr double kMovingFactorLimit = 1000.0;

// Where the procedure is, for the error box: the progress code, the effective class of the loops
// over effective classes and the class of the loops over the run's range.
struct RangeProgress {
  Integer code = 56;
  Integer effectiveClass = 0;
  Integer rangeClass = 0;
};

// The lowest temperature from -50 degC up (highest from +50 down) whose class has hours; the far
// end when no class has any.
template <class Hours>
Single LowestWithHours(Hours hours) {
  Single t = -50.0f;
  while (hours(static_cast<int>(Int(2.0f * t))) == 0 && t < 50.0f) t += 0.5f;
  return t;
}
template <class Hours>
Single HighestWithHours(Hours hours) {
  Single t = 50.0f;
  while (hours(static_cast<int>(Int(2.0f * t))) == 0 && t > -50.0f) t -= 0.5f;
  return t;
}

Integer ClassOfTemp(Single t) { return CInt(static_cast<double>(2.0f * t)); }

void FindClassRange(RunTables& rt, BalanceTables& bt, RangeProgress& progress) {
  progress.code = 56;
  for (int p = 1; p <= 2; ++p) {
    auto climateHours = [&](int c) {
      progress.rangeClass = static_cast<Integer>(c);
      return static_cast<Single>(rt.Kv_ClimateHours.at(p, 1, c));
    };
    auto effectiveHours = [&](int c) {
      progress.rangeClass = static_cast<Integer>(c);
      return rt.Kv_EffectiveHours.at(p, c);
    };
    rt.Kv_LowestTemp.at(p) = LowestWithHours(climateHours);
    rt.Kv_HighestTemp.at(p) = HighestWithHours(climateHours);
    rt.Kv_LowestUsedTemp.at(p) = LowestWithHours(effectiveHours);
    rt.Kv_HighestUsedTemp.at(p) = HighestWithHours(effectiveHours);
  }
  rt.Kv_LowestTemp.at(0) = MinValue(rt.Kv_LowestTemp.at(1), rt.Kv_LowestTemp.at(2));
  rt.Kv_HighestTemp.at(0) = MaxValue(rt.Kv_HighestTemp.at(1), rt.Kv_HighestTemp.at(2));
  rt.Kv_LowestUsedTemp.at(0) = MinValue(rt.Kv_LowestUsedTemp.at(1), rt.Kv_LowestUsedTemp.at(2));
  rt.Kv_HighestUsedTemp.at(0) = MaxValue(rt.Kv_HighestUsedTemp.at(1), rt.Kv_HighestUsedTemp.at(2));
  rt.Kv_FirstTemp.at(0) = MinValue(rt.Kv_LowestTemp.at(0), rt.Kv_LowestUsedTemp.at(0));
  rt.Kv_LastTemp.at(0) = MaxValue(rt.Kv_HighestTemp.at(0), rt.Kv_HighestUsedTemp.at(0));

  rt.Kv_FirstClass.at(0) = ClassOfTemp(rt.Kv_FirstTemp.at(0));
  rt.Kv_LastClass.at(0) = ClassOfTemp(rt.Kv_LastTemp.at(0));
  for (int p = 0; p <= 2; ++p) {
    rt.Kv_LowestClass.at(p) = ClassOfTemp(rt.Kv_LowestTemp.at(p));
    rt.Kv_HighestClass.at(p) = ClassOfTemp(rt.Kv_HighestTemp.at(p));
    bt.Kv_LowestUsedClass.at(p) = ClassOfTemp(rt.Kv_LowestUsedTemp.at(p));
    bt.Kv_HighestUsedClass.at(p) = ClassOfTemp(rt.Kv_HighestUsedTemp.at(p));
    if (p > 0) {
      rt.Kv_FirstClass.at(p) = rt.Kv_LowestClass.at(p);
      rt.Kv_LastClass.at(p) = rt.Kv_HighestClass.at(p);
    }
  }

  for (int p = 1; p <= 2; ++p)
    for (int c = kClassMin; c <= kClassMax; ++c)
      rt.Kv_DayPartTemp.at(p, c) = c < 20 ? rt.Kv_LowestTemp.at(p) : rt.Kv_HighestTemp.at(p);

  // One class beyond each end, so that the sums hold whatever an end class holds.
  const int from = MaxValue(rt.Kv_FirstClass.at(0) - 1, kClassMin);
  const int to = MinValue(rt.Kv_LastClass.at(0) + 1, kClassMax);
  for (int p = 1; p <= 2; ++p) {
    Single effective = 0.0f;
    Single climate = 0.0f;
    for (int c = from; c <= to; ++c) {
      progress.rangeClass = static_cast<Integer>(c);
      effective += rt.Kv_EffectiveHours.at(p, c);
      climate += static_cast<Single>(rt.Kv_ClimateHours.at(p, 1, c));
    }
    rt.Kv_EffectiveHoursSum.at(p) = effective;
    rt.Kv_ClimateHoursSum.at(p) = climate;
  }

  progress.code = 57;
  rt.Kv_EffectiveHoursScale.at(1) = static_cast<Single>(Divide(3650.0, rt.Kv_EffectiveHoursSum.at(1)));
  rt.Kv_EffectiveHoursScale.at(2) = static_cast<Single>(Divide(5110.0, rt.Kv_EffectiveHoursSum.at(2)));
  rt.Kv_ClimateHoursScale.at(1) = static_cast<Single>(Divide(3650.0, rt.Kv_ClimateHoursSum.at(1)));
  rt.Kv_ClimateHoursScale.at(2) = static_cast<Single>(Divide(5110.0, rt.Kv_ClimateHoursSum.at(2)));
}

// The temperature at which a cumulative percentage first passes a threshold, interpolated
// inside the half degree that ends at the class's temperature.
struct PercentThreshold {
  Single percent;
  Single* temp;
};

void PassThresholds(Single before, Single after, int c, PercentThreshold low, PercentThreshold high) {
  for (const PercentThreshold& t : {low, high})
    if (after > t.percent && *t.temp == kUnsetTemp)
      *t.temp = static_cast<Single>(static_cast<double>(c) / 2.0 -
                                    Divide(after - t.percent, after - before) / 2.0);
}

void ClassPercentages(RunTables& rt, RangeProgress& progress) {
  progress.code = 58;
  for (int p = 0; p <= 2; ++p) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const Single below = c < 20 ? 0.0f : 100.0f;
      rt.Kv_FikPartOfYear.at(p, c) = below;
      rt.Kv_ClimatePartOfYear.at(p, c) = below;
      rt.Kv_EffectivePercent.at(p, c) = 0.0f;
      rt.Kv_ClimatePercent.at(p, c) = 0.0f;
    }
    rt.Kv_Temp20Percent[p] = kUnsetTemp;
    rt.Kv_Temp80Percent[p] = kUnsetTemp;
    rt.Kv_ClimateTemp20Percent.at(p) = kUnsetTemp;
    rt.Kv_ClimateTemp80Percent.at(p) = kUnsetTemp;
  }

  progress.code = 59;
  // Running cumulative percentages per day part; the value before a class is the previous sum,
  // so the first class of the range interpolates from 0 %.
  Single effectiveSum[3] = {};
  Single climateSum[3] = {};
  for (int c = rt.Kv_FirstClass.at(0); c <= rt.Kv_LastClass.at(0); ++c) {
    progress.rangeClass = static_cast<Integer>(c);
    rt.Kv_EffectiveHours.at(0, c) = rt.Kv_EffectiveHours.at(2, c) + rt.Kv_EffectiveHours.at(1, c);
    const Long hours = Long{rt.Kv_ClimateHours.at(2, 1, c)} + Long{rt.Kv_ClimateHours.at(1, 1, c)};
    if (hours > 32767 || hours < -32768) Raise(Err::Overflow);
    rt.Kv_ClimateHours.at(0, 1, c) = static_cast<Integer>(hours);

    for (int p = 0; p <= 2; ++p) {
      Single effective;
      Single climate;
      if (p == 0) {
        effective = static_cast<Single>(rt.Kv_EffectiveHours.at(0, c) / 87.6);
        climate = static_cast<Single>(rt.Kv_ClimateHours.at(0, 1, c) / 87.6);
      } else {
        effective = static_cast<Single>(Divide(rt.Kv_EffectiveHours.at(p, c), rt.Kv_EffectiveHoursSum.at(p))) * 100.0f;
        climate = static_cast<Single>(Divide(rt.Kv_ClimateHours.at(p, 1, c), rt.Kv_ClimateHoursSum.at(p))) * 100.0f;
      }
      rt.Kv_EffectivePercent.at(p, c) = effective;
      rt.Kv_ClimatePercent.at(p, c) = climate;

      const Single effectiveBefore = effectiveSum[p];
      effectiveSum[p] += effective;
      rt.Kv_FikPartOfYear.at(p, c) = effectiveSum[p];
      PassThresholds(effectiveBefore, effectiveSum[p], c, {20.0f, &rt.Kv_Temp20Percent[p]},
                     {80.0f, &rt.Kv_Temp80Percent[p]});

      const Single climateBefore = climateSum[p];
      climateSum[p] += climate;
      rt.Kv_ClimatePartOfYear.at(p, c) = climateSum[p];
      PassThresholds(climateBefore, climateSum[p], c, {20.0f, &rt.Kv_ClimateTemp20Percent.at(p)},
                     {80.0f, &rt.Kv_ClimateTemp80Percent.at(p)});
    }
  }

  HotWater_Class& water = hotWater();
  if (water.SommerTemp == kUnsetTemp)
    water.SommerTemp = static_cast<Single>(TruncateForDisplay(rt.Kv_ClimateTemp80Percent.at(0)));
  if (water.WinterTemp == kUnsetTemp)
    water.WinterTemp = static_cast<Single>(TruncateForDisplay(rt.Kv_ClimateTemp20Percent.at(0)));
}

// Matches the hours of each effective class with the same share of the real (column-1)
// distribution, by equal cumulative frequency; their mean class temperature is the class's real
// outdoor temperature. The overshoot of the last column-1 class goes on to the next effective
// class.
void RealTemperatureOfClasses(RunTables& rt, const BalanceTables& bt, RangeProgress& progress) {
  progress.code = 60;
  const int first = bt.Kv_LowestUsedClass.at(0);
  const int last = bt.Kv_HighestUsedClass.at(0);
  for (int p = 1; p <= 2; ++p) {
    Single taken = 0.0f;
    Single cumulative = 0.0f;
    Single moment = 0.0f;
    int j = rt.Kv_FirstClass.at(0);
    for (int e = first; e <= last; ++e) {
      progress.effectiveClass = static_cast<Integer>(e);
      while (cumulative < rt.Kv_FikPartOfYear.at(p, e) && j < 100 && taken < 100.0f) {
        const Single share = rt.Kv_ClimatePercent.at(p, j);
        taken += share;
        cumulative += share;
        moment += static_cast<Single>(j) * share;
        ++j;
      }
      const Single percent = rt.Kv_EffectivePercent.at(p, e);
      if (percent > 0.0f) {
        const Single excess = taken - percent;
        moment -= static_cast<Single>(j - 1) * excess;
        rt.Kv_DayPartTemp.at(p, e) = moment / percent / 2.0f;
        taken = excess;
        moment = static_cast<Single>(j - 1) * excess;
      } else if (e > kClassMin) {
        // The coldest class has none below it: it keeps its preset temperature.
        rt.Kv_DayPartTemp.at(p, e) = rt.Kv_DayPartTemp.at(p, e - 1);
      }
    }
    rt.Kv_DayPartTemp.at(p, last) = static_cast<Single>(rt.Kv_LastClass.at(0)) / 2.0f;
  }
}

// The temperature range the solar load is shifted around, and a check that the moving factors
// keep the load positive over it.
void SolarShiftRange(RunTables& rt, RangeProgress& progress) {
  progress.code = 65;
  Single& mid = rt.Kv_SolarTempRange.at(0);
  Single& lowest = rt.Kv_SolarTempRange.at(1);
  Single& highest = rt.Kv_SolarTempRange.at(2);
  lowest = kUnsetTemp;
  Single total = 0.0f;
  for (int c = rt.Kv_FirstClass.at(0); c <= rt.Kv_LastClass.at(0); ++c) {
    progress.effectiveClass = static_cast<Integer>(c);
    const Single hours = rt.Kv_EffectiveHours.at(2, c) + rt.Kv_EffectiveHours.at(1, c);
    if (hours > 0.0f) {
      if (lowest < -990.0f) lowest = static_cast<Single>(c) / 2.0f;
      highest = static_cast<Single>(c) / 2.0f;
      total += hours;
    }
  }
  progress.code = 66;
  if (lowest == 0.0f) lowest = static_cast<Single>(rt.Kv_LastClass.at(0)) / 2.0f;
  progress.code = 67;
  if (total == 0.0f) MsgBox("Inga timmar", vbOKOnly);
  progress.code = 68;
  mid = (lowest + highest) / 2.0f;

  progress.code = 70;
  const double below = static_cast<double>(lowest - mid) * static_cast<double>(lowest - mid);
  const double above = static_cast<double>(highest - mid) * static_cast<double>(highest - mid);
  for (int i = 0; i <= 4; ++i) {
    const double f = rt.Pv_SolStorageFac.at(rt.Kv_SizeGroup, i);
    if (below * f > kMovingFactorLimit || above * f > kMovingFactorLimit) {
      MsgBox("Too large a value of MOVINGFACTOR! It cannot be greater than " +
                 Format(MinValue(Divide(kMovingFactorLimit, below), Divide(kMovingFactorLimit, above)), "0.0"),
             vbOKOnly);
      break;
    }
  }
  progress.code = 72;
}

// Share of each class's hours per month: day and night as the hours' mapping left them, both day
// parts together by their hours. Element 0 holds the class's effective hours; class 101 the days
// each month receives of the effective distribution. A class with hours but no months (tables
// made elsewhere) takes the calendar's shares, so that every class's months add up to its year.
void MonthSharesOfClasses(const RunTables& rt, RangeProgress& progress) {
  ClimateTables& climate = climateTables();
  if (climate.Kv_HasTempStatistics != 1) return;
  constexpr int kStride = MonthShareTable::kClasses;
  constexpr int kTotals = kClassCount;  // class 101
  Single* part[3];
  for (int p = 0; p <= 2; ++p) part[p] = &climate.Kv_MonthShare.cells[MonthShareTable::Index(p, 0, kClassMin)];
  Single calendar[13] = {};
  for (int m = 1; m <= 12; ++m) calendar[m] = static_cast<Single>(DaysInMonth(static_cast<Integer>(m)) / 365.0);

  progress.code = 79;
  double totals[3][13] = {};
  for (int i = 0; i < kClassCount; ++i) {
    const Single hours[3] = {0.0f, rt.Kv_EffectiveHours.at(1, i + kClassMin), rt.Kv_EffectiveHours.at(2, i + kClassMin)};
    for (int p = 1; p <= 2; ++p) {
      Single* s = part[p] + i;
      s[0] = hours[p];
      if (!(hours[p] > 0.0f)) {
        for (int m = 1; m <= 12; ++m) s[m * kStride] = 0.0f;
        continue;
      }
      Single months = 0.0f;
      for (int m = 1; m <= 12; ++m) months += s[m * kStride];
      if (!(months > 0.0f))
        for (int m = 1; m <= 12; ++m) s[m * kStride] = calendar[m];
    }
    const Single both = hours[1] + hours[2];
    Single* s = part[0] + i;
    s[0] = both;
    if (!(both > 0.0f)) {
      for (int m = 1; m <= 12; ++m) s[m * kStride] = 0.0f;
      continue;
    }
    for (int m = 1; m <= 12; ++m)
      s[m * kStride] = static_cast<Single>((static_cast<double>(hours[1]) * part[1][m * kStride + i] +
                                            static_cast<double>(hours[2]) * part[2][m * kStride + i]) /
                                           both);
    for (int p = 0; p <= 2; ++p) {
      const double h = part[p][i];
      totals[p][0] += h;
      for (int m = 1; m <= 12; ++m) totals[p][m] += h * part[p][m * kStride + i];
    }
  }

  progress.code = 80;
  for (int p = 0; p <= 2; ++p) {
    part[p][kTotals] = static_cast<Single>(totals[p][0]);
    for (int m = 1; m <= 12; ++m)
      part[p][m * kStride + kTotals] =
          totals[p][0] > 0.0 ? static_cast<Single>(totals[p][m] / totals[p][0] * 365.0) : 0.0f;
  }
  progress.code = 82;
}

}  // namespace

void DeriveClassRange() {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  RangeProgress progress;
  try {
    FindClassRange(rt, bt, progress);
    ClassPercentages(rt, progress);
    RealTemperatureOfClasses(rt, bt, progress);
    progress.code = 61;
    rt.Kv_SizeGroup = SizeClassOf(Lv().Lv_MaxStoreEffekt);
    SolarShiftRange(rt, progress);
    MonthSharesOfClasses(rt, progress);
  } catch (const RuntimeError& e) {
    if (rt.Ps_ErrorShown != 0) return;
    const int c = progress.rangeClass;
    const Single hours = c >= kClassMin && c <= kClassMax ? rt.Kv_EffectiveHours.at(1, c) : 0.0f;
    MsgBox(e.Description() + "\n" + " in loop Pv_DayPart " + CStr(progress.code) + " MTempI = " +
               CStr(progress.effectiveClass) + " FTempI = " + CStr(progress.rangeClass) +
               popt().Language().Strings(kRangeErrorText) + CStr(hours),
           vbOKOnly + vbExclamation, popt().Language().Strings(kRangeErrorTitle));
    rt.Ps_ErrorShown = -1;
  }
}

}  // namespace qn7
