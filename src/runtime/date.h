#pragma once
// The classic date value: a day count since 1899-12-30 with the time of day as the fraction.
// Before the epoch the classic encoding stores the day negatively and the time positively
// (-1.25 is 1899-12-29 06:00), so arithmetic on serials goes through the helpers below.
#include <cstdint>
#include <string>

namespace qn7 {

class Date {
 public:
  Date() = default;
  explicit Date(double serial) : serial_(serial) {}
  double Serial() const { return serial_; }

  friend bool operator==(const Date& a, const Date& b) { return a.serial_ == b.serial_; }
  friend bool operator!=(const Date& a, const Date& b) { return a.serial_ != b.serial_; }
  // Ordering by the moment in time (the signed encoding makes plain serial order wrong
  // before the epoch).
  friend bool operator<(const Date& a, const Date& b) { return a.Linear() < b.Linear(); }
  friend bool operator>(const Date& a, const Date& b) { return b < a; }
  friend bool operator<=(const Date& a, const Date& b) { return !(b < a); }
  friend bool operator>=(const Date& a, const Date& b) { return !(a < b); }

  // Days since the epoch as a plain continuous number (the classic serial of a date before the
  // epoch has its time fraction counted forward from the start of the negative day).
  double Linear() const;
  static Date FromLinear(double linear);

 private:
  double serial_ = 0.0;
};

// Date arithmetic on the continuous day count (a date plus a time of day, a date plus days,
// the days between two dates).
inline Date operator+(Date a, Date b) { return Date::FromLinear(a.Linear() + b.Linear()); }
inline Date operator+(Date a, double days) { return Date::FromLinear(a.Linear() + days); }
inline Date operator-(Date a, double days) { return Date::FromLinear(a.Linear() - days); }
inline double operator-(Date a, Date b) { return a.Linear() - b.Linear(); }

// Local time of a Unix time stamp.
Date DateFromUnixSeconds(std::int64_t secondsUtc);

// Current local date and time; Date() in the classic sense is DateOnly(Now()).
Date Now();
Date Today();
Date DateOnly(Date d);

// Raise 5 when the result leaves 100-01-01..9999-12-31; months and days roll over as classic
// (DateSerial(2026, 13, 1) is 2027-01-01, day 0 is the last day of the previous month).
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);

// Reads "yyyy-mm-dd", "yyyy-mm-dd hh:nn" or "yyyy-mm-dd hh:nn:ss" (also "T" between); false on
// anything else.
bool TryParseDate(const std::string& text, Date& out);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
// Sunday = 1 ... Saturday = 7 (firstDayOfWeek 1 = Sunday, 2 = Monday as classic vbMonday).
int Weekday(Date d, int firstDayOfWeek = 1);

// interval: "yyyy", "q", "m", "d", "y", "w", "ww", "h", "n", "s" (case-insensitive). Raise 5 otherwise.
Date DateAdd(const std::string& interval, double number, Date d);
// Counts boundaries crossed, as classic (DateDiff("yyyy", #12/31/2025#, #1/1/2026#) = 1).
std::int64_t DateDiff(const std::string& interval, Date d1, Date d2);

}  // namespace qn7
