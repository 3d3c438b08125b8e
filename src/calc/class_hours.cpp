#include "calc/class_hours.h"

#include <string>

#include "calc/class_range.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_lib_class.h"
#include "model/input/bv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Windows and doors count as this heaviness value, whatever their construction.
constexpr Single kGlassHeaviness = 0.069f;

// Message texts: the envelope is lighter than the lightest column (three lines), it lies between
// the two lightest, the boxes' title; no extremes or no hours to map; the error box.
constexpr Integer kTooLightText = 1337;
constexpr Integer kLightText = 1341;
constexpr Integer kHeavinessTitle = 1340;
constexpr Integer kNoPositiveRangeText = 1348;
constexpr Integer kNoNegativeRangeText = 1350;
constexpr Integer kHoursErrorTitle = 1349;
constexpr Integer kHoursErrorFactorText = 1354;

std::string HoursText(Integer n) { return popt().Language().Strings(n); }

// The climate column 1..5 of the envelope's inertia and the temperature row 0..40 the column
// belongs to; between the bounds lo and hi the row is interpolated towards the next column's.
struct InertiaColumn {
  int column = 1;
  int baseRow = 0;
  Single lo = 0.0f;
  Single hi = 0.0f;
  bool interpolate = false;
};

// Compared in Single: a wall typed with exactly a bound's value falls on the bound's side.
InertiaColumn InertiaColumnOf(Single x) {
  if (x > 0.2f) return {1, 0, 0.0f, 0.0f, false};
  if (x > 0.069f) return {1, 0, 0.069f, 0.2f, true};
  if (x > 0.024f) return {2, 10, 0.024f, 0.069f, true};
  if (x > 0.0083f) return {3, 20, 0.0083f, 0.024f, true};
  if (x > 0.0029f) return {4, 30, 0.0029f, 0.0083f, true};
  return {5, 40, 0.0f, 0.0f, false};
}

void ShowHeavinessMessage(Single x) {
  const std::string lf = "\n";
  if (x > 0.2f) {
    MsgBox(HoursText(kTooLightText) + Format(x, "##.###") + ") " + lf + HoursText(kTooLightText + 1) + lf +
               HoursText(kTooLightText + 2) + Format(0.2, "##.###"),
           vbOKOnly + vbQuestion, HoursText(kHeavinessTitle));
  } else if (x > 0.069f) {
    MsgBox(HoursText(kLightText) + Format(x, "##.###") + ")" + lf + HoursText(kLightText + 1) + lf +
               HoursText(kLightText + 2),
           vbOKOnly + vbInformation, HoursText(kHeavinessTitle));
  }
}

void WarnDayPart(Integer text, int dayPart) {
  MsgBox(HoursText(text) + CStr(static_cast<Integer>(dayPart)), vbOKOnly + vbExclamation, HoursText(kHoursErrorTitle));
}

// First class of a loop over a row's temperature range: twice the temperature, floored; error 6
// beyond the Integer range.
int FirstLoopClass(Single temperature) {
  const double c = Int(2.0 * static_cast<double>(temperature));
  if (c < -32768.0 || c > 32767.0) Raise(Err::Overflow);
  return static_cast<int>(c);
}

// A mapped class index; error 9 outside the class range, as the table would give.
int MappedClass(double t) {
  if (t < kClassMin || t > kClassMax) Raise(Err::SubscriptOutOfRange);
  return static_cast<int>(t);
}

// What the error box reports of the mapping at the moment of the error.
struct HoursProgress {
  Integer code = -1;
  Integer baseRow = 0;
  Integer row = 0;
  Single factor = 0.0f;
};

