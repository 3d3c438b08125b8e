/*
 * Checks how typed text becomes a number, first from plain strings, then from controls on a test
 * form, and goes on to range limits, scaling, option buttons, the index check for file rows and
 * the message that ends the program. Two sets of signs are involved and are set separately: the
 * system's, swapped for a scope by ScopedLocaleSigns, and those in the program settings. The
 * fixtures build on one another, adding recognisable texts, recorded message boxes, a form or
 * fixed signs. A test that expects a question queues the answer before the call and inspects the
 * recorded box afterwards. Results are variants, so the type is often checked beside the value.
 */
#include "settings/number_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include <string>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ShippedTextNumbers;

// In UTF-8 this sign takes two bytes, so it is kept as a string and not as a char.
const std::string kNbsp = "\u00A0";

// Texts the readers fetch by number, made recognisable.
void PutTexts() {
  Language& l = popt().Language();
  // Text 1730 becomes "T1730", so an expected prompt such as "T1730\nT1731T1729" shows which texts
  // were joined and in what order. The test of the shipped languages at the end repeats this list
  // of numbers, and the two have to be changed together.
  for (int n : {1419, 1420, 1421, 1728, 1729, 1730, 1731, 1732, 1733, 1734, 3512, 3513, 3514, 3515})
    l.SetStrings(static_cast<Integer>(n), "T" + std::to_string(n));
}

// Changes the signs in the program settings and leaves the system's alone. A test that needs
// Swedish signs in both places also opens a ScopedLocaleSigns.
void UseSwedishSettingsSigns() {
  ProgramSettings& s = popt();
  s.SDECIMAL = ",";
  s.SDECIMALINV = ".";
  s.STHOUSAND = kNbsp;
  s.SMONDECIMALSEP = ",";
  s.SMONTHOUSANDSEP = kNbsp;
}

// Here the comma is both the other decimal sign and the thousands sign. CheckedNumber asks nothing
// when those two are equal, so its fixture replaces the thousands sign after calling this.
void UsePointSettingsSigns() {
  ProgramSettings& s = popt();
  s.SDECIMAL = ".";
  s.SDECIMALINV = ",";
  s.STHOUSAND = ",";
  s.SMONDECIMALSEP = ".";
  s.SMONTHOUSANDSEP = ",";
}

// Point decimal sign with a blank as thousands sign: a comma is then no part of a locale number.
LocaleSigns PointWithBlankThousands() {
  LocaleSigns signs = defaultLocaleSigns();
  signs.thousands = " ";
  signs.monThousands = " ";
  return signs;
}

// The message box recorder is a member, so it is in place before SetUp runs and stays for the
// whole test body. The boxes that the code under test opens are counted there and answered from
// the queue.
class NumberInputTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    PutTexts();
  }
  ScriptedMessageBoxes boxes;
};

// The expected value is a double for Integer and Long results too, since a double holds both kinds
// exactly. The type tells apart results that are equal in value, such as Integer 0 and Double 0.
struct TextCase {
  const char* text;
  VbVarType type;
  double value;
};

// ---- Leading-number reading and NumValue ------------------------------------------------------

