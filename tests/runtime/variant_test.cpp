/*
 * Checks how a Variant takes its type from the value it is built with, and how conversions,
 * operators and comparisons treat mixed types. The arithmetic tests look at the type of a result
 * as well as its value, since a result that does not fit is widened. Failures are compared by
 * number: 6 for overflow, 11 for division by zero and 13 for a type mismatch.
 */
#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(RuntimeVariant, TypesAndEmpty) {
  EXPECT_EQ((Variant()).Type(), VbVarType::Empty);
  EXPECT_TRUE(IsEmpty(Variant()));
  EXPECT_EQ((Variant(Integer{1})).Type(), VbVarType::Integer);
  // A plain int becomes a Long; the 16-bit type has to be named, as in the line above.
  EXPECT_EQ((Variant(1)).Type(), VbVarType::Long);
  EXPECT_EQ((Variant(1.0f)).Type(), VbVarType::Single);
  EXPECT_EQ((Variant(1.0)).Type(), VbVarType::Double);
  EXPECT_EQ((Variant("x")).Type(), VbVarType::String);
  EXPECT_EQ((Variant(true)).Type(), VbVarType::Boolean);
  EXPECT_EQ((Variant(DateSerial(2026, 1, 1))).Type(), VbVarType::Date);
  EXPECT_EQ(static_cast<int>(VbVarType::Boolean), 11);
  Variant v(5);
  v.Clear();
  EXPECT_TRUE(v.IsEmpty());
  // Numbers are held inline.
  EXPECT_LE(sizeof(Variant), 48u);
}

TEST(RuntimeVariant, Coercions) {
  EXPECT_EQ(CInt(Variant(true)), -1);
  EXPECT_EQ(CInt(Variant()), 0);
  // Halves go to the even neighbour: 2.5 gives 2, and the text "3.5" gives 4.
  EXPECT_EQ(CInt(Variant(2.5)), 2);
  EXPECT_EQ(CInt(Variant("3.5")), 4);
  EXPECT_EQ(CStr(Variant()), "");
  EXPECT_EQ(CStr(Variant(0.1f)), "0.1");
  EXPECT_EQ(CStr(Variant(false)), "False");
  EXPECT_DOUBLE_EQ(CDbl(Variant(DateSerial(2000, 1, 1))), 36526.0);
  EXPECT_EQ(CDate(Variant("2026-12-17")), DateSerial(2026, 12, 17));
  EXPECT_EQ(ErrorNumberOf([] { CDbl(Variant("x")); }), 13);
  // 70000 is above 32767, the largest Integer, so this is an overflow and not a mismatch.
  EXPECT_EQ(ErrorNumberOf([] { CInt(Variant(Long{70000})); }), 6);
  EXPECT_TRUE(IsNumeric(Variant()));
  EXPECT_TRUE(IsNumeric(Variant(" 12 ")));
  EXPECT_FALSE(IsNumeric(Variant("12a")));
  EXPECT_DOUBLE_EQ(Val(CStr(Variant("12 kW"))), 12.0);
  // Int goes down and Fix goes towards zero, so -2.5 gives -3 and -2. The Single stays a Single.
  EXPECT_EQ(Int(Variant(-2.5f)).Type(), VbVarType::Single);
  EXPECT_EQ(CSng(Int(Variant(-2.5f))), -3.0f);
  EXPECT_EQ(CDbl(Fix(Variant(-2.5))), -2.0);
}

TEST(RuntimeVariant, LocaleCoercion) {
  ScopedLocaleSigns sv(swedishLocaleSigns());
  EXPECT_DOUBLE_EQ(CDbl(Variant("2,5")), 2.5);
  EXPECT_EQ(CStr(Variant(2.5)), "2,5");
  // With the comma as decimal sign, a point no longer makes a number.
  EXPECT_EQ(ErrorNumberOf([] { CDbl(Variant("2.5")); }), 13);
}

