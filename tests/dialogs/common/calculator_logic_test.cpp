// The calculator window's two calculators: the entry's normalisation, the key calculator's tape,
// and the expression line's groups and reduction.
#include "dialogs/common/calculator_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

TEST(CalculatorEntry, IsNormalisedAfterEachKey) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"05", "5"},        // a digit typed into the first "0" replaces it
      {"00", ""},         // 0 typed into the entry 0: the zeros go, both of them
      {"-0", "0"},        // the sign key on 0 leaves 0, without sign
      {"--12", "12"},     // the sign key twice takes the sign off
      {"-12", "-12"},
      {"0.5", "0.5"},     // a zero before the point stays
      {"007.5", "7.5"},
      {"-007", "-7"},
      {"1..", "1"},       // a second point typed directly after a point removes both
      {"1.5.", "1.5."},   // not directly after: kept as typed
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseCalculatorEntry(c.typed), c.shown) << c.typed;
}

TEST(CalculatorTape, EachOperatorCombinesThePreviousResultWithItsEntry) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  KeyCalculator tape;
  // 5 +, 3 +, 2 *: the tape lines 5, then 5 + 3 = 8, then 8 * 2 = 16.
  tape.Press(0, "5");
  tape.Press(0, "3");
  tape.Press(2, "2");
  EXPECT_EQ(tape.Line(0), "5");
  EXPECT_EQ(tape.Line(1), "5 + 3 = 8");
  EXPECT_EQ(tape.Line(2), "8 * 2 = 16");
  EXPECT_EQ(tape.Line(3), "");
  // 16 - 6 = 10, then 10 / 4 = 2.5; "=" computes nothing and shows the slot's 0.
  tape.Press(1, "6");
  tape.Press(3, "4");
  tape.Press(4, "0");
  EXPECT_EQ(tape.Line(3), "16 - 6 = 10");
  EXPECT_EQ(tape.Line(4), "10 / 4 = 2.5");
  EXPECT_EQ(tape.Line(5), "2.50 = 0");
  tape.Reset();
  EXPECT_EQ(tape.LineCount(), 0);
  EXPECT_EQ(tape.Line(0), "");
  tape.Press(0, "7");
  EXPECT_EQ(tape.Line(0), "7");
}

TEST(CalculatorTape, AFullTapeDropsItsOldestLine) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  KeyCalculator tape;
  // Entries 1..12, each followed by "+": running sums 1, 3, 6, ..., 78 on lines 0..11.
  for (int i = 1; i <= 12; ++i) tape.Press(0, std::to_string(i));
  EXPECT_EQ(tape.LineCount(), 12);
  EXPECT_EQ(tape.Line(11), "66 + 12 = 78");
  // The 13th: line "1" goes, every line moves up one, the new one is last: 78 + 13 = 91.
  tape.Press(0, "13");
  EXPECT_EQ(tape.LineCount(), 12);
  EXPECT_EQ(tape.Line(0), "1 + 2 = 3");  // shown whole now that its first entry is gone
  EXPECT_EQ(tape.Line(10), "66 + 12 = 78");
  EXPECT_EQ(tape.Line(11), "78 + 13 = 91");
  tape.Press(1, "1");
  EXPECT_EQ(tape.Line(0), "3 + 3 = 6");
  EXPECT_EQ(tape.Line(11), "91 - 1 = 90");
}

TEST(CalculatorTape, AZeroDivisorRaisesAndLeavesTheTape) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  KeyCalculator tape;
  tape.Press(0, "8");
  try {
    tape.Press(3, "0");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 11);
  }
  EXPECT_EQ(tape.LineCount(), 1);
  // The first entry may be 0: nothing is divided yet.
  KeyCalculator other;
  other.Press(3, "0");
  EXPECT_EQ(other.Line(0), "0");
  tape.Press(3, "0.5");
  EXPECT_EQ(tape.Line(1), "8 / 0.5 = 16");
}