TEST_F(NumberInputTest, NumValueReadsCommaAndPointAlikeAndKeepsTheLeadingNumber) {
  // The empty text gives Integer 0, while blanks or letters give Double 0. A comma is a decimal
  // sign here and not a grouping sign, so "1,000" is 1, and "1.000,5" ends at its second sign and
  // is also 1. White space between digits is skipped, which makes "\t3\n4" 34. The letter d starts
  // no exponent, so "2d3" is 2.
  const TextCase cases[] = {
      {"", VbVarType::Integer, 0},       {"   ", VbVarType::Double, 0},      {"12,5", VbVarType::Double, 12.5},
      {"12.5", VbVarType::Double, 12.5}, {"-,5", VbVarType::Double, -0.5},   {"2,5E-1", VbVarType::Double, 0.25},
      {"2,5e1", VbVarType::Double, 25},  {"1 000", VbVarType::Double, 1000}, {"1 000,5", VbVarType::Double, 1000.5},
      {"1,000", VbVarType::Double, 1},   {"1.000,5", VbVarType::Double, 1},  {"12 kW", VbVarType::Double, 12},
      {"7x", VbVarType::Double, 7},      {"abc", VbVarType::Double, 0},      {"\t3\n4", VbVarType::Double, 34},
      {"+8", VbVarType::Double, 8},      {"2d3", VbVarType::Double, 2},      {"&H10", VbVarType::Double, 0},
  };
  // The same expectations run under a point system and a comma system, which shows that these
  // readings don't depend on the system's decimal sign.
  for (const LocaleSigns& signs : {defaultLocaleSigns(), swedishLocaleSigns()}) {
    ScopedLocaleSigns scoped(signs);
    for (const TextCase& c : cases) {
      // NumValue can write a corrected text back to its argument, as the overflow tests show, so
      // it gets a fresh copy of the case.
      std::string text = c.text;
      const Variant v = NumValue(text);
      EXPECT_EQ(v.Type(), c.type) << '"' << c.text << '"' << " decimal " << signs.decimal;
      EXPECT_DOUBLE_EQ(v.ToDouble(), c.value) << '"' << c.text << '"' << " decimal " << signs.decimal;
      EXPECT_EQ(text, c.text) << "the caller's text is left alone";
    }
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// 1e999 is beyond the largest Double, about 1.8E308. The text holds no decimal sign of the other
// kind, so nothing is corrected and no box is shown. The Integer type is what sets this 0 apart
// from the Double 0 for letters.
TEST_F(NumberInputTest, OverflowWithoutTheOtherSignGivesIntegerZeroSilently) {
  ScopedLocaleSigns scoped(defaultLocaleSigns());
  std::string text = "1e999";
  const Variant v = NumValue(text);
  EXPECT_EQ(v.Type(), VbVarType::Integer);
  EXPECT_EQ(v.ToDouble(), 0);
  EXPECT_EQ(text, "1e999");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// On a comma system the point is the other sign. It is replaced, the number still overflows, and
// the part before the comma is read instead: "1.5e999" becomes "1,5e999" and gives Double 1.
TEST_F(NumberInputTest, OverflowWithTheOtherSignWarnsAndReadsTheWholePart) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  std::string text = "1.5e999";
  const Variant v = NumValue(text);
  EXPECT_EQ(v.Type(), VbVarType::Double);
  EXPECT_EQ(v.ToDouble(), 1);
  EXPECT_EQ(text, "1,5e999");  // corrected in the caller's variable
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "T1734");
  EXPECT_EQ(boxes.Records()[0].prompt, "T1730\nT1731T1729\nT1732\nT1733");
  // This box only informs and has a single button, which is why no answer is queued for it.
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
}

// Without the added zero there would be nothing before the comma to read. "0,5e999" has the whole
// part "0", so the result is a Double 0 and not the Integer 0 of a failed reading.
TEST_F(NumberInputTest, OverflowFallbackPutsAZeroBeforeALeadingDecimalSign) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  std::string text = ".5e999";
  const Variant v = NumValue(text);
  EXPECT_EQ(v.Type(), VbVarType::Double);
  EXPECT_EQ(v.ToDouble(), 0);
  EXPECT_EQ(text, "0,5e999");
}

// With a point as the system's sign the fallback doesn't arrive at the whole part 1, as it does on
// a comma system, but ends in Integer 0. The prompt carries T1728 where the comma system has
// T1729.
TEST_F(NumberInputTest, OverflowOnAPointSystemOverflowsAgainAndGivesZero) {
  ScopedLocaleSigns scoped(defaultLocaleSigns());
  std::string text = "1,5e999";
  const Variant v = NumValue(text);
  EXPECT_EQ(v.Type(), VbVarType::Integer);
  EXPECT_EQ(v.ToDouble(), 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "T1730\nT1731T1728\nT1732\nT1733");
}

