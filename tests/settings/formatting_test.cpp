/*
 * Pins how calculated values are rounded, cut and turned into text for windows, printouts and
 * files. Plain tests call the free functions with tables of input and expected result, under
 * default or Swedish number signs held in force by a scoped object. Tests that reach the settings
 * object, its language texts or the building input run on a state fixture, because those are
 * shared by the whole program. The sections go from bare arithmetic to number texts, then units
 * and month names, and end by checking that the shipped language files hold the texts that one of
 * the functions looks up.
 */
#include "settings/formatting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <regex>
#include <string>

#include "app/program.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/error_number.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ShippedTextNumbers;

using test::ErrorNumberOf;

// Base for the tests that touch shared program state. The member keeps the default signs in force
// for as long as the fixture object lives, so a test body needs no signs of its own.
class FormattingTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs{defaultLocaleSigns()};
};

// ---- Significant digits and cutting ------------------------------------------------------------

TEST(FormattingSignificant, RoundToSignificantDigitsRoundsHalvesUp) {
  struct Case {
    double x, n, expected;
  };
  // Halves go towards plus infinity, not away from zero: 1250 at two digits is 12.5 hundreds and
  // becomes 1300, while -1250 becomes -1200. The 999.6 row carries over into a new leading digit.
  const Case cases[] = {
      {1234.5, 3, 1230},   {0.0012345, 2, 0.0012}, {-1.25, 2, -1.2}, {1250, 2, 1300},
      {-1250, 2, -1200},   {999.6, 3, 1000},       {1000, 1, 1000},  {0.05, 1, 0.05},
  };
  for (const Case& c : cases) {
    // The tolerance is relative, since scaling by powers of ten leaves a binary error that grows
    // with the value. An expected 0 would make the tolerance 0 as well.
    EXPECT_NEAR(RoundToSignificantDigits(c.x, c.n), c.expected, 1e-12 * std::abs(c.expected)) << c.x << " " << c.n;
  }
}

TEST(FormattingSignificant, CutToSignificantDigitsCutsDownwardOrKeepsTheValue) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  // The cut is a floor at the last digit kept. 1234.56 is 12.3456 hundreds and falls to 12, giving
  // 1200; -1.25 is -12.5 tenths and falls to -13, giving -1.3.
  EXPECT_DOUBLE_EQ(CutToSignificantDigits(Variant(1234.56), Variant(Integer{2})).ToDouble(), 1200);
  EXPECT_DOUBLE_EQ(CutToSignificantDigits(Variant(-1.25), Variant(Integer{2})).ToDouble(), -1.3);
  EXPECT_DOUBLE_EQ(CutToSignificantDigits(Variant(0.0456), Variant(Integer{1})).ToDouble(), 0.04);
  // Values as large as these give an Empty variant instead of a number, so a caller has to be
  // ready for Empty.
  EXPECT_TRUE(CutToSignificantDigits(Variant(1e25), Variant(Integer{2})).IsEmpty());
  EXPECT_TRUE(CutToSignificantDigits(Variant(-3e25), Variant(Integer{2})).IsEmpty());
  // Nine digits of the Single 0.1 bring up its binary tail (0.100000001): the value itself is kept.
  const Variant kept = CutToSignificantDigits(Variant(Single{0.1f}), Variant(Integer{9}));
  // The type is checked along with the value: a kept value comes back as the Single it was, not
  // widened to Double.
  EXPECT_EQ(kept.Type(), VbVarType::Single);
  EXPECT_EQ(kept.GetSingle(), 0.1f);
}

TEST(FormattingSignificant, TruncateToSignificantKeepsWhatItCannotCut) {
  EXPECT_DOUBLE_EQ(TruncateToSignificant(Variant(1234.56), Variant(Integer{2})).ToDouble(), 1200);
  EXPECT_DOUBLE_EQ(TruncateToSignificant(Variant(0.0123456), Variant(Integer{2})).ToDouble(), 0.012);
  // Negative numbers, zero and text pass through with type and value unchanged. This differs from
  // CutToSignificantDigits, which does cut a negative value.
  const Variant negative = TruncateToSignificant(Variant(Integer{-5}), Variant(Integer{2}));
  EXPECT_EQ(negative.Type(), VbVarType::Integer);
  EXPECT_EQ(negative.ToDouble(), -5);
  EXPECT_EQ(TruncateToSignificant(Variant(Single{0.0f}), Variant(Integer{2})).Type(), VbVarType::Single);
  const Variant text = TruncateToSignificant(Variant("abc"), Variant(Integer{2}));
  EXPECT_EQ(text.GetString(), "abc");
}

