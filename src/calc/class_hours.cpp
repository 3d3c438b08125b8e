#include "calc/class_hours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/class_range.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_lib_class.h"
#include "model/input/bv_input.h"
#include "model/run/class_curves.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/run/user_day_shares.h"
#include "platform/message_box.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Windows and doors count as this heaviness value, whatever their construction.
constexpr Single kGlassHeaviness = 0.069f;

// Message texts: the envelope is lighter than the lightest column (three lines), it lies between
// the two lightest, the boxes' title; no hours to map; the error box.
constexpr Integer kTooLightText = 1337;
constexpr Integer kLightText = 1341;
constexpr Integer kHeavinessTitle = 1340;
constexpr Integer kNoHoursText = 1350;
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

// What the error box reports of the mapping at the moment of the error.
struct HoursProgress {
  Integer code = -1;
  Integer baseRow = 0;
  Integer row = 0;
  Single factor = 0.0f;
};

// Hours of one day part per class: element 0 the year's, 1..12 each month's (only element 0 when
// the climate brings no month statistics); classes outside first..last (indexes from kClassMin)
// have none.
struct DayPartHours {
  double hours[13][kClassCount];
  int first = 0;
  int last = -1;
};

constexpr int kYear = 0;
constexpr double kYearDays = 365.0;
// A month's row in the month tables.
constexpr int kMonthStride = MonthClassHoursTable::kClasses;
static_assert(MonthShareTable::kClasses == kMonthStride);

double YearTotal(const MonthClassHoursTable& table) {
  double sum = 0.0;
  for (int i = 0; i < kClassCount; ++i) sum += table.cells[static_cast<std::size_t>(i)];
  return sum;
}

// The climate's own month hours of a day part: its block of the month statistics, the whole
// day's block when that one is empty, none when both are.
const MonthClassHoursTable* RealMonthHours(const ClimateTables& climate, int p) {
  const MonthClassHoursTable& own = p == 1 ? climate.Kv_MonthClassHours2 : climate.Kv_MonthClassHours3;
  if (YearTotal(own) > 0.0) return &own;
  if (YearTotal(climate.Kv_MonthClassHours) > 0.0) return &climate.Kv_MonthClassHours;
  return nullptr;
}

// Walks the year's hours of each class along the real hours of the same rank (equal cumulative
// frequency), handing take(i, j, w) each share w of real class j's year that class i takes.
template <class Take>
void WalkByRank(const MonthClassHoursTable& real, const DayPartHours& d, double total, Take&& take) {
  const Integer* r = real.cells.data();
  const double scale = YearTotal(real) / total;
  int j = 0;
  double left = r[0];
  for (int i = d.first; i <= d.last; ++i) {
    double need = d.hours[kYear][i] * scale;
    while (need > 0.0 && j < kClassCount) {
      if (left <= 0.0) {
        if (++j == kClassCount) break;
        left = r[j];
        continue;
      }
      const double taken = need < left ? need : left;
      take(i, j, taken / r[j]);
      need -= taken;
      left -= taken;
    }
  }
}

double YearHoursOf(const DayPartHours& d) {
  double total = 0.0;
  for (int i = d.first; i <= d.last; ++i) total += d.hours[kYear][i];
  return total;
}

// Spreads the year's hours of each class over the months as the real hours of the same rank
// fall: a class of column 1 takes exactly its own month hours; a smoothed column's class those of
// the real hours it stands for. A class the statistics cannot place takes the calendar's shares.
void SplitByMonth(const MonthClassHoursTable* real, DayPartHours& d) {
  const double total = YearHoursOf(d);
  if (total <= 0.0) return;
  for (int m = 1; m <= 12; ++m)
    for (int i = d.first; i <= d.last; ++i) d.hours[m][i] = 0.0;
  if (real) {
    const Integer* r = real->cells.data();  // r[m * kMonthStride + j]: month m of class j
    WalkByRank(*real, d, total, [&](int i, int j, double w) {
      for (int m = 1; m <= 12; ++m) d.hours[m][i] += w * r[m * kMonthStride + j];
    });
  }
  for (int i = d.first; i <= d.last; ++i) {
    const double year = d.hours[kYear][i];
    if (year <= 0.0) continue;
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) months += d.hours[m][i];
    for (int m = 1; m <= 12; ++m)
      d.hours[m][i] = months > 0.0 ? d.hours[m][i] * (year / months)
                                   : year * DaysInMonth(static_cast<Integer>(m)) / kYearDays;
  }
}

