/*
 * Converts the period dialog's typed percentages or day counts into the monthly shares, days and
 * ratios of MonthDistrubInput. On opening, the switches are saved and a working copy is taken; a
 * date period can then be written into a row of day counts. On closing, the grid is either stored
 * or cleared, or the saved switches are put back. StoreMonthPeriods checks no ranges itself, so
 * MonthPeriodsRefusal has to be asked first.
 */
#include "model/loads/month_operating_periods.h"

#include <algorithm>
#include <cmath>

#include "settings/formatting.h"

namespace qn7 {

namespace {

constexpr Integer kPeriodCalendarDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Copy choices of rows 0..6 when the periods are reset: persons, machines, hot water and
// external users follow lighting.
constexpr Integer kPeriodDefaultCopyChoice[7] = {0, 0, 2, 2, 0, 2, 2};
// These are indexes, one lower than the kind numbers 1 and 2 kept in control switch 2.
constexpr Integer kPeriodTypedPercent = 0;  // first index of MonthDistrub_FactorsInd per kind
constexpr Integer kPeriodTypedDays = 1;

// A box's number cut to its whole part and limited; anything not finite reads as the lowest.
Integer PeriodWhole(double v, Integer lo, Integer hi) {
  // Tested first because NaN passes both comparisons below and would reach the cast. With limits
  // 1..12, 12.9 gives 12, 40 gives 12 and 0.5 gives 1.
  if (!std::isfinite(v)) return lo;
  const double t = std::trunc(v);
  if (t < lo) return lo;
  if (t > hi) return hi;
  return static_cast<Integer>(t);
}

}  // namespace

Integer MonthPeriodDays(Integer month) { return month >= 0 && month <= 12 ? kPeriodCalendarDays[month] : 0; }

FieldRange MonthPeriodRange(Integer kind, Integer month) {
  if (kind == kMonthPeriodPercent) return RangeOf(RangedField::MonthPeriodShare);
  FieldRange days = RangeOf(RangedField::MonthPeriodDays);
  // The upper limit follows the month, so April allows 30 days; a month outside 0..12 allows only
  // 0.
  days.max = MonthPeriodDays(month);
  return days;
}

std::string MonthPeriodsRefusal(const MonthPeriodGrid& grid) {
  // Goes row by row and stops at the first bad value; the message names the month but not the row.
  for (Integer r = 0; r < kMonthPeriodRows; ++r)
    for (Integer m = 1; m <= 12; ++m) {
      const double v = grid.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)];
      const FieldRange range = MonthPeriodRange(grid.kind, m);
      if (std::isfinite(v) && v >= range.min && v <= range.max) continue;
      // Written back as the check reads it, so that the message gives the value and the range.
      return CheckRangeText(range, std::isfinite(v) ? RangeBoundText(v) : std::string("?"), MonthName(m)).message;
    }
  return {};
}

// Both kinds end in the same share and days: for April, 50 percent and 15 days each give 0.5 and
// 15. Index 0 of a row gathers the year's sum, 12 and 365 for full operation.
void StoreMonthPeriods(MonthDistrubInput& d, const MonthPeriodGrid& grid) {
  d.MonthDistrub_Control.at(1) = 1;
  const bool percent = grid.kind == kMonthPeriodPercent;
  d.MonthDistrub_Control.at(2) = percent ? kMonthPeriodPercent : kMonthPeriodDays;
  for (Integer r = 0; r < kMonthPeriodRows; ++r) {
    d.MonthDistrub_Factors.at(r, 0) = 0.0f;
    d.DaysOnMonth.at(r, 0) = 0.0f;
    // The ratios are written for the percent kind only; storing days leaves the earlier ones in
    // place.
    if (percent) d.MonthPart_Factors.at(r, 0) = 0.0f;
    for (Integer m = 1; m <= 12; ++m) {
      const Single v = grid.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)];
      const Single days = static_cast<Single>(kPeriodCalendarDays[m]);
      d.MonthDistrub_FactorsInd(percent ? kPeriodTypedPercent : kPeriodTypedDays, r, m) = v;
      const Single share = percent ? v / 100.0f : v / days;
      d.MonthDistrub_Factors.at(r, m) = share;
      d.MonthDistrub_Factors.at(r, 0) += share;
      d.DaysOnMonth.at(r, m) = days * share;
      d.DaysOnMonth.at(r, 0) += days * share;
      // Row 0 is already stored when the other rows read it.
      if (percent && r > 0) {
        // The row's share is raised by the part of the month the whole building is off, up to 1:
        // with the building at 0.8 and the row at 0.5 the ratio is 0.7.
        const Single ratio = std::min(1.0f, 1.0f - d.MonthDistrub_Factors.at(0, m) + share);
        d.MonthPart_Factors.at(r, m) = ratio;
        d.MonthPart_Factors.at(r, 0) += ratio;
      }
    }
    // Turns the sum of the ratios into their mean over the twelve months.
    if (percent && r > 0) d.MonthPart_Factors.at(r, 0) /= 12.0f;
    // The copy choice is only recorded; the figures above come from the row's own grid values.
    d.MonthDistrub_Control.at(3 + r) = grid.copyChoice[static_cast<std::size_t>(r)];
  }
}

