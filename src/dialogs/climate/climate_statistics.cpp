/*
 * Turns hours per half-degree temperature class into sums, exceeded temperatures and degree hours.
 * ComputeClassHourSums reduces the table to totals per class, and ComputeExceededTemperatures
 * works from that result alone. The two degree-hour functions read the table directly and scale
 * day and night separately. The functions share no state, so the only required order is sums
 * before exceeded temperatures.
 */
#include "dialogs/climate/climate_statistics.h"

#include <algorithm>

#include "model/run/climate_tables.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

constexpr int kDayPart = 1;
constexpr int kNightPart = 2;
constexpr int kTemperatureColumn = 1;

Integer DayHours(const ClimateHoursByClass& hours, int c) { return hours.at(kDayPart, kTemperatureColumn, c); }
Integer NightHours(const ClimateHoursByClass& hours, int c) { return hours.at(kNightPart, kTemperatureColumn, c); }

}  // namespace

ClassHourSums ComputeClassHourSums(const ClimateHoursByClass& hours) {
  ClassHourSums sums;
  Single mean = 0.0f;
  for (int k = kClassMin; k <= kClassMax; ++k) {
    const Long d = DayHours(hours, k);
    const Long n = NightHours(hours, k);
    // Shifted so that class kClassMin lands at index 0, which At undoes for its callers.
    sums.ClassHours[static_cast<std::size_t>(k - kClassMin)] = d + n;
    mean += static_cast<Single>(d) * static_cast<Single>(k) / 2.0f;
    mean += static_cast<Single>(n) * static_cast<Single>(k) / 2.0f;
    sums.TotalHours += d + n;
  }
  const double total = static_cast<double>(sums.TotalHours);
  // The shares become whole hours: a total of 8760 gives 87.6, 175.2 and 35.04 for 1 %, 2 % and
  // 0.4 % before CLng.
  sums.Hours1Pct = CLng(total / 100.0);
  sums.Hours2Pct = CLng(total / 50.0);
  sums.Hours04Pct = CLng(total / 250.0);
  sums.MeanTemp = sums.TotalHours != 0 ? mean / static_cast<Single>(sums.TotalHours) : 0.0f;
  return sums;
}

ExceededTemperatures ComputeExceededTemperatures(const ClassHourSums& sums) {
  ExceededTemperatures out;
  const double h04 = static_cast<double>(sums.Hours04Pct);
  const double h1 = static_cast<double>(sums.Hours1Pct);
  const double h2 = static_cast<double>(sums.Hours2Pct);

  double count = 0.0;
  // Walks up from the coldest class. If 80 hours lie below class 10 (5.0 to 5.5 degC), the class
  // holds 20 and the threshold is 88, the result is 5.0 + 0.5 * 8 / 20 = 5.2.
  for (int k = kClassMin; k <= kClassMax; ++k) {
    const double previous = count;
    count += static_cast<double>(sums.At(k));
    for (auto [found, threshold] : {std::pair{&out.cold04, h04}, std::pair{&out.cold1, h1}}) {
      if (found->has_value()) continue;
      if (count == threshold)
        *found = (k + 1) / 2.0;
      else if (count > threshold)
        *found = k / 2.0 + 0.5 * (threshold - previous) / (count - previous);
    }
    // Both cold thresholds are at most h2, so they have been settled by the time the count passes
    // it.
    if (count > h2) break;
  }

  // The warm side counts afresh from the top and measures down from the upper edge of a class: the
  // same 80, 20 and 88 in class 10 give 5.5 - 0.2 = 5.3.
  count = 0.0;
  for (int k = kClassMax; k >= kClassMin; --k) {
    const double previous = count;
    count += static_cast<double>(sums.At(k));
    for (auto [found, threshold] :
         {std::pair{&out.warm04, h04}, std::pair{&out.warm1, h1}, std::pair{&out.warm2, h2}}) {
      if (found->has_value()) continue;
      if (count == threshold)
        *found = k / 2.0;
      else if (count > threshold)
        *found = (k + 1) / 2.0 - 0.5 * (threshold - previous) / (count - previous);
    }
    if (count > h2) break;
  }
  return out;
}

