/*
 * Checks the text that the print and export formatters give for a number and a wanted count of
 * decimals. A table of plain doubles fixes where decimals are dropped and where scientific form
 * takes over, and both formatters run on each row. The later tests go through the Variant
 * arguments instead, for the locale's decimal sign and for text that is no number.
 */
#include "calc/print_number_format.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

struct DecimalsCase {
  double value;
  int decimals;
  std::string print;
  std::string exportText;
};

// With 1 or 2 decimals the export text gives up a decimal at a lower value than the print text: at
// 2 decimals 50.5 exports as "50.5" but prints as "50.50", while 10.0 is "10.00" in both.
TEST(PrintNumberFormat, DecimalsFollowTheSizeOfTheValue) {
  // The expected texts hold a decimal point, so the signs are set before any formatting.
  ScopedLocaleSigns signs(defaultLocaleSigns());
  const DecimalsCase cases[] = {
      {0.0, 2, "0", "0"},  // zero is "0" whatever the decimals, even the odd ones
      {0.0, 7, "0", "0"},
      {0.001, 3, "0.001", "0.001"},  // 0.001 is not below the scientific limit
      {0.0009, 3, "900E-06", "900E-06"},
      {99999.0, 2, "99999", "99999"},
      {100000.0, 2, "100E+03", "100E+03"},
      {-5.0, 1, "-500E-02", "-500E-02"},  // every negative value is below 0.001
      {12.5, 0, "13", "13"},              // the last digit rounds half away from zero
      {5.0, 1, "5.0", "5"},
      {1.0, 1, "1.0", "1.0"},  // the limits are strict
      {1000.0, 1, "1000.0", "1000"},
      {1000.4, 1, "1000", "1000"},
      {150.0, 2, "150.0", "150"},
      {100.0, 2, "100.00", "100.0"},
      {50.5, 2, "50.50", "50.5"},
      {10.0, 2, "10.00", "10.00"},
      {5.4321, 2, "5.43", "5.43"},
      {1234.56, 3, "1235", "1235"},
      {123.456, 3, "123.5", "123.5"},
      {12.3456, 3, "12.35", "12.35"},
      {10.0, 3, "10.000", "10.000"},
      {5.25, 4, "5.25", "5.25"},  // other decimals give the plain text
      {5.25, -1, "5.25", "5.25"},
  };
  for (const DecimalsCase& c : cases) {
    // All rows fail on this same line, so the message names the row by its value and decimals.
    EXPECT_EQ(FormatDecimalsForPrint(c.value, c.decimals), c.print) << c.value << " " << c.decimals;
    EXPECT_EQ(FormatDecimalsForExport(c.value, c.decimals), c.exportText) << c.value << " " << c.decimals;
  }
}

TEST(PrintNumberFormat, SingleValuesAndLocaleDecimalSign) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  EXPECT_EQ(FormatDecimalsForPrint(Variant(Single{2.5f}), Variant(Integer{1})), "2,5");
  // 0.125 is exact in binary, a true tie, so "0,13" shows rounding away from zero; half to even
  // would give "0,12".
  EXPECT_EQ(FormatDecimalsForExport(Variant(Single{0.125f}), Variant(Integer{2})), "0,13");
  // 4 decimals select the plain text, which must show the Single's own digits and not those of
  // 0.1f widened to double (0.10000000149...).
  EXPECT_EQ(FormatDecimalsForPrint(Variant(Single{0.1f}), Variant(Integer{4})), "0,1");
}

TEST(PrintNumberFormat, ValueThatIsNoNumberRaisesTypeMismatch) {
  // The decimals are valid here, so error 13 can only come from the value.
  EXPECT_EQ(test::ErrorNumberOf([] { FormatDecimalsForPrint(Variant("abc"), Variant(Integer{1})); }), 13);
  EXPECT_EQ(test::ErrorNumberOf([] { FormatDecimalsForExport(Variant("abc"), Variant(Integer{1})); }), 13);
}

}  // namespace
}  // namespace qn7
