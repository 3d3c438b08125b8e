#include "calc/indoor_temp_frequency.h"

#include <cmath>

#include "calc/run_error_advice.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

// Where an error left the procedure, for its message: the step and the class or level at hand.
struct FrequencyProgress {
  Single step = 0.0f;
  int at = 0;
};

// The day part's hours of one class spread over its day cycle Tmin..Tmax in `slices` slices
// (10 by day, 14 by night): the slices nearest the part's own temperature step through the
// cycle, the rest sit at the nearer end.
void SpreadOverCycle(RunTables& rt, Integer u, Integer slot, Single t, Single tMin, Single tMax, Single hours,
                     int slices) {
  const double span = static_cast<double>(tMax) - tMin;
  const double r = (t - tMin) / span;
  const int n = CLng(r > 0.5 ? Int(2.0 * slices * (1.0 - r)) : Int(2.0 * slices * r));
  const Single end = r > 0.5 ? tMax : tMin;
  for (int j = 1; j <= n; ++j)
    rt.Lv_LowIndoorTemp.at(u, slot, TempToClass(static_cast<Single>(tMin + span * j / n))) += hours / slices;
  rt.Lv_LowIndoorTemp.at(u, slot, TempToClass(end)) += (slices - n) * hours / slices;
}

// The highest level 99..-100 with hours; -101 when none.
int HighestOccupiedLevel(const RunTables& rt, Integer u, Integer slot, FrequencyProgress& progress) {
  int level = 99;
  for (; level >= -100; --level) {
    progress.at = level;
    if (rt.Lv_LowIndoorTemp.at(u, slot, level) > 0.0f) break;
  }
  return level;
}

Single ShareOf(Single hours, Single total) {
  if (total == 0.0f) Raise(Err::DivisionByZero);
  return hours / total * 100.0f;
}

// Walks up the outdoor classes and the indoor levels together: each class gets the level whose
// cumulated hours first reach the class's cumulative share, or `fallback` while that level is not
// above `above(c)`. Past the highest occupied level the remaining classes up to 99 get the last
// level less a quarter degree.
template <class Above, class Fallback>
void AssignLevels(RunTables& rt, Integer u, Integer dp, int start, int highest, Above above, Fallback fallback,
                  FrequencyProgress& progress, Single fillStep) {
  const Integer slot = static_cast<Integer>(-dp);
  const Single total = rt.Kv_EffectiveHoursSum.at(dp);
  int v = start;
  Single hours = rt.Lv_LowIndoorTemp.at(u, dp, v);
  Single share = ShareOf(hours, total);
  int c = kClassMin;
  bool pastHighest = false;
  while (!pastHighest) {
    progress.at = c;
    rt.Lv_LowIndoorTemp.at(u, slot, c) = v > above(c) ? v / 2.0f : fallback(c);
    if (++c > kClassMax) break;
    progress.at = c;
    while (share < rt.Kv_FikPartOfYear.at(dp, c)) {
      if (dp == 1) progress.step = 4.5f;
      ++v;
      if (v < 101) {
        hours += rt.Lv_LowIndoorTemp.at(u, dp, v);
        share = ShareOf(hours, total);
      }
      if (v > highest) {
        pastHighest = true;
        break;
      }
    }
  }
  progress.step = fillStep;
  if (c > kClassMax) c = kClassMax;
  for (; c <= 99; ++c) {
    progress.at = c;
    rt.Lv_LowIndoorTemp.at(u, slot, c) = v / 2.0f - 0.25f;
  }
}

