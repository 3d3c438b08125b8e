#include "app/second_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/running_copy.h"
#include "platform/system_values.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/run_backups.h"
#include "app/program.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

// A RunningCopy that plays another copy under one key and records what is asked of it.
class FakeCopies : public RunningCopy {
 public:
  std::string runningUnder;
  std::vector<std::string> asked, answering;
  bool OtherAnswers(const std::string& key) override { return key == runningUnder; }
  bool AskOtherToFront(const std::string& key) override {
    asked.push_back(key);
    return key == runningUnder;
  }
  bool AnswerLaterCopies(const std::string& key, std::function<void()>) override {
    answering.push_back(key);
    return true;
  }
};

class SecondStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SystemFolders f;
    f.appData = folder_.path() / "data";
    f.config = folder_.path() / "config";
    f.temp = folder_.path() / "temp";
    f.home = folder_.path() / "home";
    SetSystemFolders(f);
    HostLocale locale = CurrentHostLocale();
    locale.languageName = "Svenska";
    SetHostLocaleOverride(locale);
    resetProgramBackup();
    previous_ = setRunningCopy(&copies_);
  }
  void TearDown() override {
    setRunningCopy(previous_);
    resetProgramBackup();
    SetHostLocaleOverride(std::nullopt);
    ResetSystemFolders();
  }
  std::string Key() const { return DefaultBackupFileArea().string(); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  FakeCopies copies_;
  RunningCopy* previous_ = nullptr;
};

// Alone, the copy answers later starts under the user's backup area and asks nothing.
TEST_F(SecondStartTest, AFirstCopyAnswersLaterOnesWithoutAWord) {
  EXPECT_EQ(CheckForRunningCopy([] {}), SecondStart::Alone);
  EXPECT_EQ(copies_.answering, std::vector<std::string>{Key()});
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_FALSE(programBackup().OtherCopyRunning);
}

// Beside a running copy the user is told so; Yes brings that copy to the front and ends this
// start, No goes on beside it with the other's flag and backups left alone.
TEST_F(SecondStartTest, BesideARunningCopyTheUserChoosesItsFrontOrToGoOn) {
  struct Case {
    int answer;
    SecondStart choice;
    bool asked;
  };
  for (const Case& c : {Case{vbYes, SecondStart::OtherFront, true}, Case{vbNo, SecondStart::GoOn, false}}) {
    SCOPED_TRACE(c.answer);
    resetProgramBackup();
    copies_ = FakeCopies{};
    copies_.runningUnder = Key();
    boxes_.Clear();
    boxes_.QueueAnswer(c.answer);
    EXPECT_EQ(CheckForRunningCopy([] {}), c.choice);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_NE(boxes_.Prompts()[0].find("körs redan"), std::string::npos) << boxes_.Prompts()[0];
    EXPECT_EQ(copies_.asked.size(), c.asked ? 1u : 0u);
    EXPECT_TRUE(copies_.answering.empty());
    EXPECT_EQ(programBackup().OtherCopyRunning, !c.asked);
  }
}

TEST_F(SecondStartTest, WithoutTheServiceNoOtherCopyIsSeen) {
  setRunningCopy(nullptr);
  EXPECT_EQ(CheckForRunningCopy([] {}), SecondStart::Alone);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}


// The question comes before the settings and their language file are read: its buttons speak the
// locale's language as its text does, with the captions the Swedish file gives them later.
TEST_F(SecondStartTest, TheQuestionsButtonsSpeakTheLocalesLanguageBeforeAnyFileIsRead) {
  resetProgramSettings();
  Language swedish;
  swedish.Detached.LanguageDir = (std::filesystem::path(QN7_DATA_DIR) / "Language").string();
  std::string file = "svenska.cod";
  ASSERT_EQ(swedish.SetLanguage(file), 2);
  const std::pair<int, Integer> buttons[] = {{vbOK, 9700},    {vbCancel, 9701}, {vbAbort, 9702}, {vbRetry, 9703},
                                             {vbIgnore, 9704}, {vbYes, 9705},    {vbNo, 9706}};
  for (const auto& [answer, text] : buttons) EXPECT_EQ(StandardButtonCaption(answer), swedish.Strings(text)) << answer;
  HostLocale english = CurrentHostLocale();
  english.languageName = "English";
  SetHostLocaleOverride(english);
  for (const auto& [answer, text] : buttons) EXPECT_EQ(StandardButtonCaption(answer), "") << answer;
  resetProgramSettings();
}

}  // namespace
}  // namespace qn7