// Spreads the year's hours of each class of a smoothed column over the months its smoothed
// temperature lay in the class: inertia moves heat in time, so a class's hours stay in the months
// they occur. A class the statistics have no hours of takes the calendar's shares.
void SplitByTime(const MonthClassHoursTable& timed, DayPartHours& d) {
  const Integer* r = timed.cells.data();  // r[m * kMonthStride + i]: month m of class i
  for (int i = d.first; i <= d.last; ++i) {
    const double year = d.hours[kYear][i];
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) months += r[m * kMonthStride + i];
    for (int m = 1; m <= 12; ++m)
      d.hours[m][i] = year <= 0.0    ? 0.0
                      : months > 0.0 ? year * (r[m * kMonthStride + i] / months)
                                     : year * DaysInMonth(static_cast<Integer>(m)) / kYearDays;
  }
}

// The month hours of the smoothed temperature of column 2..5 in day part p, when the climate
// brings them.
const MonthClassHoursTable* TimedMonthHours(const ClimateTables& climate, int column, int p) {
  if (!climate.Kv_HasSmoothedMonths || column < 2) return nullptr;
  const MonthClassHoursTable& block =
      climate.Kv_SmoothedMonthHours[static_cast<std::size_t>((p - 1) * 4 + column - 2)];
  return YearTotal(block) > 0.0 ? &block : nullptr;
}

// `into` emptied over the classes of d.
void ClearOver(const DayPartHours& d, DayPartHours& into) {
  into.first = d.first;
  into.last = d.last;
  for (auto& row : into.hours)
    for (int i = d.first; i <= d.last; ++i) row[i] = 0.0;
}

// The sun on surface s that the real hours of the same rank bring each class, by month.
void SplitSunByMonth(const MonthClassHoursTable& real, const SolarMonthShareTable& sun, int p, int s,
                     const DayPartHours& d, DayPartHours& into) {
  ClearOver(d, into);
  const double total = YearHoursOf(d);
  if (total <= 0.0) return;
  WalkByRank(real, d, total, [&](int i, int j, double w) {
    const double year = sun.Year(p, s, j + kClassMin);
    if (!(year > 0.0)) return;
    const std::uint16_t* months = sun.Months(p, s, j + kClassMin);
    for (int m = 1; m <= 12; ++m) {
      const double part = w * year * months[m - 1] / SolarMonthShareTable::kUnit;
      into.hours[m][i] += part;
      into.hours[kYear][i] += part;
    }
  });
}

// The day part's real hours of each month (1..12), summed over the classes in their order: the
// same for every surface's sun.
void MonthHoursOf(const MonthClassHoursTable& real, double (&hours)[13]) {
  for (double& h : hours) h = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const Integer* row = &real.cells[static_cast<std::size_t>(m * kMonthStride)];
    double sum = 0.0;
    for (int j = 0; j < kClassCount; ++j) sum += row[j];
    hours[m] = sum;
  }
}

// The sun on surface s that a smoothed class's own hours bring, by month: its hours of each month
// (d, as SplitByTime placed them) at that month's mean sun per hour of the day part (the day
// part's real hours of the month: `hours`). The classes' sun then adds up to each month's sun of
// the climate, whatever the smoothing did to the classes.
void SplitSunByOwnMonths(const double (&hours)[13], const SolarMonthShareTable& sun, int p, int s,
                         const DayPartHours& d, DayPartHours& into) {
  ClearOver(d, into);
  // Each month's sums run over the classes in their order.
  double radiation[13] = {};
  for (int j = 0; j < kClassCount; ++j) {
    const double year = sun.Year(p, s, j + kClassMin);
    if (!(year > 0.0)) continue;
    const std::uint16_t* months = sun.Months(p, s, j + kClassMin);
    for (int m = 1; m <= 12; ++m) radiation[m] += year * months[m - 1] / SolarMonthShareTable::kUnit;
  }
  double perHour[13] = {};
  for (int m = 1; m <= 12; ++m) perHour[m] = hours[m] > 0.0 ? radiation[m] / hours[m] : 0.0;
  for (int i = d.first; i <= d.last; ++i)
    for (int m = 1; m <= 12; ++m) {
      const double part = d.hours[m][i] * perHour[m];
      into.hours[m][i] = part;
      into.hours[kYear][i] += part;
    }
}

