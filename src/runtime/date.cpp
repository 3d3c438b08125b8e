/*
 * Converts between classic date serials, calendar fields, text and Unix time, and does the date
 * arithmetic on them. A serial first becomes a continuous day count through Linear(), then mostly
 * whole seconds, which FloorDiv splits into a day number and a time of day. Results with a time
 * part go back through Date::FromLinear, which restores the signed encoding, and computed dates
 * that could leave the calendar pass CheckRange.
 */
#include "runtime/date.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Both limits are midnights, where the signed serial and the continuous count agree, so they can
// be compared with Linear().
constexpr double kMinSerial = -657434.0;  // 0100-01-01
constexpr double kMaxSerial = 2958465.0;  // 9999-12-31 (plus the time of that day)
constexpr std::int64_t kEpochToUnixDays = 25569;  // 1899-12-30 .. 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before. 1970-01-01 becomes year 1969 with mp 10 and doy 306, so doe is 135080 and 4 *
  // 146097 + 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (m + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil, with the same March-based year inside 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365; otherwise they would add up and push late days
  // of the era into the next year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds the quotient down where plain division cuts toward zero. Moments before the epoch need
// this: -64800 seconds by 86400 gives day -1 and leaves 21600 seconds, 06:00 of that day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Whole seconds since the epoch (continuous), rounded to the nearest second as the classic
// date functions read their argument.
std::int64_t LinearSeconds(Date d) { return std::llround(d.Linear() * 86400.0); }

struct Parts {
  int year, month, day, hour, minute, second;
  std::int64_t dayNumber;
};

// The seconds are rounded before the split, so 23:59:59.6 moves to 00:00:00 of the next day in all
// fields together and a second of 60 cannot appear.
Parts Unpack(Date d) {
  const std::int64_t secs = LinearSeconds(d);
  Parts p{};
  p.dayNumber = FloorDiv(secs, 86400);
  std::int64_t sod = secs - p.dayNumber * 86400;
  p.hour = static_cast<int>(sod / 3600);
  p.minute = static_cast<int>((sod / 60) % 60);
  p.second = static_cast<int>(sod % 60);
  CivilFromDays(p.dayNumber - kEpochToUnixDays, p.year, p.month, p.day);
  return p;
}

Date CheckRange(Date d) {
  const double lin = d.Linear();
  // Written as a negated test so that a NaN, which fails both comparisons, raises as well. The +
  // 1.0 admits every time of day on the last date.
  if (!(lin >= kMinSerial && lin < kMaxSerial + 1.0)) Raise(Err::InvalidCall);
  return d;
}

// m must be 1..12, since it indexes the table; callers make sure of that first.
int MonthLength(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return kDays[m - 1];
}

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

Date AddMonths(Date d, std::int64_t months) {
  Parts p = Unpack(d);
  std::int64_t total = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
  // Flooring keeps the month in 1..12 for steps backwards: January 2026 less one month is total
  // 24311, which gives year 2025 and month 12.
  std::int64_t y = FloorDiv(total, 12);
  int m = static_cast<int>(total - y * 12) + 1;
  if (y < 100 || y > 9999) Raise(Err::InvalidCall);
  int day = p.day;
  const int dim = MonthLength(static_cast<int>(y), m);
  if (day > dim) day = dim;  // 31 January + 1 month is the last day of February
  const double dayNum = static_cast<double>(DaysFromCivil(y, m, day) + kEpochToUnixDays);
  // The time of day is rebuilt from the whole seconds of Unpack, so a fraction of a second does
  // not survive.
  const double tod = (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
  return CheckRange(Date::FromLinear(dayNum + tod));
}

}  // namespace

double Date::Linear() const {
  // From zero on, both scales are the same. A serial between -1 and 0 has whole part 0, so -0.25
  // reads as 0.25, the same moment.
  if (serial_ >= 0.0) return serial_;
  const double whole = std::trunc(serial_);
  return whole + (whole - serial_);  // -1.25 (1899-12-29 06:00) -> -0.75
}

