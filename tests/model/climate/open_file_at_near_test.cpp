// The data-file finder: a library of the selected language, another language found by the file
// names, the climate patterns, and the missing-file window's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "model/climate/climate_loader.h"
#include "model/climate/open_file_at_near.h"
#include "model/climate/startup_status.h"
#include "platform/message_box.h"
#include "platform/missing_file_dialog.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Redirects the finder's two outlets, the startup caption and the missing-file window, into lists,
// so a test can see what was shown and no window waits for an answer. The directory table points
// to the scratch folder, with Svenska as the selected language.
class DataFileFinder : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    previousStatus_ = setStartupStatusWriter([this](const std::string& c) { captions_.push_back(c); });
    // answer_ is read at the time of the call, so a test can change the reply between two calls.
    previousDialog_ = setMissingFileProvider([this](const MissingFileRequest& r) {
      requests_.push_back(r);
      return answer_;
    });
    std::filesystem::create_directories(folder_ / "windows");
    std::filesystem::create_directories(folder_ / "other");
    Adress& table = popt().Adress();
    table.Window().Dir = (folder_ / "windows").string();
    // The bracketed words are a placeholder that the finder replaces with the selected language,
    // here giving Window [Svenska].QNI.
    table.Window().FileName = "Window [Selected language].QNI";
    table.Climate().Dir = folder_.path().string();
    popt().Language().DefinedLanguage = "Svenska";
  }
  void TearDown() override {
    // Several tests end with a library still open, so files are closed before anything else is
    // undone.
    CloseAll();
    // Both hooks capture this fixture and must not outlive it.
    setStartupStatusWriter(previousStatus_);
    setMissingFileProvider(previousDialog_);
    test::StateTest::TearDown();
  }
  // Binary mode keeps the line ends as written. The stream is a temporary that closes at the end
  // of the statement, so the text is on disk before the finder looks for it.
  void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string FirstLine(int fn) { return LineInput(fn); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  std::vector<std::string> captions_;
  std::vector<MissingFileRequest> requests_;
  MissingFileAnswer answer_;
  StartupStatusWriter previousStatus_;
  MissingFileProvider previousDialog_;
};

TEST_F(DataFileFinder, TheSelectedLanguagesLibraryOpensAtOnce) {
  Write(folder_ / "windows" / "Window [Svenska].QNI", "svenska\r\n");
  Integer fn = 0;
  std::string description = "Fönster";
  ASSERT_EQ(OpenFileAtNear(fn, "Window", "input", description), 1);
  EXPECT_EQ(FirstLine(fn), "svenska");
  EXPECT_TRUE(requests_.empty());
  ASSERT_EQ(captions_.size(), 2u);
  EXPECT_EQ(captions_[0], "File (nr 0) to open and read:Window mode=input (Fönster)");
  // The last caption is empty, which clears the progress text once the file is open.
  EXPECT_EQ(captions_[1], "");
}

TEST_F(DataFileFinder, AnotherLanguageIsFoundByTheFolderFirstFileName) {
  Write(folder_ / "windows" / "Window [English].QNI", "english\r\n");
  Integer fn = 0;
  std::string description = "Windows";
  ASSERT_EQ(OpenFileAtNear(fn, "Window", "input", description), 1);
  // Finding only an English library changes the selected language itself, not just the file
  // opened, and it happens without a message.
  EXPECT_EQ(popt().Language().DefinedLanguage, "English");
  EXPECT_EQ(FirstLine(fn), "english");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(DataFileFinder, ClimatePatternsResolveAFileNameAndOpenNothing) {
  Write(folder_ / "37416 Stockholm.clm", "x");
  Integer fn = 0;
  std::string description = "Klimat";
  // The digits after CLM are matched against the start of the file name. A result of 1 means that
  // the name was found and stored in ClimateToBeLoad, not that fn can be read from.
  EXPECT_EQ(OpenFileAtNear(fn, "CLM37416", "input", description), 1);
  EXPECT_EQ(ClimateToBeLoad().FileIdText, "37416 Stockholm.clm");
  EXPECT_FALSE(IsFileOpen(1));
  EXPECT_TRUE(requests_.empty());

  // A missing site: the window names it, in the interface's language, and the caller's
  // description says the same.
  answer_.AnserString = "¤Skip";
  const struct {
    const char* language;
    const char* missing;
  } languages[] = {
      {"svenska", "Klimatfilen med idnr=123 saknas. Leta upp filen eller använd en annan klimatfil."},
      {"english", "The climate file with idnr=123 is missing. Find the file or use another climate file."},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    // The wording follows LanguageName; DefinedLanguage, which selects the library files, is left
    // alone.
    popt().Language().LanguageName = l.language;
    // The list grows with every call, so it is emptied to let the size check count this pass
    // alone.
    requests_.clear();
    EXPECT_EQ(OpenFileAtNear(fn, "OneMissingCLM123", "input", description), 0);
    EXPECT_EQ(description, l.missing);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].FileNameT, "123*.clm");
    // The window's text may hold more than this sentence, so it is searched and not compared
    // whole.
    EXPECT_NE(requests_[0].Descript.find(l.missing), std::string::npos);
    EXPECT_TRUE(captions_.back().ends_with(" !!! SKIPPED !!!"));
  }
}