// A semicolon is neither point nor comma. The first box names the sign and the usual warning
// follows, even though "1e999" holds no decimal sign at all; under the default signs the same text
// is silent.
TEST_F(NumberInputTest, OverflowOnASystemWithAnOddDecimalSignNamesTheSign) {
  LocaleSigns odd = defaultLocaleSigns();
  odd.decimal = ";";
  ScopedLocaleSigns scoped(odd);
  std::string text = "1e999";
  const Variant v = NumValue(text);
  EXPECT_EQ(v.ToDouble(), 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].title, "T1419");
  EXPECT_EQ(boxes.Records()[0].prompt, "T1420\n;\nT1421");
  EXPECT_EQ(boxes.Records()[1].title, "T1734");
}

// Unlike NumValue, this reader lets the overflow out as a runtime error with number 6 and shows no
// box, so a caller has to be ready to catch it. Empty text is still 0, and blanks around a minus
// sign are skipped.
TEST_F(NumberInputTest, TextToDoubleHasNoFallback) {
  EXPECT_EQ(TextToDouble(""), 0.0);
  EXPECT_DOUBLE_EQ(TextToDouble("12,5 m"), 12.5);
  EXPECT_DOUBLE_EQ(TextToDouble(" - 1,25"), -1.25);
  try {
    TextToDouble("1e999");
    ADD_FAILURE() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The reader of the boxes that refuse what they cannot read: the whole text or nothing, never the
// leading number or a 0 for letters; both decimal signs, as NumValue reads them.
TEST_F(NumberInputTest, StrictNumberReadsTheWholeTextOrNothing) {
  // The text is a std::string because one case is put together from kNbsp at run time. A const
  // char* to that temporary would dangle once the table was built.
  struct Case {
    std::string text;
    double value;
  };
  // One blank or no-break space may group digits, and the digits on one side of the decimal sign
  // may be left out, as in ",5" and "5.".
  const Case numbers[] = {{"12", 12},       {" 12 ", 12},          {"1,5", 1.5},      {"1.5", 1.5},
                          {"-600", -600},   {"+3", 3},             {" - 1,25", -1.25}, {"1e30", 1e30},
                          {"1E-3", 0.001},  {"1 000", 1000},       {"1" + kNbsp + "000,5", 1000.5},
                          {",5", 0.5},      {"5.", 5},             {"0.", 0},          {"-0", 0}};
  for (const Case& c : numbers) {
    const std::optional<double> v = StrictNumber(c.text);
    // This has to be an ASSERT, because reading an empty optional on the next line would be
    // undefined behaviour.
    ASSERT_TRUE(v.has_value()) << "'" << c.text << "'";
    EXPECT_DOUBLE_EQ(*v, c.value) << "'" << c.text << "'";
  }
  // Refused are trailing letters, a second decimal sign, an exponent lacking its digits or its
  // number, two blanks in a row and a blank beside the decimal sign. "1e400" gives nothing instead
  // of infinity. "nan", "inf" and "0x10" matter because C's strtod would accept them.
  for (const char* text : {"", "   ", "abc", "12 kW", "12abc", "1,5,0", "1.000,5", "1e", "e5", "-", ",", "1e400",
                           "-1e400", "nan", "inf", "1 ,5", "1  000", "1,5 0", "&H10", "1d3", "0x10", "--1"}) {
    EXPECT_FALSE(StrictNumber(text).has_value()) << "'" << text << "'";
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A stored number's text is shown in the language's decimal sign: "1.2" under a Swedish comma is
// "1,2", "0,1" under an English point is "0.1"; a text that is no number is left as it stands.
TEST_F(NumberInputTest, AStoredNumberIsShownInTheLanguagesDecimalSign) {
  struct Case {
    const char* stored;
    const char* swedish;
    const char* english;
  };
  const Case cases[] = {{"1.2", "1,2", "1.2"}, {"0,1", "0,1", "0.1"}, {"12", "12", "12"},
                        {"-0.5", "-0,5", "-0.5"}, {"1,2,3", "1,2,3", "1,2,3"}, {"abc.d", "abc.d", "abc.d"},
                        {"", "", ""}};
  // Both sign sets are applied again for each case, as the second one is still in force when the
  // next case starts. No system locale is set here, since the shown sign follows the settings.
  for (const Case& c : cases) {
    UseSwedishSettingsSigns();
    EXPECT_EQ(InLanguageSign(c.stored), c.swedish) << c.stored;
    UsePointSettingsSigns();
    EXPECT_EQ(InLanguageSign(c.stored), c.english) << c.stored;
  }
}

// The exponent letter and the tab don't count as number characters here, so "1e3" and "\t5" come
// back as unchanged strings, although NumValue reads exponents and skips tabs. Empty text gives a
// Double, where NumValue gives an Integer.
TEST_F(NumberInputTest, NumberOrTextReadsOnlyTextsMadeOfNumberCharacters) {
  const Variant blankGroups = NumberOrText("-1 500");
  EXPECT_EQ(blankGroups.Type(), VbVarType::Double);
  EXPECT_EQ(blankGroups.ToDouble(), -1500);
  EXPECT_DOUBLE_EQ(NumberOrText("1,5").ToDouble(), 1.5);
  const Variant empty = NumberOrText("");
  EXPECT_EQ(empty.Type(), VbVarType::Double);
  for (const char* text : {"12 kW", "1e3", "abc", "\t5"}) {
    const Variant v = NumberOrText(text);
    ASSERT_EQ(v.Type(), VbVarType::String) << text;
    EXPECT_EQ(v.GetString(), text);
  }
}

// Negative zero compares equal to zero, so it counts as positive as well. The last line shows that
// an Integer argument is accepted beside the doubles.
TEST_F(NumberInputTest, SignOfCountsZeroAsPositive) {
  EXPECT_EQ(SignOf(-0.1), -1);
  EXPECT_EQ(SignOf(0.0), 1);
  EXPECT_EQ(SignOf(-0.0), 1);
  EXPECT_EQ(SignOf(3.0), 1);
  EXPECT_EQ(SignOf(Integer{-3}), -1);
}

// ---- TextBoxNumber ----------------------------------------------------------------------------------

class NumberInputTextBox : public NumberInputTest {
 protected:
  void SetUp() override {
    NumberInputTest::SetUp();
    form.Add("Text1", "TextBox");
  }
  // Puts the text straight into the control and raises no Change event, so what form.Events()
  // holds afterwards comes from the code under test.
  void Type(const std::string& text) { form.At("Text1").text = text; }
  std::string BoxText() const { return form.At("Text1").text; }
  MapFormAccess form{"Dialog"};
};

TEST_F(NumberInputTextBox, TextBoxNumberReadsWithTheSystemSign) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  UseSwedishSettingsSigns();
  Type("12,5");
  const Variant v = TextBoxNumber(form, "Text1");
  EXPECT_EQ(v.Type(), VbVarType::Double);
  EXPECT_DOUBLE_EQ(v.ToDouble(), 12.5);
  Type("");
  EXPECT_EQ(TextBoxNumber(form, "Text1").Type(), VbVarType::Integer);
  Type("abc");
  EXPECT_EQ(TextBoxNumber(form, "Text1").ToDouble(), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Yes replaces the point in the box itself, which raises one Change event, and the corrected "1,5"
// is then read as 1.5. The prompt quotes the system's sign, the sign found and the system's sign
// again.
TEST_F(NumberInputTextBox, TextBoxNumberOffersToChangeTheOtherSign) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  UseSwedishSettingsSigns();
  Type("1.5");
  boxes.QueueAnswer(vbYes);
  const Variant v = TextBoxNumber(form, "Text1");
  EXPECT_DOUBLE_EQ(v.ToDouble(), 1.5);
  EXPECT_EQ(BoxText(), "1,5");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "T3512 ',' T3513 '.' \rT3514 ',' ?");
  EXPECT_EQ(boxes.Records()[0].title, "T3515");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(boxes.Beeps(), std::vector<int>{kBeepAsterisk});
  EXPECT_EQ(form.Events(), std::vector<std::string>{"Text1.Change"});
}

// Yes turns both points into commas, and "1,2,3" is still no number. The count of one box proves
// that the reader doesn't ask again, while the changed text stays in the box.
TEST_F(NumberInputTextBox, TextBoxNumberAsksOnceAndGivesZeroWhenTheCorrectionIsNoNumber) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  UseSwedishSettingsSigns();
  Type("1.2.3");
  boxes.QueueAnswer(vbYes);
  const Variant v = TextBoxNumber(form, "Text1");
  EXPECT_EQ(v.Type(), VbVarType::Integer);
  EXPECT_EQ(v.ToDouble(), 0);
  EXPECT_EQ(BoxText(), "1,2,3");
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

// A refused correction gives 0 and not the leading 1. NumValue_A differs on this point and keeps
// the part before the sign.
TEST_F(NumberInputTextBox, TextBoxNumberOnNoLeavesTheBox) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  UseSwedishSettingsSigns();
  Type("1.5");
  boxes.QueueAnswer(vbNo);
  EXPECT_EQ(TextBoxNumber(form, "Text1").ToDouble(), 0);
  EXPECT_EQ(BoxText(), "1.5");
}

TEST_F(NumberInputTextBox, TextBoxNumberAsksAboutASystemSignOnlyWhenTold) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  UseSwedishSettingsSigns();
  // SMONDECIMALSEP now equals the typed point, and the plain call gives 0 without asking. Passing
  // true as the third argument brings the question back. The second call relies on the first
  // having left "1.5" in the box.
  popt().SMONDECIMALSEP = ".";
  Type("1.5");
  EXPECT_EQ(TextBoxNumber(form, "Text1").ToDouble(), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  boxes.QueueAnswer(vbYes);
  EXPECT_DOUBLE_EQ(TextBoxNumber(form, "Text1", true).ToDouble(), 1.5);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

// ---- CheckedNumber --------------------------------------------------------------------------------

class NumberInputChecked : public NumberInputTest {
 protected:
  void SetUp() override {
    NumberInputTest::SetUp();
    // Must come before the STHOUSAND line below, because it sets that sign to a comma and would
    // undo the blank.
    UsePointSettingsSigns();
    // The settings' thousands sign differs from the locale's, so "1,500" is a locale number
    // that holds the other decimal sign.
    popt().STHOUSAND = " ";
  }
  // Set when the fixture is built, so the default system signs are in force before SetUp runs and
  // until the fixture is destroyed.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
};

// Yes keeps the comma as a grouping sign, so "1,500" is 1500. No turns it into a point, giving
// 1.5. Cancel gives one fixed Double as a marker, compared exactly because a caller can tell it
// from input by its value alone.
TEST_F(NumberInputChecked, AnswersToTheOtherSignQuestion) {
  const std::string question =
      "You have used a , sign in the data of Width is this right? Anser no if you want to change it to a . sign "
      "(your decimal sign is .)";
  boxes.QueueAnswers({vbYes, vbNo, vbCancel});
  EXPECT_DOUBLE_EQ(CheckedNumber("1,500", "Width").ToDouble(), 1500);
  EXPECT_DOUBLE_EQ(CheckedNumber("1,500", "Width").ToDouble(), 1.5);
  const Variant cancelled = CheckedNumber("1,500", "Width");
  EXPECT_EQ(cancelled.Type(), VbVarType::Double);
  EXPECT_EQ(cancelled.GetDouble(), -9.530226);
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Records()[0].prompt, question);
  EXPECT_EQ(boxes.Records()[0].title, "Crypt indata");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNoCancel);
}

// Three outcomes are kept apart by type: a number, an Integer for empty text without a box, and an
// Empty variant for letters after a box that quotes the field name and the text.
TEST_F(NumberInputChecked, PlainNumbersEmptyTextsAndNonNumbers) {
  EXPECT_DOUBLE_EQ(CheckedNumber("2.5", "Width").ToDouble(), 2.5);
  const Variant empty = CheckedNumber("", "Width");
  EXPECT_EQ(empty.Type(), VbVarType::Integer);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  const Variant bad = CheckedNumber("abc", "Width");
  EXPECT_TRUE(bad.IsEmpty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Width=(abc) Data must be numeric! Change it before you press ok! (your decimal sign is .)");
  EXPECT_EQ(boxes.Records()[0].title, "Non numeric");
}

TEST_F(NumberInputChecked, NoOtherSignNoQuestion) {
  // STHOUSAND is still the blank from SetUp here, so it is the missing other sign alone that stops
  // the question.
  popt().SDECIMALINV = "";
  EXPECT_DOUBLE_EQ(CheckedNumber("1,500", "Width").ToDouble(), 1500);
  popt().SDECIMALINV = ",";
  popt().STHOUSAND = ",";  // the other sign is the thousands sign
  EXPECT_DOUBLE_EQ(CheckedNumber("1,500", "Width").ToDouble(), 1500);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// ---- NumValue_A -------------------------------------------------------------------------------------

TEST_F(NumberInputTextBox, NumValueAGivesWholeNumbersByRange) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  // A text without a decimal sign becomes a whole number, with halves rounded to the even
  // neighbour: 25e-1 is 2.5 and gives 2, 35e-1 is 3.5 and gives 4. The type grows with the value:
  // 32768 is one above the Integer limit and becomes Long, and 3000000000 is above the Long limit
  // of 2147483647 and becomes Double. "12,0" stays Double because it holds a decimal sign.
  const TextCase cases[] = {
      {"25e-1", VbVarType::Integer, 2},         {"35e-1", VbVarType::Integer, 4},
      {"-32768", VbVarType::Integer, -32768},   {"32768", VbVarType::Long, 32768},
      {"40000", VbVarType::Long, 40000},        {"3000000000", VbVarType::Double, 3000000000.0},
      {"12,0", VbVarType::Double, 12},          {"-0,25", VbVarType::Double, -0.25},
  };
  for (const TextCase& c : cases) {
    Type(c.text);
    // Starting from red shows that a good number resets the background, and not just that it
    // leaves it alone.
    form.At("Text1").backColor = kNumberBoxRed;
    const Variant v = NumValue_A(form, "Text1");
    EXPECT_EQ(v.Type(), c.type) << c.text;
    EXPECT_DOUBLE_EQ(v.ToDouble(), c.value) << c.text;
    EXPECT_EQ(form.At("Text1").backColor, kNumberBoxWindowBackground) << c.text;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// "1.2.3" is marked red without a question, whereas TextBoxNumber offers to change its signs
// first.
TEST_F(NumberInputTextBox, NumValueAMarksTextsThatAreNoNumber) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  for (const char* text : {"", "abc", "1.2.3"}) {
    Type(text);
    form.At("Text1").backColor = 0;
    const Variant v = NumValue_A(form, "Text1");
    EXPECT_EQ(v.Type(), VbVarType::Integer) << text;
    EXPECT_EQ(v.ToDouble(), 0) << text;
    EXPECT_EQ(form.At("Text1").backColor, kNumberBoxRed) << text;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The English program asks in English.
TEST_F(NumberInputTextBox, TheDecimalSignQuestionIsInTheLanguageInUse) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  popt().Language().LanguageName = "English";
  Type("1.5");
  boxes.QueueAnswer(vbNo);
  NumValue_A(form, "Text1");
  // Cleared before the ASSERT below, which leaves the test at once when it fails and would skip
  // the clearing.
  popt().Language().LanguageName.clear();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Decimal sign");
  EXPECT_EQ(boxes.Records()[0].prompt,
            "The computer's decimal sign is a comma and a point is used here. Do you want to change it to a comma?");
}

// After No the value is the 1 before the point, but the box keeps "1.5" and turns red to show that
// the text wasn't read in full.
TEST_F(NumberInputTextBox, NumValueAOnNoKeepsThePartBeforeTheOtherSign) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  Type("1.5");
  boxes.QueueAnswer(vbNo);
  const Variant v = NumValue_A(form, "Text1");
  EXPECT_EQ(v.Type(), VbVarType::Double);
  EXPECT_EQ(v.ToDouble(), 1);
  EXPECT_EQ(form.At("Text1").backColor, kNumberBoxRed);
  EXPECT_EQ(BoxText(), "1.5");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Decimaltecken");
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du ändra det till ett "
            "kommatecken?");
}

TEST_F(NumberInputTextBox, NumValueAOnYesCorrectsTheBox) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  Type("1.5");
  boxes.QueueAnswer(vbYes);
  const Variant v = NumValue_A(form, "Text1");
  EXPECT_DOUBLE_EQ(v.ToDouble(), 1.5);
  EXPECT_EQ(BoxText(), "1,5");
  EXPECT_EQ(form.At("Text1").backColor, kNumberBoxWindowBackground);
}

TEST_F(NumberInputTextBox, NumValueAOnAPointSystemAsksTheReverseQuestion) {
  ScopedLocaleSigns scoped(PointWithBlankThousands());
  Type(",5");
  boxes.QueueAnswer(vbNo);
  const Variant v = NumValue_A(form, "Text1");
  EXPECT_EQ(v.Type(), VbVarType::Integer);  // nothing before the comma
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra det till en "
            "punkt?");
}

