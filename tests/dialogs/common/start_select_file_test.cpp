// The missing-file window's logic: the match score and the preselection, the folder field's
// rule, the folder of a file chosen in the open-file dialog, the language flag, and the resets.
#include "dialogs/common/start_select_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/installed_versions.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(StartSelectFileScore, CountsTheLeadingLettersWithoutRegardToCase) {
  struct Case {
    const char* a;
    const char* b;
    Integer score;
  } cases[] = {
      {"Klimat", "klimat", 7},           // equal: length 6 + 1
      {"Klimat", "Klimax", 6},           // first difference at 6
      {"abc", "abd", 3},
      {"a", "b", 0},                     // first letters differ
      {"Klimat.clm", "klimat.clm", 11},  // 10 letters + 1
      {"Klimat.clm", "Kalmar.clm", 2},
      {"Klimat", "Klim", 5},             // the shorter length 4 + 1: the padding never agrees
      {"Ö", "ö", 2},                     // Swedish letters in either case
      {"", "", 0},                       // "aaaa" against "bbbb"
  };
  for (const Case& c : cases) EXPECT_EQ(ANTALBOKSTÄVER(c.a, c.b), c.score) << c.a << " / " << c.b;
}

TEST(StartSelectFileScore, PreselectsTheFirstBestOrTheExactName) {
  struct Case {
    std::vector<std::string> entries;
    int index;
  } cases[] = {
      // The exact-case test fails for klimat.clm, which scores 11 to Kalmar's 2.
      {{"Kalmar.clm", "klimat.clm"}, 1},
      // Equal best scores: the earlier stays.
      {{"Klimat1.clm", "Klimat2.clm"}, 0},
      // The exact name wins after a candidate of the same score.
      {{"klimat.clm", "Klimat.clm"}, 1},
      // Nothing scores: the first entry.
      {{"x.clm", "y.clm"}, 0},
      {{}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(BestMatchIndex(c.entries, "Klimat.clm"), c.index);
}

// A site's climate is sought by its number ("37409*.clm"): its file is preselected wherever it
// stands and in any letter case; without it nothing is, although the next sites' files agree in
// their first four letters (before, 37401 Kristianstad was offered for 37409 Lycksele).
TEST(StartSelectFileScore, ASiteSoughtByItsNumberPreselectsItsOwnFileOrNone) {
  const std::vector<std::string> sites = {"37401 Kristianstad.clm", "37403 Sundsvall.clm", "37408 Sveg.clm",
                                          "37410 Karlstad.clm"};
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    int index;
  } cases[] = {
      {"the site's file among the others", {sites[0], sites[1], "37409 Lycksele.clm", sites[3]}, 2},
      {"in capitals", {sites[0], "37409 LYCKSELE.CLM"}, 1},
      {"the site's file missing", sites, -1},
      {"a file of another kind", {"37409 Lycksele.sta"}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(BestMatchIndex(c.entries, "37409*.clm"), c.index) << c.what;
}

TEST(StartSelectFileFolders, TheFolderFieldPointsTheListOrTakesItsFolderBack) {
  test::ScratchFolder folder;
  fs::create_directories(folder / "Klimat");
  const std::string klimat = (folder / "Klimat").string();

  FolderRuleStep step = FolderRule(klimat, "Stockholm.clm");
  EXPECT_EQ(step.kind, FolderRuleStep::Kind::PointAt);
  EXPECT_EQ(step.folder, klimat + "/");

  // A whole path typed or pasted lists its folder.
  step = FolderRule(klimat + "/Stockholm.clm", "Stockholm.clm");
  EXPECT_EQ(step.kind, FolderRuleStep::Kind::PointAt);
  EXPECT_EQ(step.folder, klimat);

  // A folder that is not there, and half a folder being typed: the list's folder comes back.
  EXPECT_EQ(FolderRule(klimat + "/saknas", "Stockholm.clm").kind, FolderRuleStep::Kind::PutBack);
  EXPECT_EQ(FolderRule("", "Stockholm.clm").kind, FolderRuleStep::Kind::PutBack);
  EXPECT_EQ(FolderRule(klimat + "/saknas/Stockholm.clm", "Stockholm.clm").kind, FolderRuleStep::Kind::PutBack);
}

TEST(StartSelectFileFolders, AChosenFilesFolderIsItsPathUpToItsListedName) {
  test::ScratchFolder folder;
  test::WriteFile(folder / "Klimat.CLM", "x");
  std::string listed;
  // Typed in another case, listed as the folder has it.
  EXPECT_EQ(FolderOfChosenFile((folder / "klimat.clm").string(), listed), folder.path().string());
  EXPECT_EQ(listed, "Klimat.CLM");
  EXPECT_EQ(FolderOfChosenFile("Klimat.CLM", listed), "");
  EXPECT_EQ(listed, "");
}

class StartSelectFileState : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SystemFolders f;
    f.config = folder_ / "config";
    f.appData = folder_ / "data";
    f.home = folder_ / "home";
    f.temp = folder_ / "temp";
    fs::create_directories(f.config);
    fs::create_directories(f.temp);
    SetSystemFolders(f);
    ResetRegistry();
    settingsStartupState().Ps_TempFolder = (folder_ / "temp").string() + "/";
  }
  void TearDown() override {
    ResetRegistry();
    ResetSystemFolders();
    StateTest::TearDown();
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(StartSelectFileState, ALanguageWithoutAFlagIsRecorded) {
  struct Case {
    const char* language;
    int flag;
  } cases[] = {{"Svenska", 1}, {"swedish", 1}, {"English", 0}, {"deusch", 2}};
  for (const Case& c : cases) EXPECT_EQ(LanguageFlagIndex(c.language), c.flag) << c.language;
  const fs::path errors = folder_ / "temp" / "Language_Error.Err";
  EXPECT_FALSE(fs::exists(errors));

  EXPECT_EQ(LanguageFlagIndex("Eesti"), -1);
  EXPECT_EQ(LanguageFlagIndex("Deutsch"), -1);
  const std::string text = test::ReadFile(errors);
  // One line per start: "Date", the short date, the note and the name in upper case.
  EXPECT_TRUE(text.starts_with("Date")) << text;
  EXPECT_NE(text.find(" No knowledge of you language:EESTI\r\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(" No knowledge of you language:DEUTSCH\r\n")) << text;
}

TEST_F(StartSelectFileState, TheResetsRemoveTheRegistryTracesAndTheSettingsFile) {
  const std::string cache = "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
  const std::string program2010 = "C:\\Program Files\\QN7 2010\\QN7_2010.EXE";
  Registry().SetString(HKEY_CURRENT_USER, cache, program2010, "QN7_2010.EXE");
  Registry().SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "Ini_Dir", "/x");
  Registry().SetString(HKEY_CURRENT_USER, "Software\\Other", "keep", "1");
  const fs::path ini = folder_ / "config" / "QN7.INI";
  test::WriteFile(ini, "1\r\n");
  QN7_Enviroment environment;
  ASSERT_TRUE(environment.CheckIfOneVesionExist(2010));

  // "Reset": the versions' traces and the settings file; the maker's key of this version stays.
  ResetProgramTraces();
  EXPECT_FALSE(environment.CheckIfOneVesionExist(2010));
  EXPECT_FALSE(fs::exists(ini));
  EXPECT_TRUE(Registry().KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017"));

  // "Reset all": the maker's whole key too, nothing else; a missing settings file is no error.
  ResetAllProgramTraces();
  EXPECT_FALSE(Registry().KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara"));
  EXPECT_TRUE(Registry().KeyExists(HKEY_CURRENT_USER, "Software\\Other"));
}

}  // namespace
}  // namespace qn7
