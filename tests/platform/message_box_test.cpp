/*
 * Checks message and input boxes without showing any, by putting a scripted provider in place of
 * the real one. Answers queued beforehand are consumed in order by MsgBox and AskInputBox, and the
 * boxes asked for are recorded with their prompt, title and answer for the test to read
 * afterwards. With an empty queue a box takes its default button or proposed text and the record
 * is marked as answered by default. Providers are installed for a scope and nest, so a test must
 * keep its provider alive longer than the scope.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qn7 {
namespace {

TEST(PlatformMessageBox, CodesAreTheWindowsOnes) {
  EXPECT_EQ(vbOKOnly, 0);
  EXPECT_EQ(vbYesNoCancel, 3);
  EXPECT_EQ(vbYesNo, 4);
  EXPECT_EQ(vbRetryCancel, 5);
  EXPECT_EQ(vbQuestion, 32);
  EXPECT_EQ(vbExclamation, 48);
  EXPECT_EQ(vbInformation, 64);
  EXPECT_EQ(vbDefaultButton2, 256);
  EXPECT_EQ(vbOK, 1);
  EXPECT_EQ(vbCancel, 2);
  EXPECT_EQ(vbYes, 6);
  EXPECT_EQ(vbNo, 7);
}

TEST(PlatformMessageBox, ScriptedAnswersComeBackInOrderAndPromptsAreRecorded) {
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswers({vbYes, vbNo, vbCancel});
  // The codes add up without overlapping: 3 + 32 + 256 = 291. The default button here is No, yet
  // the first box answers Yes, so a queued answer goes before the default.
  const int buttons = vbYesNoCancel + vbQuestion + vbDefaultButton2;
  EXPECT_EQ(MsgBox("Spara projektet?", buttons, "Spara"), 6);
  EXPECT_EQ(MsgBox("Andra frågan", buttons, "Titel 2"), 7);
  EXPECT_EQ(MsgBox("Tredje", buttons), 2);

  ASSERT_EQ(boxes.Records().size(), 3u);
  const auto& first = boxes.Records()[0];
  EXPECT_EQ(first.prompt, "Spara projektet?");
  EXPECT_EQ(first.title, "Spara");
  EXPECT_EQ(first.buttons, buttons);
  EXPECT_EQ(first.answer, vbYes);
  EXPECT_FALSE(first.answeredByDefault);
  EXPECT_EQ(boxes.Records()[2].title, DefaultMsgBoxTitle()) << "an empty title gets the program's title";
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Spara projektet?", "Andra frågan", "Tredje"}));
  EXPECT_EQ(boxes.PendingAnswers(), 0u);
}

TEST(PlatformMessageBox, EmptyQueueAnswersTheDefaultButton) {
  struct Case {
    int buttons;
    int expected;
  };
  // The default button counts from the left within the set: vbYesNo + vbDefaultButton2 is 4 + 256
  // = 260, whose second button is No. Icon and modality flags must not change the result.
  const Case cases[] = {
      {vbOKOnly, vbOK},
      {vbOKOnly + vbCritical, vbOK},
      {vbOKCancel, vbOK},
      {vbYesNo, vbYes},
      {vbYesNo + vbDefaultButton2, vbNo},
      {vbYesNoCancel + vbDefaultButton3, vbCancel},
      {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
      {vbRetryCancel + vbExclamation, vbRetry},
      {vbOKCancel + vbDefaultButton3, vbOK},  // beyond the last button: the first
      {vbYesNo + vbSystemModal + vbDefaultButton2, vbNo},
  };
  ScriptedMessageBoxes boxes;
  for (const Case& c : cases) {
    EXPECT_EQ(MsgBox("q", c.buttons), c.expected) << "buttons " << c.buttons;
    EXPECT_TRUE(boxes.Records().back().answeredByDefault);
  }
}

TEST(PlatformMessageBox, AnswerThatIsNoButtonOfTheBoxIsAScriptError) {
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(vbYes);
  // A lone OK button cannot give Yes, so the mistake in the script is raised instead of being
  // returned to the caller.
  EXPECT_THROW(MsgBox("Only OK here", vbOKOnly + vbInformation), std::logic_error);
  ASSERT_EQ(boxes.Records().size(), 1u) << "the prompt is still recorded";
}

TEST(PlatformMessageBox, InputBoxTellsCancelFromAnEmptyAnswer) {
  ScriptedMessageBoxes boxes;
  boxes.QueueInput("3");
  boxes.QueueInput("");
  boxes.QueueInputCancel();

  EXPECT_EQ(AskInputBox({"Ange index som ska tas bort!", "Ta bort favorit med index", "1", {}, {}}).text, "3");
  // Both an empty answer and a cancelled box give empty text, so only the cancelled flag tells
  // them apart. The proposed "1" is used in neither case.
  const InputBoxAnswer empty = AskInputBox({"p", "t", "1", {}, {}});
  EXPECT_EQ(empty.text, "");
  EXPECT_FALSE(empty.cancelled);
  const InputBoxAnswer cancelled = AskInputBox({"p", "t", "1", {}, {}});
  EXPECT_EQ(cancelled.text, "");
  EXPECT_TRUE(cancelled.cancelled);

  const auto& first = boxes.Records().front();
  EXPECT_EQ(first.kind, ScriptedMessageBoxProvider::Kind::InputBox);
  EXPECT_EQ(first.prompt, "Ange index som ska tas bort!");
  EXPECT_EQ(first.title, "Ta bort favorit med index");
  EXPECT_EQ(first.defaultText, "1");
  // Input boxes share the list of records with message boxes but are left out of this count.
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST(PlatformMessageBox, InputBoxWithEmptyQueueAcceptsTheProposedText) {
  ScriptedMessageBoxes boxes;
  EXPECT_EQ(AskInputBox({"Namn?", "", "Förslag", {}, {}}).text, "Förslag");
  EXPECT_TRUE(boxes.Records().back().answeredByDefault);
  EXPECT_EQ(boxes.Records().back().title, DefaultMsgBoxTitle());
}

TEST(PlatformMessageBox, ScopedProvidersNestAndRestore) {
  ScriptedMessageBoxProvider outer;
  // Both providers are declared outside the scopes because their records are read after the scopes
  // have closed.
  ScriptedMessageBoxProvider inner;
  {
    ScopedMessageBoxProvider a(outer);
    {
      ScopedMessageBoxProvider b(inner);
      MsgBox("inner");
      Beep(kBeepAsterisk);
    }
    MsgBox("outer");
  }
  EXPECT_EQ(inner.Prompts(), std::vector<std::string>{"inner"});
  EXPECT_EQ(inner.Beeps(), std::vector<int>{64});
  EXPECT_EQ(outer.Prompts(), std::vector<std::string>{"outer"});
  // With nothing installed a box is still answered at once (never blocks).
  EXPECT_EQ(MsgBox("no provider", vbYesNo + vbDefaultButton2), vbNo);
}

TEST(PlatformMessageBox, EscapeClosesOnlyBoxesWithCancelOrALoneButton) {
  EXPECT_EQ(MsgBoxEscapeAnswer(vbOKOnly), vbOK);
  EXPECT_EQ(MsgBoxEscapeAnswer(vbOKCancel), vbCancel);
  EXPECT_EQ(MsgBoxEscapeAnswer(vbYesNoCancel), vbCancel);
  EXPECT_EQ(MsgBoxEscapeAnswer(vbRetryCancel), vbCancel);
  EXPECT_FALSE(MsgBoxEscapeAnswer(vbYesNo).has_value());
  EXPECT_FALSE(MsgBoxEscapeAnswer(vbAbortRetryIgnore).has_value());
  // The sum 4 + 32 + 256 = 292 is taken apart again: 32 is the icon, 4 the button set.
  EXPECT_EQ(MsgBoxIcon(vbYesNo + vbQuestion + vbDefaultButton2), vbQuestion);
  EXPECT_EQ(MsgBoxButtonSet(vbYesNo + vbQuestion + vbDefaultButton2), vbYesNo);
}

}  // namespace
}  // namespace qn7
