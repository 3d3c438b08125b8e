// The first-start window's logic: the drive field that follows the root folder, the folder the
// typed drive points the list at, the language its flags switch, and what its OK stores.
#include "dialogs/common/first_window_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/registry_helpers.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

class FirstWindowDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    SystemFolders folders;
    folders.config = scratch_.path() / "config";
    folders.temp = scratch_.path() / "temp";
    std::filesystem::create_directories(folders.config);
    std::filesystem::create_directories(folders.temp);
    SetSystemFolders(folders);
    ResetRegistry();
  }
  void TearDown() override {
    ResetSystemFolders();
    ResetRegistry();
    ResetAllState();
  }
  test::ScratchFolder scratch_;
};

TEST_F(FirstWindowDialog, TheDriveFieldFollowsTheRootFolder) {
  struct Case {
    const char* root;
    std::optional<std::string> drive;  // nothing: the field keeps its text
  };
  const std::vector<Case> cases = {
      {"D:\\work", "D"},
      {"\\\\srv\\share\\dir", "\\\\srv\\share"},  // \\server\share of a longer path
      {"\\\\srv\\share", "\\\\srv\\share"},       // no "\" after the share: the whole text
      {"\\\\srv", std::nullopt},                  // no "\" from position 3 on
      {"/home/user/qn7", std::nullopt},           // no ":" and no "\\"
      {"ab:cd", "ab"},                            // a ":" elsewhere: the text before it
  };
  for (const Case& c : cases) EXPECT_EQ(FirstWindowDriveOf(c.root), c.drive) << c.root;
}

TEST_F(FirstWindowDialog, ATypedDriveOpensTheNetworkPanelOrPointsTheList) {
  EXPECT_TRUE(FirstWindowDriveTypedAt("\\\\srv").network);
  EXPECT_TRUE(FirstWindowDriveTypedAt("//srv").network);
  // No drive "Q:\" here: the list stays.
  const FirstWindowDriveTyped q = FirstWindowDriveTypedAt("Q");
  EXPECT_FALSE(q.network);
  EXPECT_FALSE(q.folder.has_value());
  // A folder of this system's own serves as the drive.
  const FirstWindowDriveTyped own = FirstWindowDriveTypedAt(scratch_.path().string());
  EXPECT_FALSE(own.network);
  EXPECT_EQ(own.folder, scratch_.path().string());
  // The network panel's "apply": an unreachable share gives nothing (start-up text 40 then).
  EXPECT_FALSE(FirstWindowNetworkFolder("\\\\nosuchserver\\share").has_value());
  EXPECT_EQ(FirstWindowNetworkFolder(scratch_.path().string()), scratch_.path().string());
}

TEST_F(FirstWindowDialog, OkTakesTheFolderOnlyWithTheDefaultBoxTicked) {
  ProgramSettings& s = popt();
  s.SROOTDIR = "/opt/qn7";
  s.SROOTDIRTOT = "/opt/qn7/QN7_2017.EXE";
  EXPECT_EQ(FirstWindowOk(s, "D:\\Data\\QN7", false), "Selected");
  EXPECT_EQ(s.SROOTDIR, "/opt/qn7");
  EXPECT_EQ(s.SROOTDIRTOT, "/opt/qn7/QN7_2017.EXE");
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kFirstWindowAppPathKey, ""), "");

  EXPECT_EQ(FirstWindowOk(s, "D:\\Data\\QN7", true), "Selected");
  EXPECT_EQ(s.SROOTDIR, "D:\\Data\\QN7");
  EXPECT_EQ(s.SROOTDIRTOT, "D:\\Data\\QN7\\QN7.EXE");
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kFirstWindowAppPathKey, ""), "D:\\Data\\QN7\\QN7.EXE");
  // A folder of this system: its own separator.
  FirstWindowOk(s, "/home/anna/qn7", true);
  EXPECT_EQ(s.SROOTDIRTOT, "/home/anna/qn7/QN7.EXE");
}

TEST_F(FirstWindowDialog, TheFlagsSwitchTheStartupTextsOnlyToTheOtherLanguage) {
  ProgramSettings& s = popt();
  s.Language().DefinedLanguage = "SVENSKA";
  s.Language().SetInitLanguage("SVENSKA");
  ASSERT_TRUE(FirstWindowSwedishInUse(s));
  EXPECT_FALSE(FirstWindowFlagClick(s, 1));  // Swedish already
  EXPECT_EQ(s.Language().LStrings(29), "Vill du starta QN7 i bibliotek");
  EXPECT_TRUE(FirstWindowFlagClick(s, 0));
  EXPECT_EQ(s.Language().DefinedLanguage, "ENGLISH");
  EXPECT_FALSE(FirstWindowSwedishInUse(s));
  EXPECT_EQ(s.Language().LStrings(29), "Do you want to start QN7 at the location");
  EXPECT_EQ(s.Language().LStrings(37), "End QN7");
  EXPECT_FALSE(FirstWindowFlagClick(s, 0));
  EXPECT_TRUE(FirstWindowFlagClick(s, 1));
  EXPECT_EQ(s.Language().DefinedLanguage, "SVENSKA");
  EXPECT_EQ(s.Language().LStrings(30), "Nej (Ändra det)");
  EXPECT_EQ(s.Language().LStrings(40), "Felaktigt bibliotek!");
}

// A system language without texts of its own (the "C" locale names none) shows the English frame:
// the English flag, or OK alone, leaves English as the language the start loads, not the Swedish
// fallback.
TEST_F(FirstWindowDialog, TheEnglishFrameOfASystemLanguageWithoutTextsStartsInEnglish) {
  struct Case {
    const char* system;
    bool clickEnglish;
  };
  for (const Case& k : {Case{"", true}, Case{"", false}, Case{"Deutsch", true}, Case{"Deutsch", false}}) {
    SCOPED_TRACE(std::string(k.system) + (k.clickEnglish ? " flag" : " ok"));
    ProgramSettings& s = popt();
    s.Language().DefinedLanguage = k.system;
    ASSERT_FALSE(FirstWindowSwedishInUse(s));
    if (k.clickEnglish) {
      EXPECT_TRUE(FirstWindowFlagClick(s, 0));
      EXPECT_EQ(s.Language().LStrings(29), "Do you want to start QN7 at the location");
    }
    FirstWindowOk(s, "/home/anna/qn7", false);
    EXPECT_EQ(s.Language().DefinedLanguage, "ENGLISH");
  }
}

}  // namespace
}  // namespace qn7