// Moves the hours of column k onto the temperature axis of row r: the extremes of the base row
// go to the extremes of row r, compressing or stretching around 0 degC, and the day part keeps
// the total hours of column k.
void MapColumnToRow(RunTables& rt, const TemperatureRows& rows, const InertiaColumn& col, HoursProgress& progress) {
  const int k = col.column;
  const int b = col.baseRow;
  const int r = progress.row;
  Single& f = progress.factor;
  Single g = 0.0f;
  for (int p = 1; p <= 2; ++p) {
    progress.code = static_cast<Integer>(p);
    Single s = 0.0f;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      s += static_cast<Single>(rt.Kv_ClimateHours.at(p, k, c));
      rt.Kv_EffectiveHours.at(p, c) = 0.0f;
    }

    const Single highest = rows.at(b, p - 1);
    if (highest == 0.0f) WarnDayPart(kNoPositiveRangeText, p);
    else f = rows.at(r, p - 1) / highest;
    // Several classes may meet in one target class; the one nearest 0 degC, written last, stays.
    for (int c = FirstLoopClass(highest); c >= 0; --c)
      rt.Kv_EffectiveHours.at(p, MappedClass(Fix(static_cast<double>(f * static_cast<Single>(c)) + 0.5))) =
          static_cast<Single>(rt.Kv_ClimateHours.at(p, k, c));

    const Single lowest = rows.at(b, p + 1);
    if (lowest == 0.0f) WarnDayPart(kNoNegativeRangeText, p);
    else f = rows.at(r, p + 1) / lowest;
    for (int c = FirstLoopClass(lowest); c <= -1; ++c)
      rt.Kv_EffectiveHours.at(p, MappedClass(Fix(static_cast<double>(f * static_cast<Single>(c)) - 0.5))) =
          static_cast<Single>(rt.Kv_ClimateHours.at(p, k, c));

    Single n = 0.0f;
    for (int c = kClassMin; c <= kClassMax; ++c) n += rt.Kv_EffectiveHours.at(p, c);
    if (n != 0.0f) g = s / n;
    else WarnDayPart(kNoNegativeRangeText, p);
    for (int c = kClassMin; c <= kClassMax; ++c) rt.Kv_EffectiveHours.at(p, c) *= g;
  }
  progress.code = -1;
}

// New value of class c = old value of class c - s; hours shifted past an end are dropped.
template <class Read, class Write>
void ShiftClasses(int s, Read read, Write write) {
  using T = decltype(read(0));
  T old[kClassCount];
  for (int c = kClassMin; c <= kClassMax; ++c) old[c - kClassMin] = read(c);
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const int from = c - s;
    write(c, from < kClassMin || from > kClassMax ? T{} : old[from - kClassMin]);
  }
}