TEST(FormattingSignificant, RoundAtLeadingDigit) {
  struct Case {
    double x;
    const char* mode;
    Single expected;
  };
  // MAX goes away from zero and MIN towards it, as 1234 shows with 2000 and 1000. A value close to
  // a whole leading digit takes that digit in either mode: 1005 with MAX stays at 1000 and 1995
  // with MIN becomes 2000. The mode is compared with its case, so "max" matches neither and gives
  // 0.
  const Case cases[] = {
      {1234, "MAX", 2000},  {1005, "MAX", 1000},  {-1234, "MAX", -2000}, {1995, "MIN", 2000},
      {1234, "MIN", 1000},  {1234, "max", 0},     {0, "MAX", 0},         {0.0234, "MAX", 0.03f},
      {1000, "MAX", 1000},  {-1995, "MIN", -2000},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundAtLeadingDigit(c.x, c.mode), c.expected) << c.x << c.mode;
}

// These two concepts ask whether a call compiles for a type, without running it. They let the test
// below assert at compile time that a Double is refused, which an ordinary expectation could not
// do because the call would stop the build.
template <class T>
concept CutsAsDisplayed = requires(T x) { TruncateForDisplay(x); };
template <class T>
concept CutsDecimals = requires(T x) { CutDecimals(x, 3); };

TEST(FormattingSignificant, TruncationAndFractions) {
  // Thousandths cut towards minus infinity: -1234.5 falls to -1235.
  EXPECT_FLOAT_EQ(CutDecimals(-1.2345f, 3), -1.235f);
  EXPECT_FLOAT_EQ(CutDecimals(1.2345f, 3), 1.234f);
  // The number of decimals hangs on the signed value: below 10 three are kept, from 10 up two.
  // That is why -12.3456 keeps three decimals while 12.3456 keeps two, and its cut again goes
  // downward, from -12345.6 thousandths to -12346.
  EXPECT_FLOAT_EQ(TruncateForDisplay(9.87654f), 9.876f);
  EXPECT_FLOAT_EQ(TruncateForDisplay(12.3456f), 12.34f);
  EXPECT_FLOAT_EQ(TruncateForDisplay(-12.3456f), -12.346f);  // below 10: three decimals
  EXPECT_EQ(ErrorNumberOf([] { CutDecimals(1e36f, 3); }), 6);  // 1e39 is no Single
  // A Single is cut as a Single: 0.57 x 1000 = 570 and 15.3 x 100 = 1530 exactly, so the value
  // stays (the hot water's summer and winter limits are stored so). 9.8765 still loses its
  // fourth decimal, 12.345 its third. A Double cannot reach the cut: widened, 0.32 is
  // 0.3199999928 and would fall to 0.319.
  EXPECT_EQ(CutDecimals(0.57f, 3), 0.57f);
  // A downward cut would turn the slightest binary error in a negative value into a whole step,
  // here -0.291, so an exact comparison is used and not a near one.
  EXPECT_EQ(CutDecimals(-0.29f, 3), -0.29f);
  static_assert(CutsAsDisplayed<Single> && !CutsAsDisplayed<double>);
  static_assert(CutsDecimals<Single> && !CutsDecimals<double>);
  EXPECT_EQ(TruncateForDisplay(0.32f), 0.32f);
  EXPECT_EQ(TruncateForDisplay(15.3f), 15.3f);
  EXPECT_EQ(TruncateForDisplay(9.8765f), 9.876f);
  EXPECT_EQ(TruncateForDisplay(12.345f), 12.34f);

  struct Case {
    double x;
    Single expected;
  };
  // The fraction keeps the sign of its number, so -2.75 gives -0.75 and not the 0.25 that a floor
  // would leave. The large values show a limit on size: 40000.25 still has its fraction, but
  // 62000.5 and -62000.5 give 0.
  for (const Case& c : {Case{2.75, 0.75f}, Case{-2.75, -0.75f}, Case{40000.25, 0.25f}, Case{62000, 0.0f},
                        Case{62000.5, 0.0f}, Case{-2.3, -0.3f}, Case{-62000.5, 0.0f}})
    EXPECT_FLOAT_EQ(FractionPart(c.x), c.expected) << c.x;
}

