// A file written for the user goes into the folder the exports' save dialogs start in, under a
// name of its own, never into the run's temporary folder, which goes when the program ends; the
// user is told where it went, in the program's language.
#include "settings/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(entry.path());
  return files;
}

class UserFiles : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    fs::create_directories(temp_ / "QN7");
    settingsStartupState().Ps_TempFolder = (temp_ / "QN7").string() + "/";
    fs::create_directories(exports_ / "Projekt");
    popt().Adress().Project().Dir = (exports_ / "Projekt").string();
  }
  // The shipped language file `name`.cod.
  static void UseLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }

  test::ScratchFolder temp_;
  test::ScratchFolder exports_;
  RecordingShell shell_;
  ScopedShellService scopedShell_{shell_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(UserFiles, ExportsGoWhereTheExportsSaveDialogsStart) {
  EXPECT_EQ(ExportsFolder(), exports_ / "Projekt");
}

TEST_F(UserFiles, AProjectFolderInTheTemporaryProgramOrHiddenDataFolderOrMissingGivesTheDocumentsFolder) {
  fs::remove_all(DocumentsFolder());
  popt().Adress().Project().Dir = (temp_ / "QN7").string();
  EXPECT_EQ(ExportsFolder(), DocumentsFolder());
  EXPECT_TRUE(fs::is_directory(DocumentsFolder())) << "made when missing";
  popt().Adress().Project().Dir = TempFolder().string();
  EXPECT_EQ(ExportsFolder(), DocumentsFolder());
  popt().SROOTDIR = exports_.path().string();
  popt().Adress().Project().Dir = (exports_ / "Projekt").string();
  EXPECT_EQ(ExportsFolder(), DocumentsFolder()) << "the program's shipped folder";
  popt().SROOTDIR.clear();
  popt().Adress().Project().Dir = (exports_ / "gone").string();
  EXPECT_EQ(ExportsFolder(), DocumentsFolder());
  // A new user's project folder, hidden in the application-data folder.
  const fs::path hidden = AppDataFolder() / "QN7" / "Project";
  fs::create_directories(hidden);
  popt().Adress().Project().Dir = hidden.string();
  EXPECT_EQ(ExportsFolder(), DocumentsFolder()) << "the hidden data folder";
}

TEST_F(UserFiles, AFreeNameNeverMeetsAnExistingFile) {
  const fs::path folder = exports_ / "Projekt";
  EXPECT_EQ(FreeFileName(folder, "Rapport", ".docx"), folder / "Rapport.docx");
  test::WriteFile(folder / "Rapport.docx", "first");
  EXPECT_EQ(FreeFileName(folder, "Rapport", ".docx"), folder / "Rapport (2).docx");
  test::WriteFile(folder / "Rapport (2).docx", "second");
  EXPECT_EQ(FreeFileName(folder, "Rapport", ".docx"), folder / "Rapport (3).docx");
  EXPECT_EQ(test::ReadFile(folder / "Rapport.docx"), "first");
}

// In both languages: the workbook lands in the exports' folder under its name, a workbook of that
// name already there is kept byte for byte, the temporary folder gets nothing; the spreadsheet
// program shows the workbook, and the user is told where it lies, as of every file made for them.
TEST_F(UserFiles, AWorkbookOpenedAtOnceIsKeptInTheExportsFolder) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const bool english = std::string(language) == "english";
    const std::string stem = english ? "Short results" : "Kortfattad data";
    const fs::path folder = exports_ / "Projekt";
    test::WriteFile(folder / (stem + ".xlsx"), "the user's own workbook");
    shell_.Clear();
    boxes_.Clear();
    Workbook book;
    book.AddSheet(english ? "Sheet1" : "Blad1").SetFormula(1, 1, Variant(std::string("x")));
    const fs::path file = OpenWorkbookForUser(book, stem);
    EXPECT_EQ(file, folder / (stem + " (2).xlsx"));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(test::ReadFile(folder / (stem + ".xlsx")), "the user's own workbook");
    ASSERT_EQ(shell_.Calls().size(), 1u);
    EXPECT_EQ(shell_.Calls()[0].target, file.string());
    EXPECT_TRUE(FilesIn(temp_.path()).empty());
    const std::string told = english ? "The workbook is saved as:" : "Arbetsboken är sparad som:";
    EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{told + "\n" + file.string()}));
  }
}

// The quick report's notice in both languages names the file.
TEST_F(UserFiles, TheUserIsToldWhereADocumentWent) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    boxes_.Clear();
    const fs::path file = exports_ / "Projekt" / "Rapport.docx";
    TellWhereTheDocumentWent(file);
    ASSERT_EQ(boxes_.Records().size(), 1u);
    EXPECT_EQ(boxes_.Records()[0].prompt,
              std::string(std::string(language) == "english" ? "The report is saved as:" : "Rapporten är sparad som:") +
                  "\n" + file.string());
    EXPECT_EQ(MsgBoxIcon(boxes_.Records()[0].buttons), vbInformation);
  }
}

}  // namespace
}  // namespace qn7