TEST(CalculatorExpression, ReducesByPrecedence) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  struct Case {
    const char* text;
    Single value;
  };
  const Case cases[] = {
      {"2+3*4", 14.0f},        // the product first
      {"2*3+4", 10.0f},
      {"2^3*2", 16.0f},        // the power before the product
      {"2^21", 0.0f},          // an exponent beyond 20 gives 0
      {"2^20", 1048576.0f},
      {"7/0", 0.0f},           // a divisor below 1E-10 gives 0
      {"2-3", -1.0f},          // a negative result ends the reduction with its value
      {"2-3-4", -5.0f},        // -1 - 4: the leading minus negates the number after it
      {"-2*3+1", -5.0f},       // (-2) * 3 + 1
      {"1/3^10*3", 5.080527e-05f},  // 1 / 59049 = 1.693509E-05 written back; times 3 = 5.080527E-05
      {"10-1/3^10", 9.999983f},     // the exponent's sign is no operator
      {"12", 12.0f},
      {"", 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(EvaluateCalculatorText(c.text), c.value) << c.text;
}

TEST(CalculatorExpression, UnderADecimalCommaTypedAndWrittenBackFractionsKeepTheirDecimals) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  // 0.5 * 3 = 1.5 is written back "1,5" and read again as 1.5: 1.5 + 1 = 2.5.
  EXPECT_FLOAT_EQ(EvaluateCalculatorText("0.5*3+1"), 2.5f);
  // Typed with the comma: 0.5 * 3 + 1 = 2.5; 2.5 / 0.5 = 5.
  EXPECT_FLOAT_EQ(EvaluateCalculatorText("0,5*3+1"), 2.5f);
  EXPECT_FLOAT_EQ(EvaluateCalculatorText("2,5/0,5"), 5.0f);
  KeyCalculator tape;
  tape.Press(0, "0,5");
  tape.Press(0, "1,25");
  // 0.5 + 1.25 = 1.75
  EXPECT_EQ(tape.Line(1), "0,5 + 1,25 = 1,75");
}

TEST(CalculatorExpression, GroupsAreNumberedOutsideIn) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  const ExpressionParts parts = SplitCalculatorExpression("(1+(2+3))");
  ASSERT_EQ(parts.groups, 2);
  EXPECT_EQ(parts.P[1], "1+ |P2| ");
  EXPECT_EQ(parts.P[2], "2+3");
  EXPECT_FLOAT_EQ(parts.V[2], 5.0f);
  EXPECT_EQ(parts.topLevel, " |P1| ");
  EXPECT_EQ(parts.P[0], "(1+(2+3))");
  const auto lines = CalculatorPartLines(parts);
  // Group 1: "1+" before the blank is 1 + 0; the reference "|P2|" reads as nothing after it.
  EXPECT_EQ(lines[1], "P(1)=1+ |P2|  Value=1");
  EXPECT_EQ(lines[2], "P(2)=2+3 Value=5");
  EXPECT_EQ(lines[3], "-----");
  EXPECT_EQ(lines[4], "");

  // A "(" without a ")" after it leaves the text as it stands.
  const ExpressionParts open = SplitCalculatorExpression("2*(3+4");
  EXPECT_EQ(open.groups, 0);
  EXPECT_EQ(open.topLevel, "2*(3+4");
  // A ")" only before the first "(" delimits nothing either.
  EXPECT_EQ(SplitCalculatorExpression("3)+(4").topLevel, "3)+(4");
}

TEST(CalculatorExpression, MoreGroupsThanLinesEndWithTheClosingLine) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  // 14 nested groups: the lines hold P(0)..P(10) and the closing line.
  std::string text = "1";
  for (int i = 0; i < 14; ++i) text = "(" + text + ")";
  const ExpressionParts parts = SplitCalculatorExpression(text);
  EXPECT_EQ(parts.groups, 14);
  const auto lines = CalculatorPartLines(parts);
  EXPECT_EQ(lines[10].substr(0, 6), "P(10)=");
  EXPECT_EQ(lines[11], "-----");
  // The 101st group is not made: its parentheses stay in the 100th group's text.
  std::string deep = "5";
  for (int i = 0; i < 101; ++i) deep = "(" + deep + ")";
  const ExpressionParts full = SplitCalculatorExpression(deep);
  EXPECT_EQ(full.groups, 100);
  EXPECT_EQ(full.P[100], "(5)");
}

}  // namespace
}  // namespace qn7