// Every three-decimal value below 10 shows as typed (in binary 0.251 * 1000 is 250.99998, which
// cut to 0.25); a fourth decimal is cut, 0.2514 and 0.2519 show 0.251. From 10 up two decimals:
// 12.34 stays, 12.345 shows 12.34.
TEST(FormattingSignificant, TruncateForDisplayShowsEveryTypedValue) {
  // Kept values are counted and compared once after the loop, so a systematic error is reported as
  // one number instead of thousands of failures. The bounds are inclusive: 0 to 9999 makes 10000
  // values.
  int kept = 0;
  for (int k = 0; k <= 9999; ++k) {
    const Single typed = static_cast<Single>(k / 1000.0);
    kept += TruncateForDisplay(typed) == typed;
    // Adds four or nine tenths of a thousandth. The second would round up to the next thousandth,
    // so it tells a cut from a rounding.
    for (const double extra : {0.4, 0.9}) {
      const Single longer = static_cast<Single>((k + extra) / 1000.0);
      EXPECT_EQ(TruncateForDisplay(longer), typed) << longer;
    }
  }
  EXPECT_EQ(kept, 10000);
  // From 10.00 to 99.99 in hundredths. Half a hundredth more, such as 10.005, must fall back to
  // 10.00. The assertions stop at the first failure.
  for (int k = 1000; k <= 9999; ++k) {
    const Single typed = static_cast<Single>(k / 100.0);
    ASSERT_EQ(TruncateForDisplay(typed), typed) << typed;
    ASSERT_EQ(TruncateForDisplay(static_cast<Single>((k + 0.5) / 100.0)), typed) << typed;
  }
}

TEST(FormattingSignificant, RoundToStepByEachRule) {
  struct Case {
    Single x, step, expected;
  };
  // Halves go away from zero here, unlike in RoundToSignificantDigits: 6.25 is 2.5 steps of 2.5
  // and becomes 3 steps, 7.5, and -2.5 by step 1 becomes -3. In the rows with step 0 the result
  // has one decimal, 1.26 giving 1.3.
  const Case cases[] = {
      {1.26f, 0.0f, 1.3f},    {-1.26f, 0.0f, -1.3f},  {0.0f, 0.0f, 0.0f},     {7.4f, 2.5f, 7.5f},
      {-7.4f, 2.5f, -7.5f},   {6.25f, 2.5f, 7.5f},    {1.25f, 0.1f, 1.3f},    {1.245f, 0.01f, 1.25f},
      {2.5f, 1.0f, 3.0f},     {-2.5f, 1.0f, -3.0f},   {1.2345f, 0.001f, 1.235f}, {0.123456f, 0.0001f, 0.1235f},
      {0.123456f, 0.00001f, 0.12346f}, {0.15f, 0.0f, 0.2f},
  };
  // The same table runs under point and comma, since the rounded number must not depend on the
  // decimal sign in force.
  for (const LocaleSigns& s : {defaultLocaleSigns(), swedishLocaleSigns()}) {
    ScopedLocaleSigns scoped(s);
    for (const Case& c : cases)
      EXPECT_FLOAT_EQ(RoundToStep(c.x, c.step), c.expected) << c.x << " step " << c.step << " " << s.decimal;
  }
}

// ---- Texts of numbers -----------------------------------------------------------------------------