void ClearMonthPeriods(MonthDistrubInput& d, const std::array<Integer, kMonthPeriodRows>& copyChoice) {
  d.MonthDistrub_Control.at(1) = 0;
  d.MonthDistrub_Control.at(2) = kMonthPeriodPercent;
  for (Integer r = 0; r < kMonthPeriodRows; ++r) {
    d.DaysOnMonth.at(r, 0) = 365.0f;
    // Twelve months with a share of 1 each, the same sum StoreMonthPeriods reaches for full
    // operation.
    d.MonthDistrub_Factors.at(r, 0) = 12.0f;
    for (Integer m = 1; m <= 12; ++m) {
      d.MonthDistrub_FactorsInd(kPeriodTypedPercent, r, m) = 100.0f;
      d.MonthDistrub_Factors.at(r, m) = 1.0f;
    }
    d.MonthDistrub_Control.at(3 + r) = copyChoice[static_cast<std::size_t>(r)];
  }
  // Must follow the loop above, which writes the given choices for all nine rows; this replaces
  // those of rows 0..6.
  for (Integer r = 0; r < 7; ++r) d.MonthDistrub_Control.at(3 + r) = kPeriodDefaultCopyChoice[r];
}

MonthPeriodWork OpenMonthPeriods(MonthDistrubInput& d) {
  MonthPeriodWork w;
  for (Integer k = 0; k <= 1; ++k)
    for (Integer g = 0; g <= 10; ++g)
      for (Integer m = 1; m <= 12; ++m)
        w.values[static_cast<std::size_t>(k)][static_cast<std::size_t>(g)][static_cast<std::size_t>(m)] =
            d.MonthDistrub_FactorsInd(k, g, m);
  const Integer kind = d.MonthDistrub_Control.at(2);
  if (kind != kMonthPeriodPercent && kind != kMonthPeriodDays) {
    // Only the working copy gets the 100 percent, in all eleven groups; the typed values in d and
    // the day counts stay as read.
    for (auto& group : w.values[kPeriodTypedPercent])
      for (std::size_t m = 1; m <= 12; ++m) group[m] = 100.0f;
    for (Integer r = 0; r < 7; ++r) d.MonthDistrub_Control.at(3 + r) = kPeriodDefaultCopyChoice[r];
    d.MonthDistrub_Control.at(2) = kMonthPeriodPercent;
  }
  w.kind = d.MonthDistrub_Control.at(2);
  return w;
}

// The range covers what OpenMonthPeriods may write, switches 2 and 3..9. Switch 11, the copy
// choice of row 8, lies outside it.
MonthPeriodFlags SaveMonthPeriodFlags(const MonthDistrubInput& d) {
  MonthPeriodFlags saved{};
  for (Integer i = 0; i <= 10; ++i) saved[static_cast<std::size_t>(i)] = d.MonthDistrub_Control.at(i);
  return saved;
}

void RestoreMonthPeriodFlags(MonthDistrubInput& d, const MonthPeriodFlags& saved) {
  for (Integer i = 0; i <= 10; ++i) d.MonthDistrub_Control.at(i) = saved[static_cast<std::size_t>(i)];
}

std::optional<MonthPeriodDates> ReadMonthPeriodDates(double startDay, double startMonth, double stopDay,
                                                     double stopMonth) {
  MonthPeriodDates p;
  p.startMonth = PeriodWhole(startMonth, 1, 12);
  // Needs the start month already limited, and the day limits below need both months: 31 April
  // becomes 30 April.
  p.stopMonth = std::max(PeriodWhole(stopMonth, 1, 12), p.startMonth);
  p.startDay = PeriodWhole(startDay, 1, kPeriodCalendarDays[p.startMonth]);
  p.stopDay = PeriodWhole(stopDay, 1, kPeriodCalendarDays[p.stopMonth]);
  // The stop month is never before the start month here, so days need comparing only within one
  // month.
  if (p.stopMonth == p.startMonth && p.stopDay < p.startDay) return std::nullopt;
  return p;
}

// Expects dates in order, as ReadMonthPeriodDates returns them.
void WriteMonthPeriod(Integer PeriodMode, const MonthPeriodDates& dates, std::array<Single, 13>& monthDays) {
  if (PeriodMode != 1 && PeriodMode != 2) return;
  const Integer a = dates.startMonth;
  const Integer b = dates.stopMonth;
  auto days = [](Integer m) { return static_cast<Single>(kPeriodCalendarDays[m]); };
  auto at = [&monthDays](Integer m) -> Single& { return monthDays[static_cast<std::size_t>(m)]; };
  // Both the start day and the stop day belong to the period, in one month as over several.
  const Single inStartMonth =
      a == b ? static_cast<Single>(dates.stopDay - dates.startDay + 1) : days(a) - static_cast<Single>(dates.startDay) + 1.0f;
  const Single inStopMonth = static_cast<Single>(dates.stopDay);
  if (PeriodMode == 1) {
    // A break from 10 April to 5 June leaves 30 - 21 = 9 days in April, 0 in May and 25 in June.
    // The end months are reckoned from the full calendar month, not from the value already there.
    at(a) = days(a) - inStartMonth;
    if (a != b) at(b) = days(b) - inStopMonth;
    for (Integer m = a + 1; m < b; ++m) at(m) = 0.0f;
    return;
  }
  // Everything is cleared before the period is filled in: 10 April to 5 June gives 21, 31 and 5
  // days and 0 elsewhere.
  for (Integer m = 1; m <= 12; ++m) at(m) = 0.0f;
  at(a) = inStartMonth;
  if (a != b) at(b) = inStopMonth;
  for (Integer m = a + 1; m < b; ++m) at(m) = days(m);
}

}  // namespace qn7