// The control's type decides, not its content: the caption "5" is a number and is still not read.
// The result is an Integer, and the box names the type that was refused.
TEST_F(NumberInputTextBox, NumValueARefusesOtherControls) {
  form.Add("Label1", "Label").caption = "5";
  const Variant v = NumValue_A(form, "Label1");
  EXPECT_EQ(v.Type(), VbVarType::Integer);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "TypeName = Label is undefined in the routine NumValue_A");
}

// ---- Range, kinds, options ----------------------------------------------------------------------

TEST_F(NumberInputTextBox, TextBoxNumberInRangeLimitsTheValue) {
  struct Case {
    const char* text;
    Single expected;
  };
  // Values outside 0 to 10 are moved to the nearer limit, so 12,5 gives 10 and -3 gives 0. Empty
  // text and letters count as 0.
  for (const Case& c : {Case{"12,5", 10.0f}, Case{"-3", 0.0f}, Case{"5.5", 5.5f}, Case{"", 0.0f}, Case{"x", 0.0f}}) {
    Type(c.text);
    EXPECT_EQ(TextBoxNumberInRange(form, "Text1", 0.0f, 10.0f), c.expected) << c.text;
  }
  // 1e39 fits a Double but not a Single, whose limit is about 3.4E38. The error shows that such a
  // value is not quietly limited to 10.
  Type("1e39");
  try {
    TextBoxNumberInRange(form, "Text1", 0.0f, 10.0f);
    ADD_FAILURE() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

// The digit after "Single" is a power of ten: "Single2" turns 2 into 200 and "Single3" turns 1,5
// into 1500. Kinds without a digit leave the value unscaled, while a zero or a letter in that
// place gives an Empty variant. A check box is scaled in the same way from its value.
TEST_F(NumberInputTextBox, SetValueScalesByTheKindDigit) {
  ScopedLocaleSigns scoped(swedishLocaleSigns());
  Type("2");
  EXPECT_EQ(SetValue(form, "Text1", "Single2").ToDouble(), 200);
  EXPECT_EQ(SetValue(form, "Text1").ToDouble(), 2);
  EXPECT_EQ(SetValue(form, "Text1", "Double").ToDouble(), 2);
  EXPECT_TRUE(SetValue(form, "Text1", "Single0").IsEmpty());
  EXPECT_TRUE(SetValue(form, "Text1", "Singlex").IsEmpty());
  Type("1,5");
  EXPECT_EQ(SetValue(form, "Text1", "Single3").ToDouble(), 1500);
  form.Add("Check1", "CheckBox").value = 1;
  EXPECT_EQ(SetValue(form, "Check1", "Single1").ToDouble(), 10);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(NumberInputTextBox, SetValueNamesKindsItDoesNotKnow) {
  form.Add("Label1", "Label");
  EXPECT_TRUE(SetValue(form, "Label1").IsEmpty());
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"unknowen in Global.SetValue Label"}));
}