// Compresses (f < 1) or stretches the class axis of each month around that month's mean class,
// splitting a source class's hours between the two target classes on either side of its place,
// so that every month keeps its hours and its degree-hours. Inertia moves heat by hours and days,
// not between months, so the months' means stay where they are. Beyond the class range the hours
// stay in the end class.
// What goes with the hours (`carried[k]`, per month and class, k < carriedCount) goes where they
// go (into carriedTo[k]).
void CompressAroundMeans(const DayPartHours& from, double f, bool months, DayPartHours& to,
                         const DayPartHours* carried = nullptr, DayPartHours* carriedTo = nullptr,
                         int carriedCount = 0) {
  // Compressed, the classes stay inside the source's; stretched, anywhere in the range.
  to.first = f <= 1.0 ? from.first : 0;
  to.last = f <= 1.0 ? from.last : kClassCount - 1;
  for (auto& row : to.hours)
    for (int i = to.first; i <= to.last; ++i) row[i] = 0.0;
  for (int k = 0; k < carriedCount; ++k) {
    carriedTo[k].first = to.first;
    carriedTo[k].last = to.last;
    for (auto& row : carriedTo[k].hours)
      for (int i = to.first; i <= to.last; ++i) row[i] = 0.0;
  }
  for (int m = months ? 1 : kYear; m <= (months ? 12 : kYear); ++m) {
    const double* h = from.hours[m];
    double n = 0.0;
    double moment = 0.0;
    for (int i = from.first; i <= from.last; ++i) {
      n += h[i];
      moment += h[i] * (i + kClassMin);
    }
    if (n <= 0.0) continue;
    const double mean = moment / n;
    double* out = to.hours[m];
    for (int i = from.first; i <= from.last; ++i) {
      if (h[i] <= 0.0) continue;
      const DrawnClass drawn = ClassDrawnTowardsMean(i + kClassMin, mean, f);
      const double upper = drawn.upper;
      const int e = drawn.below - kClassMin;
      out[e] += h[i] * (1.0 - upper);
      if (upper > 0.0) out[e + 1] += h[i] * upper;
      for (int k = 0; k < carriedCount; ++k) {
        const double v = carried[k].hours[m][i];
        double* into = carriedTo[k].hours[m];
        into[e] += v * (1.0 - upper);
        if (upper > 0.0) into[e + 1] += v * upper;
      }
    }
  }
  if (!months) return;
  for (int k = -1; k < carriedCount; ++k) {
    DayPartHours& d = k < 0 ? to : carriedTo[k];
    for (int i = to.first; i <= to.last; ++i) {
      double year = 0.0;
      for (int m = 1; m <= 12; ++m) year += d.hours[m][i];
      d.hours[kYear][i] = year;
    }
  }
}

// How much row r narrows the day part's temperature span against the base row: 1 when the base
// row has no span (one temperature: nothing to compress), never below 0.
double SpanRatio(const TemperatureRows& rows, int b, int r, int p) {
  const double base = static_cast<double>(rows.at(b, p - 1)) - rows.at(b, p + 1);
  if (!(base > 0.0)) return 1.0;
  const double ratio = (static_cast<double>(rows.at(r, p - 1)) - rows.at(r, p + 1)) / base;
  return ratio > 0.0 ? ratio : 0.0;
}

