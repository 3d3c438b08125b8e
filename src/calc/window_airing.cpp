#include "calc/window_airing.h"

#include <algorithm>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Indoor-temperature hours per half-degree level -102..100, and running sums of hours per
// outdoor class -100..100. Long, as whole hours.
constexpr int kLevelMin = -102;
constexpr int kLevelCount = kClassMax - kLevelMin + 1;

struct AiringWork {
  Long dayHist[kLevelCount] = {};
  Long nightHist[kLevelCount] = {};
  Long daySum[kClassCount] = {};
  Long nightSum[kClassCount] = {};
};

Long& Level(Long* hist, int b) { return hist[b - kLevelMin]; }
Long& OfClass(Long* sums, int c) { return sums[c - kClassMin]; }

// Opening degree: `high` above tHigh, `low` up to tLow, between them a line that always spans
// 5 K above tLow whatever tHigh is.
double OpeningDegree(double t, double tHigh, double tLow, double high, double low) {
  if (t > tHigh) return high;
  if (t > tLow) return (t - tLow) / 5.0 * (high - low) + low;
  return low;
}

void Air(Single& x, double a, double tOut) { x = static_cast<Single>((1.0 - a) * x + a * tOut); }

// typ 0 and 1 keep the class's lowest allowed temperature; typ 1 also never airs a temperature
// that was above TempLow below it.
void LowerLimit(Single& t, Single before, Single classMin, const FönsteröppningarRecord& w) {
  if (w.typ != 0 && w.typ != 1) return;
  if (t < classMin) t = classMin;
  if (w.typ == 1 && t < w.TempLow && w.TempLow < before) t = w.TempLow;
}

// A temperature that is no number has no level: the conversion fails (error 6) before the table
// is touched.
void AddHours(Long* hist, double twiceTemp, Single hours) {
  const int b = CLng(LimitValue(-100.0, Int(twiceTemp), 100.0));
  Long& cell = Level(hist, b);
  cell = CLng(static_cast<double>(cell) + hours);
}

}  // namespace

bool WindowAiringApplies(Integer userDay) {
  const Integer choice = Bv().Bv_Systemval.at(userDay);
  return choice == 1 || choice > 3;
}

std::function<void()>& windowAiringRegulationHook() {
  static std::function<void()> hook;
  return hook;
}

void WindowAiring() {
  RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const FönsteröppningarRecord& w = Bv().Fönsteröppningar;
  // Öppningsgr(part, level): part 0 day, 1 night; level 0 high, 1 low temperature.
  const double dayHigh = w.Öppningsgr.at(0, 0), nightHigh = w.Öppningsgr.at(1, 0);
  const double dayLow = w.Öppningsgr.at(0, 1), nightLow = w.Öppningsgr.at(1, 1);
  const Integer first = balanceTables().Kv_LowestUsedClass.at(0);
  const Integer last = balanceTables().Kv_HighestUsedClass.at(0);

  static thread_local AiringWork work;
  work = AiringWork{};

  for (int i = first; i <= last; ++i) {
    Single& t1 = rt.Lv_ClassIndoorTemp.at(u, 1, i);
    Single& t2 = rt.Lv_ClassIndoorTemp.at(u, 2, i);
    const double tOut = rt.Kv_DayPartTemp.at(1, i);

    const double aDay = OpeningDegree(t1, w.TempHigh, w.TempLow, dayHigh, dayLow);
    Air(rt.Lv_ClassIndoorTemp.at(u, t1 > t2 ? -1 : 0, i), aDay, tOut);
    const Single t1Old = t1;
    Air(t1, aDay, tOut);
    LowerLimit(t1, t1Old, rt.Lv_InDoorTemp_Min.at(u, i, 1), w);

    const double aNight = OpeningDegree(t2, w.TempHigh, w.TempLow, nightHigh, nightLow);
    Air(rt.Lv_ClassIndoorTemp.at(u, t1Old > t2 ? 0 : -1, i), aNight, tOut);
    const Single t2Old = t2;
    Air(t2, aNight, tOut);
    LowerLimit(t2, t2Old, rt.Lv_InDoorTemp_Min.at(u, i, 2), w);

    // A warmer outdoor class never ends cooler indoors.
    if (i > first) {
      t1 = std::max(t1, rt.Lv_ClassIndoorTemp.at(u, 1, i - 1));
      t2 = std::max(t2, rt.Lv_ClassIndoorTemp.at(u, 2, i - 1));
    }

    const double d = static_cast<double>(t1) - t2;
    const Single h1 = rt.Kv_UserDayHours.at(1, i);
    const Single h2 = rt.Kv_UserDayHours.at(2, i);
    for (int j = 1; j <= 5; ++j) AddHours(work.dayHist, 2.0 * t1 + 2.0 * j * d / 5.0, h1);
    AddHours(work.dayHist, 2.0 * t1, 5.0f * h1);
    const Long dayBefore = i > kClassMin ? OfClass(work.daySum, i - 1) : 0;
    OfClass(work.daySum, i) = CLng(dayBefore + 10.0 * h1);
    for (int j = 1; j <= 7; ++j) AddHours(work.nightHist, 2.0 * t1 + 2.0 * j * d / 7.0, h2);
    AddHours(work.nightHist, 2.0 * t2, 7.0f * h2);
    const Long nightBefore = i > kClassMin ? OfClass(work.nightSum, i - 1) : 0;
    OfClass(work.nightSum, i) = CLng(nightBefore + 14.0 * h2);
  }

  for (int b = -99; b <= 100; ++b) {
    Level(work.dayHist, b) += Level(work.dayHist, b - 1);
    Level(work.nightHist, b) += Level(work.nightHist, b - 1);
  }

  const Single dayMin = Lv().Lv_MinTillatenTemp.at(u, 1);
  const Single nightMin = Lv().Lv_MinTillatenTemp.at(u, 2);
  for (int c = kClassMin; c <= kClassMax; ++c) {
    rt.Lv_LowIndoorTemp.at(u, -1, c) = dayMin;
    rt.Lv_LowIndoorTemp.at(u, -2, c) = nightMin;
  }
  int bDay = -99, bNight = -99;
  for (int c = -99; c <= 100; ++c) {
    while (bDay < 99 && Level(work.dayHist, bDay) < OfClass(work.daySum, c)) ++bDay;
    if (dayMin > bDay / 2.0f) rt.Lv_LowIndoorTemp.at(u, -1, c) = bDay / 2.0f;
    while (bNight < 99 && Level(work.nightHist, bNight) < OfClass(work.nightSum, c)) ++bNight;
    if (nightMin > bNight / 2.0f) rt.Lv_LowIndoorTemp.at(u, -2, c) = bNight / 2.0f;
  }

  if (windowAiringRegulationHook()) windowAiringRegulationHook()();
}

}  // namespace qn7