TEST(FormattingText, FormatSignificantModeForty) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  struct Case {
    double d, v, s;
    const char* expected;
  };
  // In these rows d from 0 up is a count of decimals and a negative d a count of significant
  // digits, while s divides by a power of ten first: 1234.5 with s 3 is 1.2345 and shows "1.2". A
  // d of 20 or 25 gives "?". With d -3, 0.456 is rounded to 0.46 and then printed with three
  // decimals, hence "0.460".
  const Case cases[] = {
      {2, 3.14159, 0, "3.14"},    {0, 2.5, 0, "3"},          {-3, 12.3456, 0, "12.3"},  {-3, 123.456, 0, "123"},
      {-3, 1234.5, 0, "1230"},    {25, 1.5, 0, "?"},         {20, 1.5, 0, "?"},        {3, 0, 0, "0.000"},
      {-3, 0, 0, "0.00"},         {-1, 0, 0, "0"},           {0, 0, 0, "0"},           {-3, 0.456, 0, "0.460"},
      {-3, 0.0123456, 0, "0.012"}, {-3, -12.3456, 0, "-12.3"}, {-3, -0.456, 0, "-0.460"}, {1, 1234.5, 3, "1.2"},
      {0, 1234.5, 2, "12"},        {-2, 987, 0, "1000"},  // a mantissa below 1 keeps a digit fewer
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatSignificant(c.d, c.v, c.s, kFormatSignificantMode), c.expected) << c.d << " " << c.v;
}

TEST(FormattingText, FormatSignificantOtherModesAndTheSystemSign) {
  {
    ScopedLocaleSigns signs(defaultLocaleSigns());
    // With these modes d and s are 0 and the mode itself is the number of significant digits:
    // 1234.5 in mode 3 is "1230", 0.012345 in mode 2 is "0.012".
    EXPECT_EQ(FormatSignificant(0, 1234.5, 0, 3), "1230");
    EXPECT_EQ(FormatSignificant(0, 0.012345, 0, 2), "0.012");
    EXPECT_EQ(FormatSignificant(0, 0, 0, 3), "0");
  }
  // The inner block has ended, so its default signs are gone before the Swedish ones are set.
  ScopedLocaleSigns signs(swedishLocaleSigns());
  EXPECT_EQ(FormatSignificant(2, 3.14159, 0, kFormatSignificantMode), "3,14");
  EXPECT_EQ(FormatSignificant(-3, 12.3456, 0, kFormatSignificantMode), "12,3");
  EXPECT_EQ(FormatSignificant(-3, 0.456, 0, kFormatSignificantMode), "0,460");
}

TEST(FormattingText, FormatNumberForPrintShowsTheDecimalsANumberNeeds) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  struct Case {
    Variant v;
    Integer k;
    const char* expected;
  };
  // k is the largest number of decimals; trailing zeros are dropped. A value with a fraction that
  // rounds away keeps one zero, so 12.0001 shows "12.0" where an exact 12.0 shows "12". Values of
  // the whole types come out without decimals.
  const Case cases[] = {
      {Variant(Integer{12}), 3, "12"},   {Variant(Long{70000}), 3, "70000"}, {Variant(Single{12.5f}), 3, "12.5"},
      {Variant(12.3456), 3, "12.346"},   {Variant(12.3004), 3, "12.3"},      {Variant(-12.3456), 2, "-12.35"},
      {Variant(-2.5), 1, "-2.5"},        {Variant(12.0), 3, "12"},           {Variant(12.34), 3, "12.34"},
      {Variant(12.0001), 3, "12.0"},     {Variant(1.23456), 4, "1.2346"},    {Variant(2.3), 4, "2.3"},
      {Variant(62000.25), 3, "62000.25"}, {Variant(Single{0.125f}), 1, "0.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumberForPrint(c.v, c.k), c.expected) << c.v.ToDouble() << " k " << c.k;
}

TEST(FormattingText, FormatNumberForPrintRoundsTheCallersValueToSignificantDigits) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  // The third argument rounds the variant in place before the text is made, so the caller's own
  // value changes. Code that needs the unrounded number afterwards must pass a copy.
  Variant v(1234.5);
  EXPECT_EQ(FormatNumberForPrint(v, 2, 2.0), "1200");
  EXPECT_DOUBLE_EQ(v.ToDouble(), 1200);
  Variant negative(-0.012345);
  EXPECT_EQ(FormatNumberForPrint(negative, 5, 3.0), "-0.0123");
  EXPECT_DOUBLE_EQ(negative.ToDouble(), -0.0123);
  Variant zero(Integer{0});
  EXPECT_EQ(FormatNumberForPrint(zero, 2, 3.0), "0");
  Variant whole(Integer{7});
  EXPECT_EQ(FormatNumberForPrint(whole, 2, 3.0), "7");
  // The written-back value is a Double even when the number was an Integer and did not change.
  EXPECT_EQ(whole.Type(), VbVarType::Double);
}

