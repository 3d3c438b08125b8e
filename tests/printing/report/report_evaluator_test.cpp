#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/results/report_free_texts.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_evaluator.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/locale_signs.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportEvaluatorTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
    def = std::make_unique<ReportDefinition>();
    memory = std::make_unique<ReportValueMemory>();
    catalogue = std::make_unique<DataContainer>();
  }
  std::string Eval(const std::string& formula) {
    ReportEvaluator ev(*def, *memory, *catalogue);
    return ev.ValueOfDataString(formula);
  }
  void AddVariable(const std::string& name, Integer number, const std::string& code) {
    const Integer i = ++def->TemplateVariableNr;
    def->TemplateVariableName(i) = name;
    def->NrVariable(i) = number;
    def->CodeVariable(i) = code;
  }
  void AddEquation(const std::string& name, const std::string& formula) {
    const Integer e = ++def->EquationNr;
    def->Equation(1, e) = name;
    def->Equation(2, e) = formula;
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> p;
    for (const auto& r : boxes.Records()) p.push_back(r.prompt);
    return p;
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
  std::unique_ptr<DataContainer> catalogue;
};

TEST_F(ReportEvaluatorTest, ArithmeticFollowsItsThreePassesAndItsBounds) {
  struct Case {
    const char* formula;
    const char* value;
  };
  const Case cases[] = {
      {"2+3*4", "14"},          // * before +
      {"(2+3)*4", "20"},        // the group first
      {"2^3", "8"},
      {"2^3^2", "64"},          // left to right: (2^3)^2
      {"8/4*2", "4"},           // (8/4)*2
      {"10-4-3", "3"},
      {"-2^2", "4"},            // the sign belongs to the operand: (-2)^2
      {"2*-3", "-6"},
      {"2--3", "5"},
      {"SQR(16)*2", "8"},
      {"2*SQR(16)", "8"},
      {"sqr(16)", "4"},         // function names without regard to case
      {"SQR(-1)", "Error"},
      {"2*SQR(-1)", "Error"},   // the whole level
      {"LOG(0)", "Error"},
      {"EXP(0)", "1"},
      {"LOG(1)+3", "3"},
      {"1/0", "0"},
      {"1/0,00000000001", "0"},  // |divisor| 1e-11 <= 1e-10
      {"1/0,0000000002", "5000000000"},  // 1 / 2e-10
      {"200000000000000+1", "0"},        // 2e14 above the operand bound
      {"100000000000000+1", "100000000000001"},  // exactly 1e14 passes
      {"-200000000000000+1", "-199999999999999"},  // the bound is one-sided
      {"2,5*2", "5"},
      {"2.5*2", "5"},
      {"  12 345  ", "12 345"},  // one operand comes back as its text, trimmed
      {"12 345+1", "12346"},     // blanks inside a number are skipped when read
      {"1E-3", "-2"},            // split at its sign: 1 - 3
      {"abc+2", "2"},            // no leading number: 0
      {"((2+3)*4)", "20"},       // nested groups
      {"(1+1)*(2+1)", "6"},      // side by side
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.value) << c.formula;
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportEvaluatorTest, ResultsCarryTheLocaleDecimalSign) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(Eval("1/4"), "0,25");
  EXPECT_EQ(Eval("0,5+1"), "1,5");
  EXPECT_EQ(Eval("0.5+1"), "1,5");
}

TEST_F(ReportEvaluatorTest, MalformedFormulasSayWhyInTheProgramsLanguageAndGiveTheirFixedValue) {
  struct Case {
    const char* language;
    std::vector<std::string> why;
  };
  for (const Case& c : {Case{"english", {"The equation does not hold as many ( as ).", "This cannot be understood: 2 0 3"}},
                        Case{"svenska", {"Det finns inte lika många ( som ) i ekvationen.",
                                         "Det här går inte att förstå: 2 0 3"}}}) {
    SCOPED_TRACE(c.language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(c.language), 2);
    boxes.Clear();
    EXPECT_EQ(Eval("(2+3"), "0");
    // 2 + * - 3: the * takes the operators beside it as 0s and leaves 2, 0, 3 unreduced.
    EXPECT_EQ(Eval("2+*-3"), "2");
    EXPECT_EQ(Prompts(), c.why);
  }
}

TEST_F(ReportEvaluatorTest, NamesTakeTheMemoryOnceReadAndTheCatalogueBefore) {
  ReportFreeTextStore().SetFreeText(1, "21");
  ReportFreeTextStore().SetFreeText(2, "4");
  AddVariable("NAME", 1501, "000021");  // free text 1
  AddVariable("EMPTY", 1502, "000021");
  memory->ValueMemory(1, 0) = "10,5";

  // Before any reading: the catalogue's current value.
  EXPECT_EQ(Eval("NAME[2]*2"), "42");  // the suffix goes with the name
  EXPECT_EQ(Eval("EMPTY+NAME"), "25");
  // A direct code of free text 2; the character after the code is dropped.
  EXPECT_EQ(Eval("QN7\u00A4\u00A41502000000x*3"), "12");

  memory->DataReadFlag = 1;
  EXPECT_EQ(Eval("NAME[2]*2"), "21");   // 10.5 * 2
  EXPECT_EQ(Eval("EMPTY+1"), "1");      // an empty memory value counts as 0
  ReportEvaluator ev(*def, *memory, *catalogue);
  ev.memoryColumn = 3;
  memory->ValueMemory(1, 3) = "7";
  EXPECT_EQ(ev.ValueOfDataString("NAME*NAME"), "49");
  EXPECT_EQ(ev.PresentValue, "7");
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportEvaluatorTest, EquationsNestAndSelfReferenceStopsAtTheDepthBound) {
  AddEquation("B", "SQR(-1)");
  AddEquation("C", "B+2");
  AddEquation("D", "C*C");
  EXPECT_EQ(Eval("2*B"), "0");   // "Error" read as a number
  EXPECT_EQ(Eval("D"), "4");     // (0 + 2)^2
  EXPECT_TRUE(boxes.Records().empty());

  AddEquation("A", "A+1");
  // "A" is evaluated at depth 2; A's formula A+1 at depths 4, 6, ... 30; the level at 32 is
  // refused and gives "", so depth 30 gives "+1", 28 gives 2 and each level above adds 1: depth 4
  // gives 2 + 12 = 14, which is the value of "A".
  EXPECT_EQ(Eval("A"), "14");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"The equations refer to each other in a circle: none of them can be worked out."});
}

TEST_F(ReportEvaluatorTest, AValueThatBringsBackItsNameInBracketsEndsAfterOneMessage) {
  // Each group starts the depth again, so only the bound on open levels stops this.
  AddVariable("X", 1501, "000000");
  memory->DataReadFlag = 1;
  memory->ValueMemory(1, 0) = "(X)";
  // The innermost level gives "", and so does every group above it: "(X)+1" becomes "+1", one
  // operand, which comes back as its text.
  EXPECT_EQ(Eval("X+1"), "+1");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"The equations refer to each other in a circle: none of them can be worked out."});
}

TEST_F(ReportEvaluatorTest, AnEmptyNameOrANameInsideItsValueIsReplacedOnce) {
  ReportFreeTextStore().SetFreeText(1, "X+1");
  AddVariable("", 1501, "000000");
  AddVariable("X", 1501, "000000");
  // X becomes "X+1" once: "X+1+1" is not searched again, and its X reads as 0.
  EXPECT_EQ(Eval("X+1"), "2");
}

}  // namespace
}  // namespace qn7