// The letters "clm" in a folder above a data file (a temporary folder's random name, a user's
// name) make no climate file of it: it is opened and read like any other.
TEST_F(DataFileFinder, AFolderNameHoldingTheLettersOfAClimateFileStillOpensTheFile) {
  // The letters occur in mixed case, as the whole folder name, in the middle of a name, and as
  // what looks like a file extension.
  const struct {
    const char* folder;
    const char* kind;
    const char* file;
  } cases[] = {
      {"qn7-test-v8VclM", "Window", "Window [Svenska].QNI"},
      {"CLM", "HeatPlant", "Data [Svenska].QN7HPData"},
      {"aclmb/HeatPlants", "HeatPlant", "Data [Svenska].QN7HPData"},
      {"Climate.clm", "Ashrae", "Ashrae_SW.QNI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.kind);
    const std::filesystem::path folder = folder_ / c.folder;
    std::filesystem::create_directories(folder);
    Write(folder / c.file, std::string(c.kind) + "\r\n");
    Adress& table = popt().Adress();
    // The entry changed must be the one that the kind passed to the finder looks up, otherwise the
    // finder would search another folder.
    AdressSpec& entry = std::string(c.kind) == "Window" ? table.Window() : std::string(c.kind) == "HeatPlant" ? table.HeatPlant() : table.Ashrae();
    entry.Dir = folder.string();
    entry.FileName = c.file;
    Integer fn = 0;
    std::string description = c.kind;
    ASSERT_EQ(OpenFileAtNear(fn, c.kind, "input", description), 1);
    // A climate file would also give 1 but stay unopened, so the open state is checked as well.
    ASSERT_TRUE(IsFileOpen(fn));
    EXPECT_EQ(FirstLine(fn), c.kind);
    Close(fn);
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(boxes_.Prompts().empty());
  }
  // A site's file in such a folder is still handed over by name, unopened.
  const std::filesystem::path sites = folder_ / "CLM";
  // The CLM folder already exists, created by the second case of the loop.
  Write(sites / "37416 Stockholm.clm", "x");
  popt().Adress().Climate().Dir = sites.string();
  Integer fn = 0;
  std::string description = "Klimat";
  EXPECT_EQ(OpenFileAtNear(fn, "CLM37416", "input", description), 1);
  EXPECT_EQ(ClimateToBeLoad().FileIdText, "37416 Stockholm.clm");
  // This relies on the loop having closed each of its files.
  EXPECT_FALSE(IsFileOpen(1));
}

// The language is taken from the brackets in the file name. Searching the whole path would meet
// [test] first and take that for the language.
TEST_F(DataFileFinder, BracketsInTheFolderNameAreNoLanguage) {
  const std::filesystem::path folder = folder_ / "QN7 [test]" / "windows";
  std::filesystem::create_directories(folder);
  Write(folder / "Window [English].QNI", "english\r\n");
  popt().Adress().Window().Dir = folder.string();
  Integer fn = 0;
  std::string description = "Windows";
  ASSERT_EQ(OpenFileAtNear(fn, "Window", "input", description), 1);
  EXPECT_EQ(popt().Language().DefinedLanguage, "English");
  EXPECT_EQ(FirstLine(fn), "english");
}

TEST_F(DataFileFinder, TheWindowsFolderIsKeptAsDefaultOnlyWhenAsked) {
  Write(folder_ / "other" / "Window [Svenska].QNI", "other\r\n");
  const std::string windows = (folder_ / "windows").string();
  const std::string other = (folder_ / "other").string();
  // The windows folder is empty, so the window is asked and its reply points to the other folder.
  answer_ = {"¤ok", other, "", 0};
  Integer fn = 0;
  std::string description = "Fönster";
  ASSERT_EQ(OpenFileAtNear(fn, "Window", "input", description), 1);
  EXPECT_EQ(FirstLine(fn), "other");
  Close(fn);
  // The reply served this one opening: the stored folder is unchanged, while the file name is now
  // the real one in place of the pattern.
  EXPECT_EQ(popt().Adress().Window().Dir, windows);
  EXPECT_EQ(popt().Adress().Window().FileName, "Window [Svenska].QNI");

  // The file is still missing from the stored folder, so the window is asked a second time. With
  // AnserLogical set to 1, its folder replaces the stored one.
  answer_.AnserLogical = 1;
  ASSERT_EQ(OpenFileAtNear(fn, "Window", "input", description), 1);
  EXPECT_EQ(popt().Adress().Window().Dir, other);
  EXPECT_EQ(popt().Adress().Window().FileName, "Window [Svenska].QNI");
  EXPECT_EQ(requests_.size(), 2u);
}

TEST_F(DataFileFinder, AnUnknownKindIsNamed) {
  Integer fn = 0;
  std::string description;
  EXPECT_EQ(OpenFileAtNear(fn, "Nothing", "input", description), 0);
  // Comparing the whole list also shows that the message appears exactly once.
  EXPECT_EQ(boxes_.Prompts(),
            std::vector<std::string>{"Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:Nothing"});
}

}  // namespace
}  // namespace qn7