// Inverse of Linear(): floor finds the day, and the fraction is then subtracted to move it away
// from zero. -0.75 has day -1 and fraction 0.25, giving -1.25.
Date Date::FromLinear(double linear) {
  const double day = std::floor(linear);
  const double frac = linear - day;
  if (day >= 0.0) return Date(linear);
  return Date(day - frac);
}

Date DateFromUnixSeconds(std::int64_t secondsUtc) {
  std::time_t t = static_cast<std::time_t>(secondsUtc);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The tm structure counts years from 1900 and months from 0, hence the two offsets.
  const std::int64_t days = DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + kEpochToUnixDays;
  const double tod = (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / 86400.0;
  return Date::FromLinear(static_cast<double>(days) + tod);
}

Date Now() {
  const auto now = std::chrono::system_clock::now();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return DateFromUnixSeconds(static_cast<std::int64_t>(secs));
}

Date DateOnly(Date d) { return Date::FromLinear(std::floor(d.Linear())); }

Date Today() { return DateOnly(Now()); }

Date DateSerial(int year, int month, int day) {
  // Two-digit years as the classic runtime reads them.
  if (year >= 0 && year <= 29) year += 2000;
  else if (year >= 30 && year <= 99) year += 1900;
  const std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1);
  const std::int64_t y = FloorDiv(total, 12);
  const int m = static_cast<int>(total - y * 12) + 1;
  // The year bounds are wider than the calendar because the days are added afterwards: year 10000,
  // month 1, day 0 is still 9999-12-31. CheckRange decides on the final day.
  if (y < 0 || y > 10000) Raise(Err::InvalidCall);
  const std::int64_t days = DaysFromCivil(y, m, 1) + (day - 1) + kEpochToUnixDays;
  return CheckRange(Date(static_cast<double>(days)));
}

// The parts are summed without limits of their own, so 25 hours give day 1 at 01:00, and -6 hours
// give linear -0.25, stored as -1.75 (18:00 on the day before the epoch).
Date TimeSerial(int hour, int minute, int second) {
  const double secs = hour * 3600.0 + minute * 60.0 + second;
  return CheckRange(Date::FromLinear(secs / 86400.0));
}

bool TryParseDate(const std::string& text, Date& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Reads up to maxDigits digits at i and moves i past them. A surplus digit stays unread and
  // makes the separator or end check that follows fail.
  auto number = [&](int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (i < n && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++count;
    }
    return count >= minDigits;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!number(4, 4, y)) return false;
  if (i >= n || text[i] != '-') return false;
  ++i;
  if (!number(1, 2, mo)) return false;
  if (i >= n || text[i] != '-') return false;
  ++i;
  if (!number(1, 2, d)) return false;
  bool hasTime = false;
  if (i < n && (text[i] == ' ' || text[i] == 'T')) {
    // Without a digit after the gap there is no time part. Going back to save lets the
    // trailing-blank loop accept spaces, while a stray "T" still fails the end check.
    std::size_t save = i;
    while (i < n && (text[i] == ' ' || text[i] == 'T')) ++i;
    if (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
      hasTime = true;
      if (!number(1, 2, h)) return false;
      if (i >= n || text[i] != ':') return false;
      ++i;
      if (!number(2, 2, mi)) return false;
      if (i < n && text[i] == ':') {
        ++i;
        if (!number(2, 2, s)) return false;
      }
    } else {
      i = save;
    }
  }
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i != n) return false;
  // The month test must come before MonthLength, which indexes a table with it. out is written
  // only after all checks, so a failed parse leaves it unchanged.
  if (y < 100 || mo < 1 || mo > 12 || d < 1 || d > MonthLength(y, mo)) return false;
  if (hasTime && (h > 23 || mi > 59 || s > 59)) return false;
  const double days = static_cast<double>(DaysFromCivil(y, mo, d) + kEpochToUnixDays);
  out = Date::FromLinear(days + (h * 3600.0 + mi * 60.0 + s) / 86400.0);
  return true;
}

