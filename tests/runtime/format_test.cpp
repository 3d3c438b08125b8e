/*
 * Checks the text Format makes from numbers, dates, booleans, strings and variants. Each check
 * pairs a value and a pattern with the exact expected text, in tables for the digit patterns and
 * sections and in single lines elsewhere. Pattern letters, named formats and the type of the value
 * together decide whether the value is treated as a number or a date. Tests of Swedish output
 * install those signs through a scoped object; the others expect the default point and comma, so
 * the signs must be back in place when the scope ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"

namespace qn7 {
namespace {

// The expected text is a std::string because one row builds its 301 characters at run time.
struct FormatCase {
  double value;
  const char* pattern;
  std::string expected;
};

TEST(RuntimeFormat, NumberPatternsDefaultSigns) {
  // Some rows worked through: 0.045 with one decimal is rounded once, to 0.0, not by way of 0.05
  // to 0.1. 9.99 as "0.0E+00" rounds up to 10.0, so the exponent is raised and 1.0E+01 comes out.
  // "00.0E+00" keeps two whole digits, so 12345 becomes 12.3E+03. A closing comma divides by a
  // thousand: 1234567 gives 1235. Other signs between digit places stay where they stand, so 125.6
  // is rounded to 126 and split by "0_0" into 12_6.
  const FormatCase cases[] = {
      {2.5, "0", "3"},  // half away from zero, unlike CInt
      {3.5, "0", "4"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {1234.5678, "0", "1235"},
      {1234.5678, "0.0", "1234.6"},
      {1234.5678, "0.00", "1234.57"},
      {1234.5678, "0.000", "1234.568"},
      {0.05, "0.0", "0.1"},
      {0.045, "0.0", "0.0"},
      {2.675, "0.00", "2.68"},  // from the 15-digit decimal form, not the binary value
      {1.005, "0.00", "1.01"},
      {0.285, "0.00", "0.29"},
      {-1.25, "0.0", "-1.3"},
      {9.995, "0.00", "10.00"},
      {0.0, "0.00", "0.00"},
      {-0.001, "0.00", "-0.00"},  // the classic runtime keeps the sign
      {5.0, "#0.0", "5.0"},
      {0.25, "#0.0", "0.3"},
      {0.25, "#.00", ".25"},
      {1.5, ".00", "1.50"},
      {1234567.891, "#,##0", "1,234,568"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {999.5, "#,##0", "1,000"},
      {12.0, "#,##0", "12"},
      {0.0, "#,##0", "0"},
      {12345.0, "0.000E+00", "1.235E+04"},
      {0.00012345, "0.000E+00", "1.235E-04"},
      {12345.0, "0.0E+0", "1.2E+4"},
      {0.0, "0.0E+0", "0.0E+0"},
      {9.99, "0.0E+00", "1.0E+01"},
      {-12345.0, "0.00E+00", "-1.23E+04"},
      {12345.0, "0.00E-00", "1.23E04"},
      {0.00012345, "0.00e-00", "1.23e-04"},
      {12345.0, "00.0E+00", "12.3E+03"},
      {0.25, "0%", "25%"},
      {0.1234, "0.0%", "12.3%"},
      {1.0, "0%", "100%"},
      {1e20, "0", "100000000000000000000"},
      {1e300, "#", "1" + std::string(300, '0')},
      {5.0, "00", "05"},
      {123.0, "00", "123"},
      {7.0, "000", "007"},
      {2026.0, "0000", "2026"},
      {5.0, "#", "5"},
      {0.0, "#", ""},
      {12.345, "0.##", "12.35"},
      {12.0, "0.##", "12."},
      {12.3, "0.0#", "12.3"},
      {1234567.0, "0,", "1235"},
      {42.0, "0 ", "42 "},
      {1.234, "(= 0.00 l/s", "(= 1.23 l/s"},
      {1234567.0, "### ### ### ##0", " 1 234 567"},
      {1234567.891, "### ### ### ##0.00", " 1 234 567.89"},
      {125.6, "0_0", "12_6"},
      {3.0, "0_0", "0_3"},
      {0.000123, "0,00E+00", "123E-06"},
      {5.0, "\"Value: \"0", "Value: 5"},
      {5.0, "0\\%", "5%"},
      {5.0, "0\" m\xC2\xB2\"", "5 m\xC2\xB2"},
      {5.0, "0 m\xC2\xB2", "5 m\xC2\xB2"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(RuntimeFormat, Sections) {
  // The sections are for positive, negative and zero values in that order; with two sections, zero
  // uses the first. A negative section of its own gets no automatic minus sign, so -2 with "minus
  // " in front gives "minus 2".
  const FormatCase cases[] = {
      {5.0, "0.0;(0.0);\"zero\"", "5.0"},
      {-5.0, "0.0;(0.0);\"zero\"", "(5.0)"},
      {0.0, "0.0;(0.0);\"zero\"", "zero"},
      {0.001, "0.0;(0.0);\"zero\"", "0.0"},  // the section goes by the value before rounding
      {-5.0, "0.0;;\"zero\"", "-5.0"},        // an empty negative section uses the first one, with the sign
      {0.0, "0.0;-0.0", "0.0"},
      {-2.0, "0;\"minus \"0", "minus 2"},
      {5.0, "\"a;b\"0", "a;b5"},  // a quoted ";" separates nothing
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(RuntimeFormat, NamedNumberFormats) {
  EXPECT_EQ(Format(1234.567, "Fixed"), "1234.57");
  EXPECT_EQ(Format(1234.567, "Standard"), "1,234.57");
  EXPECT_EQ(Format(0.4567, "Percent"), "45.67%");
  EXPECT_EQ(Format(1234.567, "Scientific"), "1.23E+03");
  EXPECT_EQ(Format(1234.5, "General Number"), "1234.5");
  EXPECT_EQ(Format(2.0, "Yes/No"), "Yes");
  EXPECT_EQ(Format(0.0, "True/False"), "False");
  // An empty pattern gives the plain text of the value, with the digits its type can hold: a
  // Single third shows seven of them.
  EXPECT_EQ(Format(1234.5, ""), "1234.5");
  EXPECT_EQ(Format(1.0f / 3.0f, ""), "0.3333333");
}

TEST(RuntimeFormat, LocaleSignsInOutput) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  EXPECT_EQ(Format(1234.5678, "0.00"), "1234,57");
  // The group sign is a no-break space, two bytes in UTF-8. The literals are split because a hex
  // escape would otherwise swallow the digits that follow it.
  EXPECT_EQ(Format(1234567.891, "#,##0.00"), "1\xC2\xA0" "234\xC2\xA0" "567,89");
  EXPECT_EQ(Format(0.85, "0.0000"), "0,8500");
  EXPECT_EQ(Format(12345.0, "0.00E+00"), "1,23E+04");
  EXPECT_EQ(Format(0.5, "Fixed"), "0,50");
  EXPECT_EQ(Format(0.0, "0.0"), "0,0");
  // The second character of 0 in "0.0" is the decimal sign (how the program finds it).
  EXPECT_EQ(Format(0.0, "0.0").substr(1, 1), ",");
}

TEST(RuntimeFormat, SingleUsesItsSevenDigits) {
  // 2.675f is 2.67499995... in binary; its 7-digit form 2.675 rounds up.
  EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
  EXPECT_EQ(Format(12.25f, "0.0"), "12.3");
  EXPECT_EQ(Format(0.1f, "0.0000000000"), "0.1000000000");
  // Widening to Double first brings out the Single's binary remainder, 0.10000000149, so the type
  // passed in decides the digits.
  EXPECT_EQ(Format(static_cast<double>(0.1f), "0.0000000000"), "0.1000000015");
  EXPECT_EQ(Format(80.0f, "0"), "80");
}

TEST(RuntimeFormat, WholeNumbersAndBooleans) {
  EXPECT_EQ(Format(Long{1234567}, "#,##0"), "1,234,567");
  EXPECT_EQ(Format(Integer{-5}, "0.00"), "-5.00");
  EXPECT_EQ(Format(Long{42}, ""), "42");
  // True counts as -1 when it is formatted as a number.
  EXPECT_EQ(Format(true, "0"), "-1");
  EXPECT_EQ(Format(Long{1004}, "0000"), "1004");
  EXPECT_EQ(Format(Long{5}, "000"), "005");
}

TEST(RuntimeFormat, TwentyThreeDecimals) {
  // The digits beyond the value's decimal form are filled with zeros, not with the tail of the
  // binary fraction.
  EXPECT_EQ(Format(12.3, "0.00000000000000000000000"), "12.30000000000000000000000");
  EXPECT_EQ(Format(-0.0123, "0.00000000000000000000000"), "-0.01230000000000000000000");
}

TEST(RuntimeFormat, VariantsAndTexts) {
  EXPECT_EQ(Format(Variant(2.5), "0"), "3");
  EXPECT_EQ(Format(Variant(Integer{7}), "00"), "07");
  EXPECT_EQ(Format(Variant(1.5f), "0.00"), "1.50");
  // A text that reads as a number is formatted as one, while "abc" comes back as it is and ignores
  // the pattern. An Empty variant is 0 to a digit pattern but an empty text to an empty pattern.
  EXPECT_EQ(Format(Variant("1.25"), "0.0"), "1.3");
  EXPECT_EQ(Format(Variant("abc"), "0.0"), "abc");
  EXPECT_EQ(Format(Variant(), "0.00"), "0.00");
  EXPECT_EQ(Format(Variant(), ""), "");
  EXPECT_EQ(Format(std::string("3"), "0.0"), "3.0");
  EXPECT_EQ(Format(std::string("2026-12-17"), "dd"), "17");
}

TEST(RuntimeFormat, DatePatterns) {
  const Date d = DateSerial(2026, 12, 17) + TimeSerial(8, 5, 9);
  EXPECT_EQ(Format(d, "yyyy-mm-dd"), "2026-12-17");
  EXPECT_EQ(Format(d, "yyyy-mm-dd hh:nn:ss"), "2026-12-17 08:05:09");
  EXPECT_EQ(Format(d, "hh:mm"), "08:05");  // mm right after hh is minutes
  // The same letters mean two things here: MM after the year is the month, mm after the hour is
  // minutes.
  EXPECT_EQ(Format(d, "YYYYMMDDHHmmss"), "20261217080509");
  EXPECT_EQ(Format(d, "yyyymmdd-hhnnss"), "20261217-080509");
  EXPECT_EQ(Format(d, "dd"), "17");
  EXPECT_EQ(Format(d, "d/m/yy"), "17/12/26");
  EXPECT_EQ(Format(d, "mmm"), "Dec");
  EXPECT_EQ(Format(d, "mmmm"), "December");
  EXPECT_EQ(Format(d, "ddd"), "Thu");
  EXPECT_EQ(Format(d, "dddd"), "Thursday");
  EXPECT_EQ(Format(d, "h:n:s"), "8:5:9");
  EXPECT_EQ(Format(d, "q"), "4");
  // 17 December is day 351 of a 365-day year. The weekday below counts from Sunday as 1, so
  // Thursday is 5.
  EXPECT_EQ(Format(d, "y"), "351");
  EXPECT_EQ(Format(d, "w"), "5");
  EXPECT_EQ(Format(d, "hh:nn AM/PM"), "08:05 AM");
  // An AM/PM mark switches to the twelve-hour count: 13 becomes 1, and midnight becomes 12, not 0.
  EXPECT_EQ(Format(DateSerial(2026, 1, 1) + TimeSerial(13, 0, 0), "h am/pm"), "1 pm");
  EXPECT_EQ(Format(DateSerial(2026, 1, 1), "h A/P"), "12 A");
  EXPECT_EQ(Format(d, "\"Date: \"yyyy"), "Date: 2026");
  EXPECT_EQ(Format(d, "\\d\\a\\y d"), "day 17");
}

TEST(RuntimeFormat, NamedDateFormats) {
  const Date d = DateSerial(2026, 12, 17) + TimeSerial(8, 5, 9);
  EXPECT_EQ(Format(d, "Short Date"), "2026-12-17");
  EXPECT_EQ(Format(d, "Long Date"), "17 December 2026");
  EXPECT_EQ(Format(d, "Short Time"), "08:05");
  EXPECT_EQ(Format(d, "Long Time"), "08:05:09");
  EXPECT_EQ(Format(d, ""), "2026-12-17 08:05:09");
  // With an empty pattern the part that is zero is left out: no clock time here, and no date for a
  // time alone.
  EXPECT_EQ(Format(DateSerial(2026, 12, 17), ""), "2026-12-17");
  EXPECT_EQ(Format(TimeSerial(8, 5, 9), ""), "08:05:09");
  EXPECT_EQ(Format(Date(), ""), "00:00:00");  // a date never set
}

TEST(RuntimeFormat, SwedishDateSigns) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  const Date d = DateSerial(2026, 12, 17) + TimeSerial(8, 5, 9);
  // "/" stands for the locale's date separator, which is "-" under Swedish signs; a "-" in a
  // pattern is printed as it is.
  EXPECT_EQ(Format(d, "YYYY/MM/DD hh:mm:ss"), "2026-12-17 08:05:09");
  EXPECT_EQ(Format(d, "mmmm"), "december");
  EXPECT_EQ(Format(d, "dddd"), "torsdag");
  EXPECT_EQ(Format(d, "Long Date"), "den 17 december 2026");
}

TEST(RuntimeFormat, NumbersAsDatesAndDatesAsNumbers) {
  // Day numbers count from 30 December 1899, so 46373 is 17 December 2026 in both directions.
  EXPECT_EQ(Format(46373.0, "yyyy-mm-dd"), "2026-12-17");
  EXPECT_EQ(Format(DateSerial(2026, 12, 17), "0.00"), "46373.00");
}

}  // namespace
}  // namespace qn7
