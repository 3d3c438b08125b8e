// The energy balance's error report: one message with the level reached, the run marked failed,
// and nothing written before the error undone.
#include "calc/balance_error_report.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BalanceErrorReportTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(2715, "<2715>");
    popt().Language().SetStrings(1322, "<1322>");
    popt().Language().SetStrings(9534, "<9534>");
    mainWindowServices().SetMousePointer = [this](Integer p) { pointers.push_back(p); };
  }
  void TearDown() override {
    mainWindowServices().SetMousePointer = nullptr;
    test::StateTest::TearDown();
  }

  ScriptedMessageBoxes boxes;
  std::vector<Integer> pointers;
};

TEST_F(BalanceErrorReportTest, AnErrorShowsOneMessageMarksTheRunFailedAndKeepsWhatWasWritten) {
  runTables().Kv_DayPartTemp.at(1, 4) = 1.0f;
  bool reachedEnd = false;
  RunWithBalanceErrorReport([&](Integer& nivo) {
    nivo = kBalanceReset;
    runTables().Kv_DayPartTemp.at(1, 4) = 7.0f;
    nivo = kBalanceNaturalDone;
    throw RuntimeError(Err::DivisionByZero);
    reachedEnd = true;
  });
  EXPECT_FALSE(reachedEnd);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& r = boxes.Records()[0];
  EXPECT_EQ(r.title, "Module:GLOBAL.BAS-Df_MainFlowCalc");
  // A division by zero comes from a figure: the message says what to check.
  EXPECT_EQ(r.prompt, "<2715> : Division by zero\n<1322>0  nivo = 145\n\n<9534>");
  EXPECT_EQ(MsgBoxIcon(r.buttons), vbExclamation);
  EXPECT_EQ(MsgBoxButtonSet(r.buttons), vbOKOnly);
  EXPECT_TRUE(runTables().Ps_RunErrorMet);
  EXPECT_EQ(pointers, std::vector<Integer>{kPointerDefault});
  EXPECT_EQ(runTables().Kv_DayPartTemp.at(1, 4), 7.0f);
}

// The level shown is the last one the body set; before any, the level of the start.
TEST_F(BalanceErrorReportTest, TheMessageEndsWithTheLastLevelReached) {
  struct Case {
    Integer set;
    const char* tail;
  };
  const Case cases[] = {{0, "  nivo = 11"},    {kBalanceReset, "  nivo = 12"},   {kBalanceCavDone, "  nivo = 13"},
                        {kBalanceExhaustDone, "  nivo = 14"}, {kBalanceNaturalFlows, "  nivo = 1425"}};
  for (const Case& k : cases) {
    runTables().Ps_ErrorShown = 0;  // each case a run of its own: a run shows its first error
    RunWithBalanceErrorReport([&](Integer& nivo) {
      if (k.set != 0) nivo = k.set;
      runTables().Kv_DayPartTemp.at(1, 101);  // outside the classes: subscript error
    });
  }
  ASSERT_EQ(boxes.MsgBoxCount(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string& p = boxes.Records()[i].prompt;
    const std::string tail = cases[i].tail;
    ASSERT_GE(p.size(), tail.size());
    EXPECT_EQ(p.substr(p.size() - tail.size()), tail) << p;
    EXPECT_EQ(p.rfind("<2715> : Subscript out of range\n<1322>0", 0), 0u) << p;
  }
}

TEST_F(BalanceErrorReportTest, AnUnattendedRunLeavesThePointerButStillShowsTheMessage) {
  appState().RunMode = 1;
  RunWithBalanceErrorReport([](Integer&) { throw std::out_of_range("index"); });
  EXPECT_TRUE(pointers.empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<2715> : index\n<1322>0  nivo = 11");
  EXPECT_TRUE(runTables().Ps_RunErrorMet);
}

// The balance of every class meets the same error: the run shows it once.
TEST_F(BalanceErrorReportTest, ARunShowsItsFirstErrorOnly) {
  for (int c = 0; c < 19; ++c) RunWithBalanceErrorReport([](Integer&) { throw RuntimeError(Err::Overflow); });
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<2715> : Overflow\n<1322>0  nivo = 11\n\n<9534>");
  EXPECT_TRUE(runTables().Ps_RunErrorMet);
}

TEST_F(BalanceErrorReportTest, ABalanceWithoutErrorShowsNothingAndLeavesTheRunPassing) {
  Integer seen = 0;
  RunWithBalanceErrorReport([&](Integer& nivo) { seen = nivo; });
  EXPECT_EQ(seen, kBalanceStarted);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_FALSE(runTables().Ps_RunErrorMet);
  EXPECT_TRUE(pointers.empty());
}

TEST(BalanceErrorReportTexts, EveryShippedLanguageHasTheStepText) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    EXPECT_TRUE(numbers.count(2715) && numbers.count(1322)) << file;
  }
}

}  // namespace
}  // namespace qn7