void IndoorTempFreq(RunTables& rt, Integer u, FrequencyProgress& progress) {
  for (int level = kClassMin; level <= kClassMax; ++level) {
    rt.Lv_LowIndoorTemp.at(u, 1, level) = 0.0f;
    rt.Lv_LowIndoorTemp.at(u, 2, level) = 0.0f;
  }

  const Integer first = balanceTables().Kv_LowestUsedClass.at(0);
  const Integer last = balanceTables().Kv_HighestUsedClass.at(0);
  for (int c = first; c <= last; ++c) {
    progress.at = c;
    const Single tMin = rt.Lv_ClassIndoorTemp.at(u, -1, c);
    const Single tMax = rt.Lv_ClassIndoorTemp.at(u, 0, c);
    const Single t1 = rt.Lv_ClassIndoorTemp.at(u, 1, c);
    const Single t2 = rt.Lv_ClassIndoorTemp.at(u, 2, c);
    const Single h1 = rt.Kv_EffectiveHours.at(1, c);
    const Single h2 = rt.Kv_EffectiveHours.at(2, c);
    if (std::fabs(tMax - tMin) < 1.0f) {
      rt.Lv_LowIndoorTemp.at(u, 1, TempToClass(t1)) += h1;
      rt.Lv_LowIndoorTemp.at(u, 2, TempToClass(t2)) += h2;
      continue;
    }
    progress.step = 1.0f;
    SpreadOverCycle(rt, u, 1, t1, tMin, tMax, h1, 10);
    progress.step = 2.0f;
    SpreadOverCycle(rt, u, 2, t2, tMin, tMax, h2, 14);
  }

  progress.step = 3.0f;
  const int highestDay = HighestOccupiedLevel(rt, u, 1, progress);
  if (highestDay < -100) return;
  const int highestNight = HighestOccupiedLevel(rt, u, 2, progress);
  // An empty night frequency: the search runs off the table.
  if (highestNight < -100) {
    progress.at = highestNight;
    Raise(Err::SubscriptOutOfRange);
  }

  for (int c = kClassMin; c <= 0; ++c) {
    rt.Lv_LowIndoorTemp.at(u, -1, c) = rt.Lv_InDoorTemp_Min.at(u, c, 1);
    rt.Lv_LowIndoorTemp.at(u, -2, c) = rt.Lv_InDoorTemp_Min.at(u, c, 2);
  }
  for (int c = 0; c <= kClassMax; ++c) {
    rt.Lv_LowIndoorTemp.at(u, -1, c) = rt.Lv_InDoorTemp_Max.at(u, c, 1);
    rt.Lv_LowIndoorTemp.at(u, -2, c) = rt.Lv_InDoorTemp_Max.at(u, c, 2);
  }

  // Both walks start at the level of the day's lowest allowed temperature.
  const int start = TempToClass(Lv().Lv_MinTillatenTemp.at(u, 1));
  progress.step = 4.0f;
  AssignLevels(
      rt, u, 1, start, highestDay, [start](int) { return static_cast<Single>(start); },
      [&](int c) { return rt.Lv_InDoorTemp_Min.at(u, c, 1); }, progress, 5.0f);
  progress.step = 5.0f;
  AssignLevels(
      rt, u, 2, start, highestNight, [&](int c) { return 2.0f * rt.Lv_InDoorTemp_Min.at(u, c, 1); },
      [&](int c) { return rt.Lv_InDoorTemp_Min.at(u, c, 2); }, progress, 6.0f);
}

}  // namespace

Integer TempToClass(Single t) {
  if (t > 49.7f) return 100;
  if (t < -49.7f) return -100;
  return CInt(Int(2.0 * t + 0.49));
}

void Dr_IndoorTempFreq() {
  RunTables& rt = runTables();
  FrequencyProgress progress;
  try {
    IndoorTempFreq(rt, rt.USERDAY_I, progress);
  } catch (const RuntimeError& e) {
    ReportCalcError(e,
                    e.Description() + "  Pv_DayPart = " + CStr(appState().Pv_DayPart) + "\n" + "FTempI = " +
                        CStr(static_cast<Integer>(progress.at)) + "\n" + "nivo= " + CStr(progress.step) + "\n" + "LA = ",
                    vbExclamation, "Dr_IndoorTempFreq_error");
  }
}

}  // namespace qn7