TEST(RuntimeVariant, ArithmeticWidens) {
  Variant i(Integer{32767});
  // 32767 + 1 does not fit in an Integer, so the sum moves up to Long; a Long that overflows moves
  // on to Double.
  Variant r = i + Variant(Integer{1});
  EXPECT_EQ(r.Type(), VbVarType::Long);
  EXPECT_EQ(r.GetLong(), 32768);
  EXPECT_EQ((Variant(Integer{2}) + Variant(Integer{3})).Type(), VbVarType::Integer);
  EXPECT_EQ((Variant(Integer{2}) + Variant(Long{3})).Type(), VbVarType::Long);
  EXPECT_EQ((Variant(Integer{2}) + Variant(1.5f)).Type(), VbVarType::Single);
  // Long with Single gives Double, as a Single's 24 bits cannot hold every Long exactly.
  EXPECT_EQ((Variant(Long{2}) + Variant(1.5f)).Type(), VbVarType::Double);
  EXPECT_EQ((Variant(Long{2147483647}) + Variant(Long{1})).Type(), VbVarType::Double);
  EXPECT_EQ((Variant(true) + Variant(true)).Type(), VbVarType::Integer);
  // True is -1, so two of them add up to -2.
  EXPECT_EQ(CInt(Variant(true) + Variant(true)), -2);
  EXPECT_EQ((Variant() + Variant()).Type(), VbVarType::Integer);
  EXPECT_DOUBLE_EQ(CDbl(Variant() + Variant(2.5)), 2.5);
  // The opposite of -32768 is 32768, one more than an Integer can hold.
  EXPECT_EQ((-Variant(Integer{-32768})).Type(), VbVarType::Long);
  EXPECT_EQ((Variant(3.0e38f) * Variant(10.0f)).Type(), VbVarType::Double);
}

TEST(RuntimeVariant, TextsJoinOrConvert) {
  // Two texts are joined, giving "12", but a text and a number are added: "1" and 2 give 3 as a
  // Double. A text that is no number then fails with 13.
  Variant s = Variant("1") + Variant("2");
  EXPECT_EQ(s.Type(), VbVarType::String);
  EXPECT_EQ(s.GetString(), "12");
  Variant n = Variant("1") + Variant(Integer{2});
  EXPECT_EQ(n.Type(), VbVarType::Double);
  EXPECT_DOUBLE_EQ(n.GetDouble(), 3.0);
  EXPECT_EQ((Variant() + Variant("a")).GetString(), "a");
  EXPECT_EQ(ErrorNumberOf([] { Variant("a") + Variant(Integer{1}); }), 13);
}

TEST(RuntimeVariant, DivisionModAndDates) {
  EXPECT_EQ((Variant(Integer{1}) / Variant(Integer{2})).Type(), VbVarType::Double);
  EXPECT_DOUBLE_EQ(CDbl(Variant(Integer{1}) / Variant(Integer{2})), 0.5);
  EXPECT_EQ((Variant(1.0f) / Variant(Integer{2})).Type(), VbVarType::Single);
  EXPECT_EQ(ErrorNumberOf([] { Variant(1) / Variant(0); }), 11);
  // Zero divided by zero is reported as overflow, unlike other divisions by zero.
  EXPECT_EQ(ErrorNumberOf([] { Variant(0) / Variant(0); }), 6);
  const Variant d(DateSerial(2026, 1, 1));
  // Adding a number to a date counts days, and the result is still a date.
  EXPECT_EQ((d + Variant(1)).Type(), VbVarType::Date);
  EXPECT_EQ((d + Variant(1)).GetDate(), DateSerial(2026, 1, 2));
}

TEST(RuntimeVariant, Comparison) {
  EXPECT_TRUE(Variant(Integer{2}) == Variant(2.0));
  EXPECT_TRUE(Variant(1.5f) < Variant(Long{2}));
  // Empty equals both 0 and the empty text, taking the side of what it is compared with.
  EXPECT_TRUE(Variant() == Variant(0.0));
  EXPECT_TRUE(Variant() == Variant(""));
  EXPECT_TRUE(Variant(true) == Variant(-1));
  EXPECT_TRUE(Variant("abc") == Variant("abc"));
  EXPECT_FALSE(Variant("abc") == Variant("ABC"));
  EXPECT_EQ(Compare(Variant("abc"), Variant("ABC"), CompareMethod::Text), 0);
  EXPECT_TRUE(Variant(Integer{5}) < Variant("5"));  // a number is below any text
  // The operators go by character code, so "B" (66) comes before "a" (97).
  EXPECT_TRUE(Variant("B") < Variant("a"));
  EXPECT_TRUE(Variant(DateSerial(2026, 1, 1)) < Variant(DateSerial(2026, 1, 2)));
}

}  // namespace
}  // namespace qn7