int Year(Date d) { return Unpack(d).year; }
int Month(Date d) { return Unpack(d).month; }
int Day(Date d) { return Unpack(d).day; }
int Hour(Date d) { return Unpack(d).hour; }
int Minute(Date d) { return Unpack(d).minute; }
int Second(Date d) { return Unpack(d).second; }

int Weekday(Date d, int firstDayOfWeek) {
  if (firstDayOfWeek < 1 || firstDayOfWeek > 7) Raise(Err::InvalidCall);
  const std::int64_t day = FloorDiv(LinearSeconds(d), 86400);
  // Day 0 (1899-12-30) was a Saturday.
  const int sundayBased = static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
  // Shifts the Sunday-based number to the chosen first day: a Saturday (7) with Monday first (2)
  // gives 12 % 7 + 1 = 6.
  return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

Date DateAdd(const std::string& interval, double number, Date d) {
  const std::string iv = Lower(interval);
  // Fractions are rounded, not cut; in the default rounding mode ties go to even, so 2.5 adds 2
  // units.
  const std::int64_t k = static_cast<std::int64_t>(std::nearbyint(number));
  if (iv == "yyyy") return AddMonths(d, k * 12);
  if (iv == "q") return AddMonths(d, k * 3);
  if (iv == "m") return AddMonths(d, k);
  std::int64_t seconds = 0;
  if (iv == "d" || iv == "y" || iv == "w") seconds = k * 86400;
  else if (iv == "ww") seconds = k * 7 * 86400;
  else if (iv == "h") seconds = k * 3600;
  else if (iv == "n") seconds = k * 60;
  else if (iv == "s") seconds = k;
  else Raise(Err::InvalidCall);
  // Adding in whole seconds keeps repeated steps from gathering binary fractions of a day.
  const std::int64_t total = LinearSeconds(d) + seconds;
  return CheckRange(Date::FromLinear(static_cast<double>(total) / 86400.0));
}

std::int64_t DateDiff(const std::string& interval, Date d1, Date d2) {
  const std::string iv = Lower(interval);
  const std::int64_t s1 = LinearSeconds(d1);
  const std::int64_t s2 = LinearSeconds(d2);
  if (iv == "s") return s2 - s1;
  // Each side is floored to its unit before subtracting, so 10:00:59 to 10:01:00 counts as one
  // minute although a single second has passed.
  if (iv == "n") return FloorDiv(s2, 60) - FloorDiv(s1, 60);
  if (iv == "h") return FloorDiv(s2, 3600) - FloorDiv(s1, 3600);
  const std::int64_t day1 = FloorDiv(s1, 86400);
  const std::int64_t day2 = FloorDiv(s2, 86400);
  if (iv == "d" || iv == "y") return day2 - day1;
  if (iv == "w") return (day2 - day1) / 7;  // whole weeks, truncated toward zero
  if (iv == "ww") return FloorDiv(day2 - 1, 7) - FloorDiv(day1 - 1, 7);  // Sundays crossed; day 1 is a Sunday
  const Parts p1 = Unpack(d1);
  const Parts p2 = Unpack(d2);
  if (iv == "yyyy") return p2.year - p1.year;
  if (iv == "m") return (static_cast<std::int64_t>(p2.year) * 12 + p2.month) - (static_cast<std::int64_t>(p1.year) * 12 + p1.month);
  if (iv == "q")
    return (static_cast<std::int64_t>(p2.year) * 4 + (p2.month - 1) / 3) - (static_cast<std::int64_t>(p1.year) * 4 + (p1.month - 1) / 3);
  Raise(Err::InvalidCall);
}

}  // namespace qn7
