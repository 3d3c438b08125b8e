// The language file choice window's logic: the list of a folder's language files, the entry
// preselected, the flag of an entry, the folder of a typed file path and the answers on OK and
// on closing.
#include "dialogs/common/start_select_language_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

class StartSelectLanguageDialog : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
  void Put(const char* name) { test::WriteFileMakingFolders(folder_.path() / name, "1\tx\r\n"); }
  std::string Folder() const { return folder_.path().string(); }
  test::ScratchFolder folder_;
};

TEST_F(StartSelectLanguageDialog, TheListHoldsTheLanguageFilesByName) {
  for (const char* f : {"Svenska.cod", "English.cod", "Eesti.cod", "ENGLISH2.COD", "notes.txt", "Deutsch.codx"}) Put(f);
  // The listing's order is by name without regard to case; ".COD" is cut as ".cod" is.
  EXPECT_EQ(LanguageFileEntries(Folder()), (std::vector<std::string>{"Eesti", "English", "ENGLISH2", "Svenska"}));
  EXPECT_TRUE(LanguageFileEntries((folder_.path() / "missing").string()).empty());
}

TEST_F(StartSelectLanguageDialog, PreselectionAndFlags) {
  const std::vector<std::string> entries = {"Svenska", "English", "Eesti"};
  EXPECT_EQ(PreselectedLanguage(entries, "English"), 1);
  EXPECT_EQ(PreselectedLanguage(entries, "english"), 0);  // exact comparison: none, the first
  EXPECT_EQ(PreselectedLanguage(entries, "Deutsch"), 0);
  struct Case {
    const char* entry;
    int flag;
  };
  for (const Case& c : std::vector<Case>{{"Svenska", kFlagSwedish}, {"SVENSKA", kFlagSwedish}, {"Deutscht", kFlagGerman},
                                          {"Deutsch", kFlagBritish}, {"English", kFlagBritish}, {"Eesti", kFlagBritish}})
    EXPECT_EQ(LanguageFlag(c.entry), c.flag) << c.entry;
  // Highlighting loads that language's start-up texts at once: Deutsch has none, English stands in.
  Language& language = popt().Language();
  HighlightLanguage(language, "Svenska");
  EXPECT_EQ(language.LStrings(4), "Välj installationsspråk");
  HighlightLanguage(language, "Deutsch");
  EXPECT_EQ(language.LStrings(4), "Select setup language");
}

TEST_F(StartSelectLanguageDialog, ATypedFilePathLeavesItsFolder) {
  Put("Svenska.cod");
  std::string name;
  EXPECT_EQ(LanguageFolderOf(Folder() + "/Svenska.cod", &name), Folder());
  EXPECT_EQ(name, "Svenska.cod");
  EXPECT_EQ(LanguageFolderOf(Folder(), &name), Folder());
  EXPECT_EQ(name, "");
  EXPECT_EQ(LanguageFolderOf(Folder() + "/nosuch.cod"), Folder() + "/nosuch.cod");
}

TEST_F(StartSelectLanguageDialog, AnswersGoOnlyIntoEmptySlots) {
  Language& language = popt().Language();
  ProgramSettings& settings = popt();
  StartSelectLanguage_ok(language, settings, "English", Folder());
  EXPECT_EQ(language.DefinedLanguage, "English");
  EXPECT_EQ(settings.Adress().Language().Dir, Folder());
  EXPECT_EQ(settings.AnserString, "¤OK");
  settings.AnserString = "¤seek";
  StartSelectLanguage_ok(language, settings, "Svenska", Folder());
  EXPECT_EQ(settings.AnserString, "¤seek");
  StartSelectLanguage_Closed(language, kStartSelectLanguageUnload);
  StartSelectLanguage_Closed(language, kStartSelectLanguageTerminated);
  EXPECT_EQ(language.AnserString, "¤Unload");
}

}  // namespace
}  // namespace qn7