// The sun each effective class's hours bring, by month and surface: the real hours of the same
// rank's sun, moved with the hours wherever the mapping moves them (into `mapped`, interpolated
// by f, when `interpolate`; the sun of all surfaces moves in the one mapping).
// A smoothed column's class (timed: its hours placed in the months they occur) takes the sun of
// those months; column 1's classes are the air's and take their own sun as the climate gives it.
void CarrySunAlong(RunTables& rt, const ClimateTables& climate, int p, double f, bool timed,
                   const DayPartHours& source, bool interpolate, DayPartHours& mapped) {
  constexpr int kSurfaces = EffectiveSunTable::kSurfaces;
  const MonthClassHoursTable& real = p == 1 ? climate.Kv_MonthClassHours2 : climate.Kv_MonthClassHours3;
  static thread_local DayPartHours sunSource[kSurfaces];
  static thread_local DayPartHours sunMapped[kSurfaces];
  double monthHours[13];
  if (timed) MonthHoursOf(real, monthHours);
  for (int s = 0; s < kSurfaces; ++s) {
    if (timed)
      SplitSunByOwnMonths(monthHours, climate.Kv_SolarMonthShare, p, s, source, sunSource[s]);
    else
      SplitSunByMonth(real, climate.Kv_SolarMonthShare, p, s, source, sunSource[s]);
  }
  if (interpolate) CompressAroundMeans(source, f, true, mapped, sunSource, sunMapped, kSurfaces);
  for (int s = 0; s < kSurfaces; ++s) {
    const DayPartHours& sun = interpolate ? sunMapped[s] : sunSource[s];
    const int first = sun.first < 0 ? 0 : sun.first;
    const int last = sun.last >= kClassCount ? kClassCount - 1 : sun.last;
    for (int m = 0; m <= 12; ++m) {
      float* row = &rt.Kv_EffectiveSun.at(p, s, m, kClassMin);
      for (int i = 0; i < kClassCount; ++i) row[i] = 0.0f;
      for (int i = first; i <= last; ++i) row[i] = static_cast<float>(sun.hours[m][i]);
    }
  }
}

// The mapping EffectiveDistribution makes of column col's hours onto row `row`: where its months
// come from and each day part's factor.
ClassMapping MappingOf(const ClimateTables& climate, const InertiaColumn& col, int row) {
  ClassMapping mapping;
  mapping.column = col.column;
  mapping.ownMonths = climate.Kv_HasTempStatistics == 1;
  for (int p = 1; p <= 2; ++p) {
    if (col.interpolate) mapping.factor[p - 1] = SpanRatio(climate.Kv_TempRows, col.baseRow, row, p);
    const MonthClassHoursTable& own = p == 1 ? climate.Kv_MonthClassHours2 : climate.Kv_MonthClassHours3;
    if (col.column == 1 ? RealMonthHours(climate, p) != &own : TimedMonthHours(climate, col.column, p) == nullptr)
      mapping.ownMonths = false;
  }
  return mapping;
}

// The effective hours of each day part from column k, on the temperature axis of row r when the
// envelope lies between two columns, and (with month statistics) the share of each effective
// class's hours in each month, taken from the hours it came from.
// Returns false when it showed a box on the way.
bool EffectiveDistribution(RunTables& rt, ClimateTables& climate, const InertiaColumn& col, HoursProgress& progress) {
  const bool months = climate.Kv_HasTempStatistics == 1;
  // The sun's months come by day part: the day parts' own month hours must carry them.
  const bool sun = months && climate.Kv_HasSolarMonths && YearTotal(climate.Kv_MonthClassHours2) > 0.0 &&
                   YearTotal(climate.Kv_MonthClassHours3) > 0.0;
  rt.Kv_EffectiveSun.valid = false;
  bool quiet = true;
  DayPartHours source;
  DayPartHours mapped;
  for (int p = 1; p <= 2; ++p) {
    progress.code = static_cast<Integer>(p);
    double total = 0.0;
    source.first = kClassCount;
    source.last = -1;
    for (int i = 0; i < kClassCount; ++i) {
      const double h = rt.Kv_ClimateHours.at(p, col.column, i + kClassMin);
      source.hours[kYear][i] = h;
      total += h;
      if (h > 0.0) {
        if (source.first == kClassCount) source.first = i;
        source.last = i;
      }
    }
    const MonthClassHoursTable* timed = months ? TimedMonthHours(climate, col.column, p) : nullptr;
    if (timed)
      SplitByTime(*timed, source);
    else if (months)
      SplitByMonth(RealMonthHours(climate, p), source);
    const DayPartHours* effective = &source;
    double f = 1.0;
    if (col.interpolate) {
      if (total == 0.0) {
        WarnDayPart(kNoHoursText, p);
        quiet = false;
      }
      f = SpanRatio(climate.Kv_TempRows, col.baseRow, progress.row, p);
      progress.factor = static_cast<Single>(f);
      // With the sun the mapping of the hours carries it along.
      if (!sun) CompressAroundMeans(source, f, months, mapped);
      effective = &mapped;
    }
    if (sun) CarrySunAlong(rt, climate, p, f, timed != nullptr, source, col.interpolate, mapped);
    Single* share = &climate.Kv_MonthShare.cells[MonthShareTable::Index(p, 0, kClassMin)];
    for (int i = 0; i < kClassCount; ++i) {
      const bool inside = i >= effective->first && i <= effective->last;
      const double year = inside ? effective->hours[kYear][i] : 0.0;
      rt.Kv_EffectiveHours.at(p, i + kClassMin) = static_cast<Single>(year);
      if (!months) continue;
      if (year > 0.0)
        for (int m = 1; m <= 12; ++m) share[m * kMonthStride + i] = static_cast<Single>(effective->hours[m][i] / year);
      else
        for (int m = 1; m <= 12; ++m) share[m * kMonthStride + i] = 0.0f;
    }
  }
  rt.Kv_EffectiveSun.valid = sun;
  progress.code = -1;
  return quiet;
}