std::optional<DayNightDegreeHours> ClimateFileDegreeHours(const ClimateHoursByClass& hours, Single base,
                                                         Single limit, DegreeKind kind) {
  Long sd = 0;
  Long sn = 0;
  for (int k = kClassMin; k <= kClassMax; ++k) {
    sd += DayHours(hours, k);
    sn += NightHours(hours, k);
  }
  // Guards both divisions below; one empty part is enough to give no result.
  if (sd == 0 || sn == 0) return std::nullopt;
  const Single fd = 3650.0f / static_cast<Single>(sd);
  const Single fn = 5110.0f / static_cast<Single>(sn);
  DayNightDegreeHours r;
  for (int k = kClassMin; k <= kClassMax; ++k) {
    const Single t = static_cast<Single>(k) / 2.0f;
    const Single d = DayHours(hours, k);
    const Single n = NightHours(hours, k);
    // With base 17 and limit 11, class 20 (10 degC) with 6 day hours adds 7 * 6 = 42, while class
    // 24 (12 degC) adds nothing. Both and None match neither branch and leave zeros.
    if (kind == DegreeKind::Heating && t <= limit && t < base) {
      r.day += (base - t) * d;
      r.night += (base - t) * n;
    } else if (kind == DegreeKind::Cooling && t >= limit && t > base) {
      r.day += (t - base) * d;
      r.night += (t - base) * n;
    }
  }
  r.day *= fd;
  r.night *= fn;
  return r;
}

std::string ClimateYearsText(Single years, const std::string& shortDescription, const std::string& noPeriod) {
  if (years > 1000.0f) {
    // 6190 / 100 is cut to 61, and 6190 - 6100 leaves 90. The "00" format keeps a leading zero, so
    // 6105 reads "61 - 05".
    const double a = Fix(static_cast<double>(years) / 100.0);
    const double b = static_cast<double>(years) - 100.0 * a;
    return Format(a, "00") + " - " + Format(b, "00");
  }
  if (years > 0.0f) return Format(years, "00");
  if (years == -1.0f) return shortDescription;
  return noPeriod;
}

std::optional<DayNightDegreeHours> TestYearDegreeHours(const ClimateHoursByClass& hours, double base,
                                                      double highLimit, double lowLimit, DegreeKind kind) {
  // Limits are doubled into class numbers. If lo ends up above hi, neither loop runs and the
  // result is empty.
  const double lo = std::clamp(2.0 * lowLimit, static_cast<double>(kClassMin), static_cast<double>(kClassMax));
  const double hi = std::clamp(2.0 * highLimit, static_cast<double>(kClassMin), static_cast<double>(kClassMax));
  // A limit off the half-degree grid walks fractional class numbers; each reads its nearest class.
  const auto classOf = [](double c) { return static_cast<int>(CInt(c)); };
  Long sd = 0;
  Long sn = 0;
  // Steps from lo, not from whole classes: limits 1.3 and 2.5 walk 2.6, 3.6 and 4.6, reading
  // classes 3, 4 and 5. The second loop must take the same steps, or the scale would not fit the
  // hours it is applied to.
  for (double c = lo; c <= hi; c += 1.0) {
    sd += DayHours(hours, classOf(c));
    sn += NightHours(hours, classOf(c));
  }
  if (sd == 0 || sn == 0) return std::nullopt;
  const Single fd = 3650.0f / static_cast<Single>(sd);
  const Single fn = 5110.0f / static_cast<Single>(sn);
  const Single b = static_cast<Single>(base);
  DayNightDegreeHours r;
  for (double c = lo; c <= hi; c += 1.0) {
    const Single t = static_cast<Single>(c / 2.0);
    const Single d = DayHours(hours, classOf(c));
    const Single n = NightHours(hours, classOf(c));
    Single diff = 0.0f;
    if (kind == DegreeKind::Heating && t < b)
      diff = b - t;
    else if (kind == DegreeKind::Cooling && t > b)
      diff = t - b;
    else if (kind == DegreeKind::Both)
      diff = t - b;
    r.day += diff * d;
    r.night += diff * n;
  }
  r.day *= fd;
  r.night *= fn;
  return r;
}

}  // namespace qn7