// The search goes upwards and stops at the first button that is set, so 2 wins over 3. With no set
// button in the range the result is 0, which is the same as when button 0 is chosen.
TEST_F(NumberInputTest, SelectedOptionIndexFindsTheFirstSetButtonInTheRange) {
  MapFormAccess form("Dialog");
  for (int i = 0; i <= 3; ++i) form.Add("Option1", "OptionButton", i);
  EXPECT_EQ(SelectedOptionIndex(form, "Option1", 0, 3), 0);
  form.At(ControlId("Option1", 2)).value = -1;
  form.At(ControlId("Option1", 3)).value = -1;
  EXPECT_EQ(SelectedOptionIndex(form, "Option1", 0, 3), 2);
  EXPECT_EQ(SelectedOptionIndex(form, "Option1", 3, 3), 3);
  EXPECT_EQ(SelectedOptionIndex(form, "Option1", 0, 1), 0);
}

// ---- File index check and ending messages ------------------------------------------------------------

TEST_F(NumberInputTest, FileIndexAcceptsBothLimits) {
  EXPECT_EQ(ReportFileIndex(1, 1, 4, "a.txt", "line", 3), -1);
  EXPECT_EQ(ReportFileIndex(4, 1, 4, "a.txt", "line", 3), -1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(NumberInputTest, FileIndexNamesTheLimitThatIsBrokenAndTheLineIsSkipped) {
  EXPECT_EQ(ReportFileIndex(5, 1, 4, "Kat.txt", "5;x", 12), 0);
  EXPECT_EQ(ReportFileIndex(0, 1, 4, "Kat.txt", "0;x", 13), 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "A wrong index in the file \"Kat.txt\"\r\n on row 12 ( 5;x )\r\n it is 5 and cannot be greater than 4");
  EXPECT_EQ(boxes.Records()[0].title, "Error in conversion");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly + vbExclamation);
  // Only the ending is compared, since the first record already covers the file name and row in
  // full.
  const std::string& second = boxes.Records()[1].prompt;
  const std::string lessThan = " it is 0 and cannot be less than 1";
  ASSERT_GE(second.size(), lessThan.size());
  EXPECT_EQ(second.substr(second.size() - lessThan.size()), lessThan);
}

// AutoCalcActive silences the box but not the result, so a caller still gets 0 for a wrong index.
TEST_F(NumberInputTest, FileIndexStaysSilentInAutomaticRuns) {
  appState().AutoCalcActive = 1;
  EXPECT_EQ(ReportFileIndex(9, 1, 4, "a", "b", 1), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// In mode 0 the call returns after its message. In mode 1 the message is shown first and
// ProgramEndRequest is thrown afterwards, which is why two boxes are recorded.
TEST_F(NumberInputTest, ShowMessageAndEndEndsOnlyInModeOne) {
  ShowMessageAndEnd(0, "Saknas");
  EXPECT_THROW(ShowMessageAndEnd(1, "Slut"), ProgramEndRequest);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Saknas");
  EXPECT_EQ(boxes.Records()[0].title, DefaultMsgBoxTitle());
  EXPECT_EQ(boxes.Records()[1].prompt, "Slut");
}

// Works without the fixture, because it looks at the shipped language files and not at the made-up
// texts. It ensures that the numbers faked by PutTexts exist in both languages.
TEST(NumberInputLanguageData, ShippedLanguagesHaveTheReadersTexts) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = ShippedTextNumbers(file);
    for (int n : {1419, 1420, 1421, 1728, 1729, 1730, 1731, 1732, 1733, 1734, 3512, 3513, 3514, 3515})
      EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
  }
}

}  // namespace
}  // namespace qn7
