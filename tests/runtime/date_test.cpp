/*
 * Exercises dates held as one floating-point serial: whole days counted from 1899-12-30, with the
 * time of day as the fraction. Most expected values are built with DateSerial and TimeSerial, so
 * the first test pins those serials to plain numbers and the later ones lean on it. Parsing,
 * interval arithmetic, differences and the conversion from Unix time are then compared with dates
 * built that way. Serials below zero get a test of their own, because their fraction does not run
 * the way ordinary arithmetic would suggest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "runtime/date.h"
#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(RuntimeDate, SerialsOfKnownDates) {
  EXPECT_EQ(DateSerial(1899, 12, 30).Serial(), 0.0);
  EXPECT_EQ(DateSerial(1900, 1, 1).Serial(), 2.0);
  EXPECT_EQ(DateSerial(2000, 1, 1).Serial(), 36526.0);
  EXPECT_EQ(DateSerial(2026, 12, 17).Serial(), 46373.0);
  EXPECT_EQ(DateSerial(1899, 12, 29).Serial(), -1.0);
  EXPECT_EQ(DateSerial(100, 1, 1).Serial(), -657434.0);
  EXPECT_EQ(DateSerial(9999, 12, 31).Serial(), 2958465.0);
}

TEST(RuntimeDate, DateSerialRollsOverAndReadsTwoDigitYears) {
  EXPECT_EQ(DateSerial(2026, 13, 1), DateSerial(2027, 1, 1));
  // Day 0 is the day before the first, so it gives the last day of the previous month, leap years
  // included; month 0 is likewise December of the year before.
  EXPECT_EQ(DateSerial(2026, 3, 0), DateSerial(2026, 2, 28));
  EXPECT_EQ(DateSerial(2024, 3, 0), DateSerial(2024, 2, 29));
  EXPECT_EQ(DateSerial(2026, 0, 1), DateSerial(2025, 12, 1));
  EXPECT_EQ(DateSerial(2026, 1, 32), DateSerial(2026, 2, 1));
  EXPECT_EQ(DateSerial(26, 1, 1), DateSerial(2026, 1, 1));
  EXPECT_EQ(DateSerial(95, 1, 1), DateSerial(1995, 1, 1));
  EXPECT_EQ(ErrorNumberOf([] { DateSerial(10000, 1, 1); }), 5);
}

TEST(RuntimeDate, PartsAndWeekday) {
  const Date d = DateSerial(2026, 12, 17) + TimeSerial(13, 45, 30);
  EXPECT_EQ(Year(d), 2026);
  EXPECT_EQ(Month(d), 12);
  EXPECT_EQ(Day(d), 17);
  EXPECT_EQ(Hour(d), 13);
  EXPECT_EQ(Minute(d), 45);
  EXPECT_EQ(Second(d), 30);
  EXPECT_EQ(Weekday(d), 5);  // Thursday, Sunday = 1
  EXPECT_EQ(Weekday(d, 2), 4);  // Monday first
  EXPECT_EQ(Weekday(Date(0.0)), 7);  // 1899-12-30 was a Saturday
  EXPECT_EQ(Weekday(DateSerial(2026, 12, 20)), 1);
}

TEST(RuntimeDate, NegativeSerialsKeepTheClassicEncoding) {
  // -1.25 is 1899-12-29 06:00: the day counts back, the time forward.
  const Date d(-1.25);
  EXPECT_EQ(Year(d), 1899);
  EXPECT_EQ(Month(d), 12);
  EXPECT_EQ(Day(d), 29);
  EXPECT_EQ(Hour(d), 6);
  // Adding the raw serials, -1 + 0.25 = -0.75, would give 18:00 on 1899-12-30, so the sum has to
  // be taken on the time line and encoded again.
  EXPECT_EQ(DateSerial(1899, 12, 29) + TimeSerial(6, 0, 0), d);
  // The smaller number is the later moment here, so comparing raw serials would order the two the
  // wrong way round.
  EXPECT_GT(Date(-1.75), Date(-1.25));  // 18:00 and 06:00 of the same day
  EXPECT_EQ(Weekday(DateSerial(1899, 12, 29)), 6);
  EXPECT_EQ(DateAdd("h", 12, d), Date(-1.75));
  EXPECT_EQ(DateAdd("d", 1, d), Date(0.25));
  EXPECT_EQ(DateDiff("d", DateSerial(1800, 1, 1), DateSerial(1800, 1, 2)), 1);
  // From 06:00 on the 29th to 06:00 on the 30th is 24 hours, though the serials differ by 1.5,
  // which would read as 36.
  EXPECT_EQ(DateDiff("h", Date(-1.25), Date(0.25)), 24);
  EXPECT_EQ(Year(DateSerial(1800, 3, 1)), 1800);
  EXPECT_EQ(Month(DateSerial(1800, 3, 1)), 3);
}

TEST(RuntimeDate, TimeSerialAndRounding) {
  EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0).Serial(), 0.5);
  EXPECT_DOUBLE_EQ(TimeSerial(6, 0, 0).Serial(), 0.25);
  EXPECT_EQ(Minute(TimeSerial(0, 90, 0)), 30);
  EXPECT_EQ(Hour(TimeSerial(0, 90, 0)), 1);
  // A time a hair below a whole second reads as that second.
  EXPECT_EQ(Second(Date(TimeSerial(10, 0, 5).Serial() - 1e-9)), 5);
  // 1e-9 of a day is about 86 microseconds. Rounding to the second must carry through midnight
  // into the date as well, or this would read as 31 December.
  EXPECT_EQ(Second(Date(DateSerial(2026, 1, 1).Serial() - 1e-9)), 0);
  EXPECT_EQ(Day(Date(DateSerial(2026, 1, 1).Serial() - 1e-9)), 1);
}

TEST(RuntimeDate, DatesParseInIsoForms) {
  const struct {
    const char* text;
    Date expected;
  } good[] = {
      {"2026-12-17", DateSerial(2026, 12, 17)},
      {"2026-12-17 08:30", DateSerial(2026, 12, 17) + TimeSerial(8, 30, 0)},
      {" 2026-1-5 8:30:15 ", DateSerial(2026, 1, 5) + TimeSerial(8, 30, 15)},
      {"2026-12-17T08:30:00", DateSerial(2026, 12, 17) + TimeSerial(8, 30, 0)},
  };
  for (const auto& g : good) {
    Date parsed;
    EXPECT_TRUE(TryParseDate(g.text, parsed)) << g.text;
    EXPECT_EQ(parsed, g.expected) << g.text;
  }
  // Among these, 2026 is no leap year, hour 24 is out of range, and trailing text or a missing day
  // makes the whole text fail.
  const char* bad[] = {"", "2026-13-01", "2026-02-29", "2026-12-17 24:00", "17/12/2026", "2026-12-17x", "2026-12"};
  for (const char* b : bad) {
    Date parsed;
    EXPECT_FALSE(TryParseDate(b, parsed)) << b;
  }
  Date out;
  EXPECT_TRUE(TryParseDate("2024-02-29", out));
  EXPECT_FALSE(TryParseDate("abc", out));
}

TEST(RuntimeDate, DateAddByInterval) {
  const Date d = DateSerial(2026, 1, 31) + TimeSerial(10, 0, 0);
  // Month and year steps keep the day but stop at the end of a shorter month. DateSerial(2026, 2,
  // 31) would instead roll over to 3 March.
  EXPECT_EQ(DateAdd("m", 1, d), DateSerial(2026, 2, 28) + TimeSerial(10, 0, 0));
  EXPECT_EQ(DateAdd("m", -2, d), DateSerial(2025, 11, 30) + TimeSerial(10, 0, 0));
  EXPECT_EQ(DateAdd("yyyy", 1, DateSerial(2024, 2, 29)), DateSerial(2025, 2, 28));
  EXPECT_EQ(DateAdd("d", 1, d), DateSerial(2026, 2, 1) + TimeSerial(10, 0, 0));
  EXPECT_EQ(DateAdd("h", 15, d), DateSerial(2026, 2, 1) + TimeSerial(1, 0, 0));
  EXPECT_EQ(DateAdd("n", -61, d), DateSerial(2026, 1, 31) + TimeSerial(8, 59, 0));
  EXPECT_EQ(DateAdd("s", 3600, d), DateSerial(2026, 1, 31) + TimeSerial(11, 0, 0));
  EXPECT_EQ(DateAdd("D", 2, d), DateAdd("d", 2, d));
  EXPECT_EQ(ErrorNumberOf([&] { DateAdd("x", 1, d); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { DateAdd("yyyy", 1, DateSerial(9999, 6, 1)); }), 5);
}

TEST(RuntimeDate, DateDiffCountsBoundaries) {
  EXPECT_EQ(DateDiff("yyyy", DateSerial(2025, 12, 31), DateSerial(2026, 1, 1)), 1);
  EXPECT_EQ(DateDiff("m", DateSerial(2026, 1, 31), DateSerial(2026, 2, 1)), 1);
  EXPECT_EQ(DateDiff("d", DateSerial(2026, 1, 1), DateSerial(2026, 12, 31)), 364);
  EXPECT_EQ(DateDiff("d", DateSerial(2026, 1, 2), DateSerial(2026, 1, 1)), -1);
  // a and b are one second apart, yet each unit below gives 1: what counts is the day, hour or
  // minute boundary crossed, not the full units elapsed.
  const Date a = DateSerial(2026, 1, 1) + TimeSerial(23, 59, 59);
  const Date b = DateSerial(2026, 1, 2);
  EXPECT_EQ(DateDiff("d", a, b), 1);
  EXPECT_EQ(DateDiff("h", a, b), 1);
  EXPECT_EQ(DateDiff("n", a, b), 1);
  EXPECT_EQ(DateDiff("s", a, b), 1);
  EXPECT_EQ(ErrorNumberOf([] { DateDiff("zz", Date(), Date()); }), 5);
}

TEST(RuntimeDate, ComparisonAndArithmetic) {
  EXPECT_LT(DateSerial(2026, 1, 1), DateSerial(2026, 1, 2));
  EXPECT_GT(DateSerial(1899, 12, 29) + TimeSerial(18, 0, 0), DateSerial(1899, 12, 29));
  EXPECT_DOUBLE_EQ(DateSerial(2026, 1, 11) - DateSerial(2026, 1, 1), 10.0);
  EXPECT_EQ(DateSerial(2026, 1, 1) + 31.0, DateSerial(2026, 2, 1));
  EXPECT_EQ(DateOnly(DateSerial(2026, 1, 1) + TimeSerial(5, 0, 0)), DateSerial(2026, 1, 1));
}

TEST(RuntimeDate, UnixSecondsGiveLocalTime) {
  const char* old = std::getenv("TZ");
  // Copied because the setenv calls below may invalidate the pointer from getenv; afterwards old
  // serves just to tell whether TZ was set.
  const std::string saved = old ? old : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(DateFromUnixSeconds(0), DateSerial(1970, 1, 1));
  EXPECT_EQ(DateFromUnixSeconds(86400 + 3661), DateSerial(1970, 1, 2) + TimeSerial(1, 1, 1));
  // POSIX offsets count westward, so CET-1 is one hour ahead of UTC. The epoch falls in January,
  // outside summer time, hence 01:00.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(DateFromUnixSeconds(0), DateSerial(1970, 1, 1) + TimeSerial(1, 0, 0));
  // The zone is process-wide state, so it is put back before Now() is read and before other tests
  // run; a variable that was unset is removed rather than left empty.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  const Date now = Now();
  EXPECT_GE(Year(now), 2024);
  EXPECT_EQ(Today(), DateOnly(Today()));
}

}  // namespace
}  // namespace qn7
