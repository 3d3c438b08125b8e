#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using namespace std::string_literals;
using namespace std::string_view_literals;

TEST(RuntimeConvert, CIntRoundsHalfToEven) {
  struct Case {
    double in;
    int out;
  };
  const Case cases[] = {{2.5, 2},       {3.5, 4},        {-2.5, -2},    {-3.5, -4}, {0.5, 0},
                        {1.5, 2},       {2.4999, 2},     {2.5001, 3},   {-0.5, 0},  {32767.4, 32767},
                        {-32768.5, -32768}, {-32767.5, -32768}, {32766.5, 32766}};
  for (const Case& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(RuntimeConvert, CIntOverflowRaises6) {
  EXPECT_EQ(ErrorNumberOf([] { CInt(32767.5); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CInt(32768.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CInt(-32769.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CInt(-32768.51); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CInt(std::nan("")); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CInt(Long{40000}); }), 6);
  EXPECT_EQ(CInt(true), -1);
}

TEST(RuntimeConvert, CLngTiesAndOverflow) {
  EXPECT_EQ(CLng(2.5), 2);
  EXPECT_EQ(CLng(-2.5), -2);
  EXPECT_EQ(CLng(1000001.5), 1000002);
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  EXPECT_EQ(ErrorNumberOf([] { CLng(2147483647.5); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CLng(-2147483649.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CLng(1e300); }), 6);
}

TEST(RuntimeConvert, CSngOverflow) {
  EXPECT_EQ(CSng(1.5), 1.5f);
  EXPECT_EQ(ErrorNumberOf([] { CSng(1e39); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { CSng(-1e39); }), 6);
  // The edge of the Single range, rounding to nearest with ties to even: FLT_MAX = (2^24 - 1) *
  // 2^104 has an odd last bit, so the halfway point to 2^128, FLT_MAX + 2^103, rounds up to the
  // infinity and overflows, while a double one unit below it (2^75, the doubles' step there)
  // still rounds down to FLT_MAX. A NaN and the infinities overflow; the smallest subnormal
  // Single (2^-149) and what underflows to zero do not.
  const double max = FLT_MAX;
  const double half = std::ldexp(1.0, 103);
  const double below = max + half - std::ldexp(1.0, 75);
  struct Case {
    double in;
    int error;
    Single out;
  };
  const Case cases[] = {
      {max, 0, FLT_MAX},
      {-max, 0, -FLT_MAX},
      {below, 0, FLT_MAX},
      {-below, 0, -FLT_MAX},
      {max + half, 6, 0.0f},
      {-(max + half), 6, 0.0f},
      {std::numeric_limits<double>::infinity(), 6, 0.0f},
      {-std::numeric_limits<double>::infinity(), 6, 0.0f},
      {std::numeric_limits<double>::quiet_NaN(), 6, 0.0f},
      {std::ldexp(1.0, -149), 0, std::ldexp(1.0f, -149)},
      {1e-300, 0, 0.0f},
  };
  for (const Case& c : cases) {
    Single out = 0.0f;
    EXPECT_EQ(ErrorNumberOf([&] { out = CSng(c.in); }), c.error) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(RuntimeConvert, IntFloorsFixTruncates) {
  EXPECT_EQ(Int(-2.5), -3.0);
  EXPECT_EQ(Fix(-2.5), -2.0);
  EXPECT_EQ(Int(2.7), 2.0);
  EXPECT_EQ(Fix(2.7), 2.0);
  EXPECT_EQ(Int(-0.1f), -1.0f);
  static_assert(std::is_same_v<decltype(Int(1.5f)), Single>);
}

// The Single nearest a decimal lies a little below it for all of these (0.32f = 0.3199999928...),
// so a Double product falls just short of the whole number (319.99999284) and the cut loses the
// last digit. The Single product rounds back onto the whole number, because the shortfall is
// below half a Single step there:
//   0.02f  * 1000 = 19.99999955   step 2^-19 = 1.9e-6    -> 20
//   0.29f  * 1000 = 289.9999917   step 2^-15 = 3.1e-5    -> 290
//   0.32f  * 1000 = 319.9999928   step 3.1e-5            -> 320
//   0.57f  * 1000 = 569.9999928   step 2^-14 = 6.1e-5    -> 570
//   0.70f  * 1000 = 699.9999881   step 6.1e-5            -> 700
//   1.15f  * 1000 = 1149.999976   step 2^-13 = 1.2e-4    -> 1150
//   1.15f  *  100 = 114.9999976   step 2^-17 = 7.6e-6    -> 115
//   100.2f * 1000 = 100199.9969   step 2^-7 = 0.0078     -> 100200
//   100.2f *   10 = 1001.999969   step 2^-14, short by exactly half a step: to even -> 1002
// and k / 10^n in Single is the Single nearest the decimal again. A value truly between two
// thousandths is still cut: 0.3199 keeps 0.319 (floor and truncation alike), -0.3199 floors to
// -0.32 and truncates to -0.319.
TEST(RuntimeConvert, CutDecimalsKeepsTheDigitsOfAnExactSingle) {
  struct Case {
    Single in;
    int decimals;
    CutRule rule;
    Single out;
  };
  const Case cases[] = {
      {0.02f, 3, CutRule::Floor, 0.02f},        {-0.02f, 3, CutRule::Floor, -0.02f},
      {0.29f, 3, CutRule::Floor, 0.29f},        {-0.29f, 3, CutRule::Floor, -0.29f},
      {0.32f, 3, CutRule::Floor, 0.32f},        {-0.32f, 3, CutRule::Floor, -0.32f},
      {0.57f, 3, CutRule::Floor, 0.57f},        {-0.57f, 3, CutRule::Floor, -0.57f},
      {0.70f, 3, CutRule::Floor, 0.70f},        {-0.70f, 3, CutRule::Floor, -0.70f},
      {1.15f, 3, CutRule::Floor, 1.15f},        {-1.15f, 3, CutRule::Floor, -1.15f},
      {1.15f, 2, CutRule::Floor, 1.15f},        {-1.15f, 2, CutRule::Floor, -1.15f},
      {100.2f, 3, CutRule::Floor, 100.2f},      {-100.2f, 3, CutRule::Floor, -100.2f},
      {100.2f, 1, CutRule::Floor, 100.2f},      {-100.2f, 1, CutRule::Floor, -100.2f},
      {0.32f, 3, CutRule::Truncate, 0.32f},     {-0.32f, 3, CutRule::Truncate, -0.32f},
      {-1.15f, 2, CutRule::Truncate, -1.15f},   {-100.2f, 3, CutRule::Truncate, -100.2f},
      {0.3199f, 3, CutRule::Floor, 0.319f},     {0.3199f, 3, CutRule::Truncate, 0.319f},
      {-0.3199f, 3, CutRule::Floor, -0.32f},    {-0.3199f, 3, CutRule::Truncate, -0.319f},
      {2.75f, 0, CutRule::Floor, 2.0f},         {-2.75f, 0, CutRule::Floor, -3.0f},
      {-0.0004f, 3, CutRule::Truncate, 0.0f},
  };
  for (const Case& c : cases) {
    const Single cut = CutDecimals(c.in, c.decimals, c.rule);
    EXPECT_EQ(cut, c.out) << c.in << " to " << c.decimals << (c.rule == CutRule::Floor ? " floor" : " truncate");
    EXPECT_FALSE(std::signbit(cut) && cut == 0.0f) << c.in;
  }
  EXPECT_EQ(ErrorNumberOf([] { CutDecimals(3.0e37f, 3); }), 6);  // 3e40 is no Single
  EXPECT_EQ(ErrorNumberOf([] { CutDecimals(1.0f, -1); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { CutDecimals(1.0f, 11); }), 5);
}

// The cut by its text: the shortest decimal that reads back to x, its digits past the last kept
// one dropped (a dropped digit of a negative value adds one unit for the floor), read as a Single.
Single CutByText(Single x, int decimals, CutRule rule) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr;
  std::string all(text, end);
  const bool negative = all[0] == '-';
  if (negative) all.erase(0, 1);
  const std::size_t point = std::min(all.find('.'), all.size());
  std::string whole = all.substr(0, point);
  std::string fraction = point < all.size() ? all.substr(point + 1) : std::string();
  const bool dropped = fraction.size() > static_cast<std::size_t>(decimals) &&
                       fraction.find_first_not_of('0', static_cast<std::size_t>(decimals)) != std::string::npos;
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  std::string digits = "0" + whole + fraction;  // a whole number of 10^-decimals
  if (negative && dropped && rule == CutRule::Floor) {
    std::size_t k = digits.size();
    while (digits[k - 1] == '9') digits[--k] = '0';
    ++digits[k - 1];
  }
  const std::string number = (negative ? "-" : "") + digits + "e-" + std::to_string(decimals);
  return std::strtof(number.c_str(), nullptr) + 0.0f;
}

// Around every grid point of a spread of magnitudes, the 24 Singles on each side, and the grid's
// own values, both signs and both rules: the cut agrees bit for bit with the cut by the text.
TEST(RuntimeConvert, CutDecimalsAgreesWithTheCutOfTheShortestTextNearAndBetweenTheGridPoints) {
  int compared = 0;
  for (const int decimals : {0, 1, 2, 3, 4, 6}) {
    const double scale = std::pow(10.0, decimals);
    for (double k = 0; k < 5.0e6; k = k < 1000 ? k + 1 : k * 1.6 + 1) {
      for (const double sign : {1.0, -1.0}) {
        float x = static_cast<float>(sign * k / scale);
        for (int i = 0; i < 24; ++i) x = std::nextafter(x, -1e30f);
        for (int i = 0; i < 49; ++i, x = std::nextafter(x, 1e30f)) {
          for (const CutRule rule : {CutRule::Floor, CutRule::Truncate}) {
            const Single cut = CutDecimals(x, decimals, rule);
            const Single byText = CutByText(x, decimals, rule);
            ++compared;
            if (std::memcmp(&cut, &byText, sizeof cut) != 0) {
              ADD_FAILURE() << std::hexfloat << x << " to " << decimals << ": " << cut << " by text " << byText;
              return;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 500'000);
}

// A typed value is the Single nearest its decimal; cut to the decimals it was typed with, it
// stays that Single (in binary 1.05 * 100 is 104.99999, which cut to 1.04). A value with a digit
// more loses it: 1.055 and 1.059 give 1.05 (truncated and floored alike), -1.055 floors to -1.06
// and truncates to -1.05.
TEST(RuntimeConvert, CutDecimalsKeepsEveryTypedHundredthAndCutsTheNextDigit) {
  int kept = 0;
  for (int k = 0; k <= 2000; ++k) {
    const Single typed = static_cast<Single>(k / 100.0);
    const Single below = -static_cast<Single>((k + 1) / 100.0);
    for (const CutRule rule : {CutRule::Floor, CutRule::Truncate}) {
      kept += CutDecimals(typed, 2, rule) == typed && CutDecimals(-typed, 2, rule) == -typed;
      for (const double extra : {0.5, 0.9, 0.1}) {
        const Single longer = static_cast<Single>((k + extra) / 100.0);
        EXPECT_EQ(CutDecimals(longer, 2, rule), typed) << longer;
        EXPECT_EQ(CutDecimals(-longer, 2, rule), rule == CutRule::Floor ? below : -typed) << -longer;
      }
    }
  }
  EXPECT_EQ(kept, 2 * 2001);
}

TEST(RuntimeConvert, RoundIsBankersOnTheScaledValue) {
  EXPECT_EQ(Round(2.5), 2.0);
  EXPECT_EQ(Round(3.5), 4.0);
  EXPECT_EQ(Round(-2.5), -2.0);
  EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(Round(1.23456, 3), 1.235);
  EXPECT_EQ(ErrorNumberOf([] { Round(1.0, -1); }), 5);
}

TEST(RuntimeConvert, CStrOfSingleGivesSevenDigitsClassicForm) {
  struct Case {
    float in;
    const char* out;
  };
  const Case cases[] = {{0.1f, "0.1"},
                        {1.0f / 3.0f, "0.3333333"},
                        {1e20f, "1E+20"},
                        {123456789.0f, "1.234568E+08"},
                        {1234567.0f, "1234567"},
                        {12345678.0f, "1.234568E+07"},
                        {10000000.0f, "1E+07"},
                        {0.0001f, "0.0001"},
                        {0.00001f, "1E-05"},
                        {1.5e-7f, "1.5E-07"},
                        {-2.75f, "-2.75"},
                        {0.0f, "0"},
                        {-0.0f, "0"},
                        {100.0f, "100"},
                        {3.14159274f, "3.141593"},
                        {2.0f / 3.0f, "0.6666667"}};
  for (const Case& c : cases) EXPECT_EQ(CStr(c.in), c.out) << c.out;
}

TEST(RuntimeConvert, CStrOfDoubleGivesFifteenDigits) {
  EXPECT_EQ(CStr(0.1), "0.1");
  EXPECT_EQ(CStr(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(CStr(0.1 + 0.2), "0.3");
  EXPECT_EQ(CStr(123456789012345.0), "123456789012345");
  EXPECT_EQ(CStr(1e15), "1E+15");
  EXPECT_EQ(CStr(-1.5e-10), "-1.5E-10");
  EXPECT_EQ(CStr(static_cast<double>(0.1f)), "0.100000001490116");
  EXPECT_EQ(CStr(Long{-42}), "-42");
  EXPECT_EQ(CStr(Integer{7}), "7");
  EXPECT_EQ(CStr(true), "True");
}

TEST(RuntimeConvert, CStrUsesLocaleDecimalStrDoesNot) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  EXPECT_EQ(CStr(2.5), "2,5");
  EXPECT_EQ(CStr(1234.5f), "1234,5");
  EXPECT_EQ(CStr(1.5e20), "1,5E+20");
  EXPECT_EQ(Str(2.5), " 2.5");
}

TEST(RuntimeConvert, StrLeadsWithBlankAndDropsZeroBeforePoint) {
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(Integer{-5}), "-5");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(0.0), " 0");
  EXPECT_EQ(Str(1.0f / 3.0f), " .3333333");
  EXPECT_EQ(Str(1e20), " 1E+20");
}

TEST(RuntimeConvert, ValReadsTheLeadingNumber) {
  struct Case {
    const char* in;
    double out;
  };
  const Case cases[] = {{"12 kW", 12},        {"1,000", 1},         {"  -3.5e2x", -350},   {"", 0},
                        {"abc", 0},           {"1 2 3", 123},       {"\t4.5", 4.5},        {".5", 0.5},
                        {"-.5", -0.5},        {"1.2.3", 1.2},       {"1e", 1},             {"1e+", 1},
                        {"2D3", 2000},        {"&HFF", 255},        {"&hFFFF", -1},        {"&H10000", 65536},
                        {"&O17", 15},         {"&H", 0},            {"+7", 7},             {"--3", 0},
                        {"1,5k", 1},          {"3.14159", 3.14159}, {"- 3", -3},           {"1e-400", 0},
                        {"12\n34", 1234},     {"0x10", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(std::string_view(c.in)), c.out) << c.in;
}

// The data files' plain numbers must come out as the nearest double to the decimal, to the bit,
// as the C++ library's correctly rounded conversion gives it, on either side of 15 digits.
TEST(RuntimeConvert, ValOfAPlainDecimalIsTheNearestDoubleToTheBit) {
  const char* const cases[] = {"0.1", "-4.5", "96", "0.0", "-0", "+7.25", "5.", "123456789012345", "1234567890123456",
                               "0.000000000000001", "9999999999.99999", "-273.15", "3.14159265358979", "1.0000000000000001"};
  for (const char* text : cases) {
    const std::string_view in(text);
    double nearest = 0.0;
    const std::string_view digits = in.substr(in[0] == '+' ? 1 : 0);
    ASSERT_EQ(std::from_chars(digits.data(), digits.data() + digits.size(), nearest).ec, std::errc()) << text;
    const double read = Val(in);
    EXPECT_EQ(std::memcmp(&read, &nearest, sizeof read), 0) << text << ": " << read << " against " << nearest;
  }
  // -0 keeps its sign, as the general conversion keeps it.
  EXPECT_TRUE(std::signbit(Val("-0"sv)));
}

TEST(RuntimeConvert, ValIgnoresLocale) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  EXPECT_DOUBLE_EQ(Val("2.5"sv), 2.5);
  EXPECT_DOUBLE_EQ(Val("2,5"sv), 2.0);
}

TEST(RuntimeConvert, ValOverflowRaises6) { EXPECT_EQ(ErrorNumberOf([] { Val("1e400"sv); }), 6); }

TEST(RuntimeConvert, LocaleNumbersDefaultSigns) {
  EXPECT_TRUE(IsNumeric("1.5"s));
  EXPECT_TRUE(IsNumeric(" -1,234.5 "s));
  EXPECT_TRUE(IsNumeric("1e3"s));
  EXPECT_TRUE(IsNumeric("&H1F"s));
  EXPECT_FALSE(IsNumeric(""s));
  EXPECT_FALSE(IsNumeric("  "s));
  EXPECT_FALSE(IsNumeric("12 kW"s));
  EXPECT_FALSE(IsNumeric("1e"s));
  EXPECT_FALSE(IsNumeric("."s));
  EXPECT_FALSE(IsNumeric("-"s));
  EXPECT_DOUBLE_EQ(CDbl("1,234.5"s), 1234.5);
  EXPECT_DOUBLE_EQ(CDbl("-2.5E-1"s), -0.25);
  EXPECT_EQ(CInt("2.5"s), 2);
  EXPECT_EQ(ErrorNumberOf([] { CDbl("abc"s); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { CDbl(""s); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { CInt("40000"s); }), 6);
}

TEST(RuntimeConvert, LocaleNumbersSwedishSigns) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  EXPECT_DOUBLE_EQ(CDbl("1,5"s), 1.5);
  EXPECT_DOUBLE_EQ(CDbl("1\xC2\xA0" "234,5"s), 1234.5);
  EXPECT_TRUE(IsNumeric("-0,25"s));
  EXPECT_FALSE(IsNumeric("1.5"s));
  EXPECT_EQ(ErrorNumberOf([] { CDbl("1.5"s); }), 13);
  // What CStr writes, CDbl reads back.
  EXPECT_DOUBLE_EQ(CDbl(CStr(0.125)), 0.125);
  EXPECT_FLOAT_EQ(CSng(CStr(1.1f)), 1.1f);
}

TEST(RuntimeConvert, CBool) {
  EXPECT_TRUE(CBool(Variant(0.1)));
  EXPECT_FALSE(CBool(Variant(0.0)));
  EXPECT_TRUE(CBool(Variant("true")));
  EXPECT_FALSE(CBool(Variant(" False ")));
  EXPECT_TRUE(CBool(Variant("-1")));
  EXPECT_EQ(ErrorNumberOf([] { CBool(Variant("yes")); }), 13);
}

// ---------------------------------------------------------------- strings

const std::string kSwedish = "\xC3\xA5\xC3\xA4\xC3\xB6";  // åäö

TEST(RuntimeStrings, PositionsCountCharactersNotBytes) {
  const std::string s = "K" + kSwedish + "rv";  // 6 characters, 9 bytes
  EXPECT_EQ(Len(s), 6);
  EXPECT_EQ(Left(s, 2), "K\xC3\xA5");
  EXPECT_EQ(Right(s, 3), "\xC3\xB6rv");
  EXPECT_EQ(Mid(s, 3, 2), "\xC3\xA4\xC3\xB6");
  EXPECT_EQ(Mid(s, 4), "\xC3\xB6rv");
  EXPECT_EQ(InStr(s, "r"), 5);
  EXPECT_EQ(InStr(s, "\xC3\xB6"), 4);
  EXPECT_EQ(InStrRev(s, "\xC3\xA5"), 2);
}

TEST(RuntimeStrings, LeftRightMidEdges) {
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("abc", 10), "abc");
  EXPECT_EQ(Mid("abc", 4), "");
  EXPECT_EQ(Mid("abc", 10, 2), "");
  EXPECT_EQ(Mid("abc", 2, 100), "bc");
  EXPECT_EQ(ErrorNumberOf([] { Left("abc", -1); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { Mid("abc", 0); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { Mid("abc", 1, -1); }), 5);
}

TEST(RuntimeStrings, InStrStartAndCompareMode) {
  EXPECT_EQ(InStr(1, "abcabc", "c"), 3);
  EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
  EXPECT_EQ(InStr(7, "abcabc", "c"), 0);
  EXPECT_EQ(InStr(2, "abc", ""), 2);
  EXPECT_EQ(InStr(1, "", ""), 0);
  EXPECT_EQ(InStr(1, "abc", "B"), 0);
  EXPECT_EQ(InStr(1, "abc", "B", CompareMethod::Text), 2);
  EXPECT_EQ(InStr(1, "V\xC3\x84RME", "\xC3\xA4rm", CompareMethod::Text), 2);  // ÄRM vs ärm
  EXPECT_EQ(ErrorNumberOf([] { InStr(0, "abc", "a"); }), 5);
  EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
  EXPECT_EQ(InStrRev("a\\b\\c", "\\", 3), 2);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("abcABC", "a", -1, CompareMethod::Text), 4);
}

TEST(RuntimeStrings, TrimOnlyBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
}

TEST(RuntimeStrings, CaseMappingCoversSwedishLetters) {
  EXPECT_EQ(UCase("abc " + kSwedish + " \xC3\xA9\xC3\xBC"), "ABC \xC3\x85\xC3\x84\xC3\x96 \xC3\x89\xC3\x9C");
  EXPECT_EQ(LCase("\xC3\x85\xC3\x84\xC3\x96XY"), kSwedish + "xy");
  EXPECT_EQ(UCase("\xC3\x9F"), "\xC3\x9F");            // ß has no capital in the code page
  EXPECT_EQ(UCase("\xC3\xB7"), "\xC3\xB7");            // ÷ is no letter
  EXPECT_EQ(UCase("\xC3\xBF\xC5\xA1"), "\xC5\xB8\xC5\xA0");  // ÿš -> ŸŠ
  EXPECT_EQ(LCase("\xC5\xB8"), "\xC3\xBF");
}

TEST(RuntimeStrings, StrCompOrdersByCodePage) {
  EXPECT_EQ(StrComp("a", "b"), -1);
  EXPECT_EQ(StrComp("B", "a"), -1);
  EXPECT_EQ(StrComp("B", "a", CompareMethod::Text), 1);
  EXPECT_EQ(StrComp("abc", "ABC", CompareMethod::Text), 0);
  EXPECT_EQ(StrComp("ab", "abc"), -1);
  EXPECT_EQ(StrComp("\xE2\x82\xAC", "\xC2\xA0"), -1);  // € is 0x80, below 0xA0
}

TEST(RuntimeStrings, ReplaceClassic) {
  EXPECT_EQ(Replace("a.b.c", ".", ","), "a,b,c");
  EXPECT_EQ(Replace("a.b.c", ".", "", 1, 1), "ab.c");
  EXPECT_EQ(Replace("a.b.c", ".", "-", 3), "b-c");  // the result starts at start
  EXPECT_EQ(Replace("aXbxc", "x", "_", 1, -1, CompareMethod::Text), "a_b_c");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace(kSwedish, "\xC3\xA4", "a"), "\xC3\xA5" "a\xC3\xB6");
}

TEST(RuntimeStrings, Split) {
  std::vector<std::string> parts = Split("a\tb\t", "\t");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "a");
  EXPECT_EQ(parts[1], "b");
  EXPECT_EQ(parts[2], "");
  EXPECT_TRUE(Split("", ",").empty());
  EXPECT_EQ(Split("abc", "").size(), 1u);
  EXPECT_EQ(Split("a,b,c,d", ",", 2).size(), 2u);
  EXPECT_EQ(Split("a,b,c,d", ",", 2)[1], "b,c,d");
  EXPECT_EQ(Split("aXbxc", "x", -1, CompareMethod::Text).size(), 3u);
  EXPECT_EQ(Split("one two"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Split("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(RuntimeStrings, StringAndChr) {
  EXPECT_EQ(String(3, "xyz"), "xxx");
  EXPECT_EQ(String(2, "\xC3\xA4x"), "\xC3\xA4\xC3\xA4");
  EXPECT_EQ(ErrorNumberOf([] { String(1, ""); }), 5);
  // A character's 1252 code as the files are written with it.
  EXPECT_EQ(Utf8ToCp1252("A"), std::string(1, char(65)));
  EXPECT_EQ(Utf8ToCp1252("\xC3\xA5"), std::string(1, char(0xE5)));
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), std::string(1, char(0x80)));  // €
  EXPECT_EQ(Utf8ToCp1252("\xE2\x80\x99"), std::string(1, char(146)));   // right single quotation mark
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), std::string(1, char(63)));    // not in the code page: "?"
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(0xE4), "\xC3\xA4");
  EXPECT_EQ(Chr(146), "\xE2\x80\x99");
  EXPECT_EQ(Chr(0), std::string(1, '\0'));
  EXPECT_EQ(ErrorNumberOf([] { Chr(256); }), 5);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(Utf8ToCp1252(Chr(c)), std::string(1, static_cast<char>(c))) << c;
}

}  // namespace
}  // namespace qn7
