#include "dialogs/common/message_windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <stdexcept>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ShippedTextNumbers;

TEST(MessageBoxesLayout, StatusBoxesSitAboveTheMiddleOfTheMainWindow) {
  struct Case {
    double mainWidth, mainHeight, ownWidth, ownHeight;
    Long left, top;
  };
  const Case cases[] = {
      {15000, 10500, 7830, 1965, 3535, 3967},   // 7170 \ 2 - 50, 8535 \ 2 - 300
      {7000, 1965, 7830, 1965, -465, -300},     // narrower than the box: -830 \ 2 - 50
      {7001, 1966, 7830, 1965, -464, -300},     // -829 \ 2 goes toward zero; 1 \ 2 is 0
      {7830.5, 1966.5, 7830, 1965, -50, -299},  // 0.5 rounds to 0 and 1.5 to 2 (halves to even)
      {12000, 9000, 6525, 4590, 2687, 1905},    // Message_ok
  };
  for (const Case& c : cases) {
    const TwipsPlace p = StatusBoxPlace(c.mainWidth, c.mainHeight, c.ownWidth, c.ownHeight);
    EXPECT_EQ(p.left, c.left) << c.mainWidth;
    EXPECT_EQ(p.top, c.top) << c.mainHeight;
  }
}

TEST(MessageBoxesLayout, OkFormButtonsMoveOnlyWithTangent1) {
  const OkFormButtonPlaces two = OkFormButtonLayout(0);
  EXPECT_EQ(two.Command3D1, (ControlRect{120, 120, 2415, 615}));
  EXPECT_EQ(two.Command3D2, (ControlRect{2520, 120, 2175, 615}));
  EXPECT_EQ(two.no_check, (ControlRect{3555, 120, 1125, 615}));
  EXPECT_FALSE(two.no_checkVisible);

  const OkFormButtonPlaces three = OkFormButtonLayout(1);
  EXPECT_EQ(three.Command3D1, (ControlRect{120, 120, 1210, 615}));
  EXPECT_EQ(three.Command3D2, (ControlRect{1210, 120, 2255, 615}));
  EXPECT_EQ(three.no_check, (ControlRect{3465, 120, 1125, 615}));
  EXPECT_TRUE(three.no_checkVisible);

  EXPECT_FALSE(OkFormButtonLayout(-1).no_checkVisible);  // only the value 1 asks for it
  EXPECT_FALSE(OkFormButtonLayout(2).no_checkVisible);
}

class MessageBoxesProtocol : public test::StateTest {
 protected:
  ScopedMessageWindows windows;
};

TEST_F(MessageBoxesProtocol, QuestionAnswersAreLeftInPsOkAnswer) {
  windows.QueueOkAnswer(kOkAnswerNoMoreChecks);
  windows.QueueOkAnswer(kOkAnswerNo);
  OkFormQuestion q;
  q.Info = "Rumstyp 1: ovanligt hög belysning. Gå vidare?";
  q.Tangent1 = 1;
  EXPECT_EQ(AskOkForm(q), 12);
  EXPECT_EQ(appState().Ps_OkAnswer, 12);
  EXPECT_EQ(AskOkForm("Återställ taket?"), 0);
  EXPECT_EQ(AskOkForm("Läs den gamla filen?"), -1);  // an unscripted question gets its first button
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 3u);
  EXPECT_EQ(windows.Records()[0].question.Tangent1, 1);
  EXPECT_EQ(windows.Records()[1].text, "Återställ taket?");
  EXPECT_FALSE(windows.Records()[1].answeredByDefault);
  EXPECT_TRUE(windows.Records()[2].answeredByDefault);
  EXPECT_THROW(windows.QueueOkAnswer(6), std::logic_error);
}

TEST_F(MessageBoxesProtocol, TheAnswerOutlivesTheBoxesAndIsNeverReset) {
  appState().Ps_OkAnswer = -1;  // preset by a caller that may not ask
  ShowStatusMessage("Läser");
  ShowInfobox("Hjälp");
  ShowNciBox("Hjälp");
  ShowMessageOkAndWait("Äldre format");
  UnloadStatusMessage();
  EXPECT_EQ(appState().Ps_OkAnswer, -1);
}

TEST_F(MessageBoxesProtocol, StatusBoxStates) {
  EXPECT_FALSE(windows.MessageLoaded());
  CloseStatusMessageLater();  // nothing loaded
  ShowStatusMessage("QN7 2017", 24);
  EXPECT_TRUE(windows.MessageLoaded());
  EXPECT_TRUE(windows.MessageVisible());
  EXPECT_EQ(windows.MessageShownText(), "QN7 2017");
  HideStatusMessage();
  EXPECT_TRUE(windows.MessageLoaded());
  EXPECT_FALSE(windows.MessageVisible());
  UnloadStatusMessage();
  UnloadStatusMessage();
  EXPECT_FALSE(windows.MessageLoaded());
  ASSERT_GE(windows.Records().size(), 2u);
  EXPECT_EQ(windows.Records()[1].fontSize, 24);
}

class MessageBoxesDefault : public test::StateTest {};

TEST_F(MessageBoxesDefault, WithoutAProviderNothingBlocks) {
  // The built-in scripted provider answers.
  EXPECT_EQ(AskOkForm("?"), kOkAnswerYes);
}

TEST(MessageBoxesLanguageData, ShippedLanguagesHaveTheBoxCaptions) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = ShippedTextNumbers(file);
    for (int n : {2052, 596, 287, 2069, 2068, 2067, 3427, 1816})
      EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
  }
}

}  // namespace
}  // namespace qn7