void EffectiveHoursSteps(HoursProgress& progress) {
  RunTables& rt = runTables();
  const ClimateTables& climate = climateTables();

  // Both hour tables keep the day part fastest, then the column, then the class.
  static_assert(sizeof(rt.Kv_ClimateHours.cells) == sizeof(climate.Kv_TempHours.cells));
  for (int i = 0; i < kClassCount; ++i) {
    for (int p = 1; p <= 2; ++p) rt.Kv_EffectiveHours.cells[p][i] = 0.0f;
    for (int m = 1; m <= 12; ++m)
      for (int p = 1; p <= 2; ++p)
        rt.Kv_ClimateHours.cells[i][m][p] =
            climate.Kv_TempHours.cells[static_cast<std::size_t>(p + ClimateHoursByClass::kParts *
                                                                        (m + ClimateHoursByClass::kColumns * i))];
  }

  const Single x = MeanEnvelopeHeaviness();
  const InertiaColumn col = InertiaColumnOf(x);
  ShowHeavinessMessage(x);
  progress.baseRow = static_cast<Integer>(col.baseRow);
  if (col.interpolate) {
    progress.row = static_cast<Integer>(
        col.baseRow + CInt(static_cast<double>(9.0f * (1.0f - (x - col.lo) / (col.hi - col.lo)))));
    rt.Kv_HeavinessRow = progress.row;
    MapColumnToRow(rt, climate.Kv_TempRows, col, progress);
  } else {
    // The lightest and the heaviest envelopes take their column as it stands; the average year,
    // the correction and the class range still follow, so no table is left from an earlier run.
    progress.row = progress.baseRow;
    rt.Kv_HeavinessRow = progress.row;
    for (int p = 1; p <= 2; ++p)
      for (int c = kClassMin; c <= kClassMax; ++c)
        rt.Kv_EffectiveHours.at(p, c) = static_cast<Single>(rt.Kv_ClimateHours.at(p, col.column, c));
  }

  if (Bv().bv_Korr_officiell == 1) {
    popt().Climate().CreateTempFactor_AverageYear();
    for (int p = 1; p <= 2; ++p) {
      progress.code = static_cast<Integer>(p);
      for (int c = kClassMin; c <= kClassMax; ++c) {
        rt.Kv_EffectiveHours.at(p, c) *= rt.Kv_AverageYearFactor.at(p - 1, c);
        Integer& h = rt.Kv_ClimateHours.at(p, 1, c);
        h = CInt(static_cast<double>(static_cast<Single>(h) * rt.Kv_AverageYearFactor.at(p + 1, c)));
      }
    }
    progress.code = -1;
  }

  const int u = rt.USERDAY_I;
  if (Bv().Bv_SpecialInairI.at(u, 4) == 1) {
    const double shift = Int(2.0f * Bv().Bv_SpecialInairV.at(u, 12));
    // Beyond the whole range every class would come from outside it.
    const int s = shift > kClassCount ? kClassCount : shift < -kClassCount ? -kClassCount : static_cast<int>(shift);
    if (s != 0)
      for (int p = 1; p <= 2; ++p) {
        progress.code = static_cast<Integer>(p);
        ShiftClasses(
            s, [&](int c) { return rt.Kv_EffectiveHours.at(p, c); },
            [&](int c, Single v) { rt.Kv_EffectiveHours.at(p, c) = v; });
        ShiftClasses(
            s, [&](int c) { return rt.Kv_ClimateHours.at(p, 1, c); },
            [&](int c, Integer v) { rt.Kv_ClimateHours.at(p, 1, c) = v; });
      }
    progress.code = -1;
  }
}

}  // namespace

Single MeanEnvelopeHeaviness() {
  const BvInput& bv = Bv();
  Single weighted = 0.0f;
  Single gross = 0.0f;
  Single glass = 0.0f;
  Single doors = 0.0f;
  for (int d = 0; d <= 3; ++d) {
    const Single opaque = bv.Bv_Wall.at(d, 0) - bv.Bv_Window.at(d, 0) - bv.Bv_PortArea.at(d);
    weighted += bv.Bv_Wall.at(d, 1) * opaque;
    gross += bv.Bv_Wall.at(d, 0);
    glass += bv.Bv_Window.at(d, 0);
    doors += bv.Bv_PortArea.at(d);
  }
  weighted += bv.Bv_Roof.at(1) * (bv.Bv_Roof.at(0) - bv.Bv_Roof.at(3));
  weighted += kGlassHeaviness * (glass + bv.Bv_Roof.at(3)) + kGlassHeaviness * doors;
  gross += bv.Bv_Roof.at(0);
  return static_cast<Single>(Divide(weighted, gross));
}

void PrepareClassHours() {
  HoursProgress progress;
  try {
    EffectiveHoursSteps(progress);
  } catch (const RuntimeError& e) {
    RunTables& rt = runTables();
    if (rt.Ps_ErrorShown == 0) {
      MsgBox(e.Description() + " in loop Pv_DayPart " + CStr(progress.code) + " q0=" + CStr(progress.baseRow) +
                 " q1=" + CStr(progress.row) + HoursText(kHoursErrorFactorText) + CStr(progress.factor),
             vbOKOnly + vbExclamation, HoursText(kHoursErrorTitle));
      rt.Ps_ErrorShown = -1;
    }
    return;
  }
  DeriveClassRange();
}

}  // namespace qn7