// The effective distribution for an envelope of heaviness x: mapped by the run's first user day,
// taken as it left it by the others (the climate and the envelope stay as they are while a run
// is under way), unless the mapping showed a box, which a later user day shows again.
void SharedEffectiveDistribution(RunTables& rt, ClimateTables& climate, Single x, const InertiaColumn& col,
                                 HoursProgress& progress) {
  UserDayShares* shares = rt.Ps_RunActive ? &userDayShares() : nullptr;
  const bool months = climate.Kv_HasTempStatistics == 1;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
  if (shares != nullptr && shares->effectiveHoursValid && shares->effectiveHeavinessBits == bits &&
      shares->effectiveMonths == months) {
    progress.factor = shares->effectiveFactor;
    for (int p = 1; p <= 2; ++p) {
      std::copy_n(shares->effectiveHours[p - 1], kClassCount, &rt.Kv_EffectiveHours.cells[p][0]);
      if (!months) continue;
      Single* share = &climate.Kv_MonthShare.cells[MonthShareTable::Index(p, 0, kClassMin)];
      for (int m = 1; m <= 12; ++m) std::copy_n(shares->effectiveMonthShare[p - 1][m - 1], kClassCount, share + m * kMonthStride);
    }
    return;
  }
  const bool quiet = EffectiveDistribution(rt, climate, col, progress);
  if (shares == nullptr || !quiet) return;
  for (int p = 1; p <= 2; ++p) {
    std::copy_n(&rt.Kv_EffectiveHours.cells[p][0], kClassCount, shares->effectiveHours[p - 1]);
    if (!months) continue;
    const Single* share = &climate.Kv_MonthShare.cells[MonthShareTable::Index(p, 0, kClassMin)];
    for (int m = 1; m <= 12; ++m) std::copy_n(share + m * kMonthStride, kClassCount, shares->effectiveMonthShare[p - 1][m - 1]);
  }
  shares->effectiveFactor = progress.factor;
  shares->effectiveHeavinessBits = bits;
  shares->effectiveMonths = months;
  shares->effectiveHoursValid = true;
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
  ClimateTables& climate = climateTables();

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
  // The lightest and the heaviest envelopes take their column as it stands; the average year,
  // the correction and the class range still follow, so no table is left from an earlier run.
  progress.row = col.interpolate ? static_cast<Integer>(col.baseRow +
                                                        CInt(static_cast<double>(
                                                            9.0f * (1.0f - (x - col.lo) / (col.hi - col.lo)))))
                                 : progress.baseRow;
  rt.Kv_HeavinessRow = progress.row;
  rt.Kv_ClassMapping = MappingOf(climate, col, progress.row);
  SharedEffectiveDistribution(rt, climate, x, col, progress);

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
        // A class's months go with its hours.
        if (climate.Kv_HasTempStatistics == 1)
          for (int m = 1; m <= 12; ++m)
            ShiftClasses(
                s, [&](int c) { return climate.Kv_MonthShare.at(p, m, c); },
                [&](int c, Single v) { climate.Kv_MonthShare.at(p, m, c) = v; });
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

double CarriedSunShare(int dayPart, int c) {
  const RunTables& rt = runTables();
  double mapped = rt.Kv_EffectiveHours.at(dayPart, c);
  if (Bv().bv_Korr_officiell == 1) {
    const double f = rt.Kv_AverageYearFactor.at(dayPart - 1, c);
    mapped = f > 0.0 ? mapped / f : 0.0;
  }
  return mapped > 0.0 ? static_cast<double>(rt.Kv_UserDayHours.at(dayPart, c)) / mapped : 0.0;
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