TEST(FormattingText, FormatWithDigits) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  struct Case {
    double v;
    Integer n;
    const char* expected;
  };
  // The digits before the point are taken from n and the rest become decimals, so 12.3456 with 3
  // shows "12.3". An exact power of ten gets one decimal more: 1 shows "1.000" but 1.23456 "1.23",
  // and 10 shows "10.00". Whole digits are not zeroed: 1234.5 shows "1235", not 1230.
  const Case cases[] = {
      {1.23456, 3, "1.23"}, {1, 3, "1.000"},       {0, 2, "0.00"},        {5e-11, 0, "0"},
      {12.3456, 3, "12.3"}, {0.123456, 3, "0.123"}, {0.0123456, 3, "0.012"}, {1234.5, 3, "1235"},
      {-1.23456, 3, "-1.23"}, {10, 3, "10.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWithDigits(Variant(c.v), c.n), c.expected) << c.v << " " << c.n;
}

TEST_F(FormattingTest, ChoiceOrNumberText) {
  Language& l = popt().Language();
  // The test supplies the three texts itself, so it does not depend on the contents of a language
  // file. Values 0, 1 and 2 pick texts 369, 370 and 371 whatever the variant's type; other
  // numbers, 2.5 as well as 3, are shown with two decimals.
  l.SetStrings(369, "Tung");
  l.SetStrings(370, "Medeltung");
  l.SetStrings(371, "Lätt");
  EXPECT_EQ(ChoiceOrNumberText(Variant(0.0)), "Tung");
  EXPECT_EQ(ChoiceOrNumberText(Variant(Integer{1})), "Medeltung");
  EXPECT_EQ(ChoiceOrNumberText(Variant(Single{2.0f})), "Lätt");
  EXPECT_EQ(ChoiceOrNumberText(Variant(2.5)), "2.50");
  EXPECT_EQ(ChoiceOrNumberText(Variant(Integer{3})), "3.00");
}

TEST(FormattingPrinted, PrintedNumberTextKeepsWholeNumbersAndSizesTheDecimals) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  struct Case {
    Variant v;
    const char* expected;
  };
  // Decimals are chosen from the size before rounding, and only if the general text has a decimal
  // sign. With an exponent it is the mantissa that is sized: 1.5e-7 counts as 1.5 and gets three
  // decimals, where its real size would print nothing but zeros.
  const Case cases[] = {
      {Variant(Single{2.0f}), "2"},           // no decimal sign: the general text
      {Variant(Integer{1500}), "1500"},
      {Variant(Single{0.5f}), "0,5000"},      // below 1: four decimals
      {Variant(Single{-0.25f}), "-0,2500"},   // by size, whatever the sign
      {Variant(Single{1.25f}), "1,250"},      // below 10: three
      {Variant(9.99951), "10,000"},           // 9.99951 is below 10; rounded at three decimals
      {Variant(Single{12.5f}), "12,50"},      // below 100: two
      {Variant(Single{999.5f}), "999,5"},     // below 1000: one
      {Variant(Single{1234.5f}), "1235"},     // from 1000: none, halves away from zero
      {Variant(1.5e-7), "1,500E-7"},          // an exponent in the text
  };
  for (const Case& c : cases) EXPECT_EQ(PrintedNumberText(c.v), c.expected) << CStr(c.v);
}

// Only a point that stands in a number becomes the decimal sign in force; one in a name, a
// version or a sentence stays.
TEST(FormattingText, WithDecimalSignPutsTheSignInForceInNumbersOnly) {
  const ScopedLocaleSigns swedish{swedishLocaleSigns()};
  // A point is changed when a digit follows it and a digit, a space or the like comes before it,
  // so ".02" counts as a number. A letter in front ("Ver.2"), a second point ("2.3.1") or no digit
  // after ("1.") leaves it alone. Commas already there stay.
  const std::pair<const char*, const char*> cases[] = {
      {"0.34", "0,34"},
      {"-12.5", "-12,5"},
      {"Tyngdfaktor  .02 actv ", "Tyngdfaktor  ,02 actv "},
      {"*  1.5  =", "*  1,5  ="},
      {"( 0,35 - 0.35) = 0,00", "( 0,35 - 0,35) = 0,00"},
      {"Standard (0.3)", "Standard (0,3)"},
      {"12", "12"},
      {"qn7.ini", "qn7.ini"},
      {"kap. 9", "kap. 9"},
      {"Ver.2", "Ver.2"},
      {"2.3.1", "2.3.1"},
      {"1.", "1."},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(WithDecimalSign(text), shown) << text;
  // The later object takes over for the rest of the test. With a point as the sign in force the
  // text must come back unchanged.
  const ScopedLocaleSigns english{defaultLocaleSigns()};
  EXPECT_EQ(WithDecimalSign("0.34 and .02"), "0.34 and .02");
}

TEST(FormattingText, ParseSiPrefixedNumber) {
  struct Case {
    const char* text;
    Single expected;
  };
  // The prefix is the last character and its case counts: "3M" is millions, "3m" thousandths, and
  // "2K" has no prefix. In "5 kW" the last character is W, so the k is not applied. The number
  // itself is read up to the first character that does not fit, so "1,5k" is 1 times 1000.
  const Case cases[] = {
      {"2.5k", 2500.0f}, {"3M", 3e6f},    {"3m", 0.003f},  {"42", 42.0f}, {"", 0.0f},     {"1,5k", 1000.0f},
      {"7p", 7e-12f},    {"2G", 2e9f},    {"1T", 1e12f},   {"4y", 4e-6f}, {"5n", 5e-9f},  {"5 kW", 5.0f},
      {"k", 0.0f},       {"2K", 2.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ParseSiPrefixedNumber(c.text), c.expected) << c.text;
}

// ---- Units --------------------------------------------------------------------------------------

class FormattingUnits : public FormattingTest {
 protected:
  void SetUp() override {
    FormattingTest::SetUp();
    // Order matters: were the settings object made later, by a test's first call, it would
    // overwrite the year word set on the next line.
    popt();  // the settings object's language sets the year word when it is made
    YearWord() = "år";
  }
  void TearDown() override {
    // The year word was replaced for the test, so the language texts are reset here before the
    // base fixture tears down the rest.
    ResetLanguageTextsState();
    FormattingTest::TearDown();
  }
};

TEST_F(FormattingUnits, UnitTexts) {
  // The index is the unit code used throughout these tests. Power codes 0 and 1 are per square
  // metre, 2 to 5 totals; energy codes 0 to 3 are per square metre and 4 to 7 totals.
  const char* power[] = {"W/m²", "kW/m²", "W", "kW", "MW", "GW"};
  for (int u = 0; u <= 5; ++u) EXPECT_EQ(PowerUnitText(u), power[u]);
  const char* energy[] = {"Wh/m²,år", "kWh/m²,år", "MWh/m²,år", "GWh/m²,år", "Wh/år", "kWh/år", "MWh/år", "GWh/år"};
  for (int u = 0; u <= 7; ++u) EXPECT_EQ(EnergyUnitText(u), energy[u]);
  EXPECT_EQ(PowerUnitText(9), "???");
  // A fractional code is not rounded to a neighbouring unit.
  EXPECT_EQ(PowerUnitText(1.5), "???");
  EXPECT_EQ(EnergyUnitText(-1), "???");
}

TEST_F(FormattingUnits, MissingUnitsFollowTheSettings) {
  EXPECT_EQ(PowerUnitText(), "W/m²");      // StaplesPropPSort 0
  EXPECT_EQ(EnergyUnitText(), "kWh/m²,år");  // StaplesPropESort 1
  // Both settings now name totals, kW and MWh, so the area suffixes below add nothing to the text.
  popt().StaplesPropPSort = 3;
  popt().StaplesPropESort = 6;
  EXPECT_EQ(PowerUnitText(), "kW");
  EXPECT_EQ(EnergyUnitText(), "MWh/år");
  EXPECT_EQ(PerPowerUnitText("kr"), "kr/kW");
  EXPECT_EQ(PerEnergyUnitText("kr"), "kr/MWh");
  EXPECT_EQ(PerAreaSuffixForPower("kr"), "kr");
  EXPECT_EQ(PerAreaSuffixForEnergy("kr"), "kr");
  // A total needs the floor area, which is taken from the building input when no argument gives
  // it. 20 W/m² over 1000 m² is 20000 W, or 20 kW; 120 Wh/m² gives 120000 Wh, or 0.12 MWh.
  Bv().Bv_Totalyta = 1000;
  EXPECT_FLOAT_EQ(ToPowerUnit(20), 20.0f);
  EXPECT_FLOAT_EQ(ToEnergyUnit(120), 0.12f);
}

TEST_F(FormattingUnits, PerUnitSuffixes) {
  // The per-unit text leaves out the area, so codes 0 and 2 both give "t/W"; the square metre
  // comes from the separate suffix function. The year is left out in the same way for energy.
  const char* perPower[] = {"t/W", "t/kW", "t/W", "t/kW", "t/MW", "t/GW"};
  const char* areaPower[] = {"t/m²", "t/m²", "t", "t", "t", "t"};
  for (int u = 0; u <= 5; ++u) {
    EXPECT_EQ(PerPowerUnitText("t", u), perPower[u]);
    EXPECT_EQ(PerAreaSuffixForPower("t", u), areaPower[u]);
  }
  const char* perEnergy[] = {"t/Wh", "t/kWh", "t/MWh", "t/GWh", "t/Wh", "t/kWh", "t/MWh", "t/GWh"};
  for (int u = 0; u <= 7; ++u) {
    EXPECT_EQ(PerEnergyUnitText("t", u), perEnergy[u]);
    EXPECT_EQ(PerAreaSuffixForEnergy("t", u), u <= 3 ? "t/m²" : "t");
  }
  for (double bad : {-1.0, 8.0, 2.5}) {
    EXPECT_EQ(PerEnergyUnitText("t", bad), "t/???");
    EXPECT_EQ(PerAreaSuffixForEnergy("t", bad), "t/???");
  }
  EXPECT_EQ(PerPowerUnitText("t", 6), "t/???");
  EXPECT_EQ(PerAreaSuffixForPower("t", 6), "t/???");
}

TEST_F(FormattingUnits, ConversionsToTheUnit) {
  EXPECT_FLOAT_EQ(ToEnergyUnit(120, 5, 1000), 120.0f);
  EXPECT_FLOAT_EQ(ToPowerUnit(20, 4, 1000), 0.02f);
  const Single power[] = {20.0f, 0.02f, 20000.0f, 20.0f, 0.02f, 0.00002f};
  for (int u = 0; u <= 5; ++u) EXPECT_FLOAT_EQ(ToPowerUnit(20, u, 1000), power[u]) << u;
  // The input is in Wh/m², so 1500 over 1000 m² is 1.5 million Wh: 1500 kWh for code 5 and 1.5 MWh
  // for code 6. The first four codes ignore the area.
  const Single energy[] = {1500.0f, 1.5f, 0.0015f, 0.0000015f, 1500000.0f, 1500.0f, 1.5f, 0.0015f};
  for (int u = 0; u <= 7; ++u) EXPECT_FLOAT_EQ(ToEnergyUnit(1500, u, 1000), energy[u]) << u;
  // An unknown unit code gives 0, not an error, while the matching unit text shows question marks.
  EXPECT_EQ(ToPowerUnit(20, 9, 1000), 0.0f);
  EXPECT_EQ(ToEnergyUnit(20, 8, 1000), 0.0f);
}

// ---- Months and dates -----------------------------------------------------------------------------

TEST(FormattingDates, MonthNamesAndDays) {
  EXPECT_EQ(MonthName(0), "År");
  EXPECT_EQ(MonthName(1), "Januari");
  EXPECT_EQ(MonthName(5), "Maj");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(13), "Periodtyp 13");
  EXPECT_EQ(MonthName(-1), "Periodtyp -1");
  // Index 0 is the whole year and February has 28 days, so leap years do not enter. Number 13 has
  // no month name but still counts 31 days.
  const Integer days[] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
  for (Integer m = 0; m <= 13; ++m) EXPECT_EQ(DaysInMonth(m), days[m]) << m;
}

// The windows' month lists speak the language in use; the files and exports keep MonthName.
TEST_F(FormattingTest, TheMonthNamesShownFollowTheLanguage) {
  popt().Language().LanguageName = "english";
  EXPECT_EQ(MonthNameShown(0), "Year");
  EXPECT_EQ(MonthNameShown(1), "January");
  EXPECT_EQ(MonthNameShown(5), "May");
  EXPECT_EQ(MonthNameShown(12), "December");
  // Still Swedish while the language in use is English, since what is written to files must read
  // the same in any language.
  EXPECT_EQ(MonthName(1), "Januari");
  popt().Language().LanguageName = "svenska";
  EXPECT_EQ(MonthNameShown(1), "Januari");
  EXPECT_EQ(MonthNameShown(5), "Maj");
  EXPECT_EQ(MonthNameShown(13), "Periodtyp 13");
}

// The windows' month names and their three-letter forms are the language file's texts 3821 to
// 3832, so a language of the user's own names its months; a month the file lacks keeps the
// built-in name of the language shown.
TEST_F(FormattingTest, TheMonthNamesShownAreTheLanguageFilesOwn) {
  Language& texts = popt().Language();
  texts.LanguageName = "deutsch";
  // A month's text number is 3820 plus the month, so 3823 is March and 3825 May. October is left
  // unset to reach the fallback.
  texts.SetStrings(3823, "März");
  texts.SetStrings(3825, "Mai");
  const struct {
    Integer month;
    const char* name;
    const char* abbreviation;
  } cases[] = {
      {3, "März", "Mär"},  // three letters, the ä of two bytes kept whole
      {5, "Mai", "Mai"},
      {10, "Oktober", "Okt"},  // no line: the Swedish name the program falls back on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthNameShown(c.month), c.name) << c.month;
    EXPECT_EQ(MonthAbbreviationShown(c.month), c.abbreviation) << c.month;
  }
  // Changing the language name switches the built-in names but leaves the texts set above in
  // place, so October becomes "Oct" while March is still cut from "März".
  texts.LanguageName = "english";
  EXPECT_EQ(MonthAbbreviationShown(10), "Oct");
  EXPECT_EQ(MonthAbbreviationShown(3), "Mär");
  // The year and numbers outside the months have no three-letter form.
  for (const Integer none : {0, 13, -1}) EXPECT_EQ(MonthAbbreviationShown(none), "") << none;
}

TEST(FormattingDates, NowStampHasFourteenDigits) {
  // Month, day and time parts are padded to two digits, which keeps the length fixed and makes the
  // stamps sort by time as plain text.
  EXPECT_EQ(NowStamp(DateSerial(2024, 3, 5) + TimeSerial(7, 8, 9)), "20240305070809");
  EXPECT_EQ(NowStamp(DateSerial(1999, 12, 31) + TimeSerial(23, 59, 58)), "19991231235958");
  // Without an argument the moment is not known beforehand, so just the form is checked; the match
  // has to cover the whole text.
  EXPECT_TRUE(std::regex_match(NowStamp(), std::regex(R"(\d{14})")));
}

// ---- Texts ----------------------------------------------------------------------------------------

TEST(FormattingLanguageData, ShippedLanguagesHaveTheChoiceTexts) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    // ChoiceOrNumberText looks these numbers up, and its own test fills them in by hand, so a
    // shipped file lacking one would go unnoticed without this check.
    const std::set<int> numbers = ShippedTextNumbers(file);
    for (int n : {369, 370, 371}) EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
  }
}

}  // namespace
}  // namespace qn7
