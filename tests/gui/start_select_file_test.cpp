// The missing-data-file window as the data-file finder shows it: the exits of its wait as a
// table (each answer code and what the finder then opens and keeps), the preselection, the
// folder field, the browse, and the look in Swedish and English (screenshots).
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "calc/library_files.h"
#include "gui/shots.h"
#include "common/program_end.h"
#include "gui/app/start_select_file.h"
#include "gui/common/drive_dir_file_lists.h"
#include "model/climate/climate_to_load.h"
#include "model/climate/open_file_at_near.h"
#include "model/reference_libraries.h"
#include "model/climate/startup_status.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/missing_file_dialog.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace missing_file_window {

namespace fs = std::filesystem;

StartSelectFile* ShownWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<StartSelectFile*>(w); window != nullptr && window->isVisible()) return window;
  return nullptr;
}

// Each test's acts; one left over from a test whose window never came stops at the next test.
int& TestNumber() {
  static int number = 0;
  return number;
}

// Runs `act` on the window once the finder's wait has shown it and its loop runs.
void WhenShown(std::function<void(StartSelectFile&)> act, int test = TestNumber()) {
  QTimer::singleShot(0, [act = std::move(act), test]() mutable {
    if (test != TestNumber()) return;
    if (StartSelectFile* window = ShownWindow()) {
      act(*window);
      return;
    }
    WhenShown(std::move(act), test);
  });
}

class GuiMissingFile : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SystemFolders f;
    f.config = folder_ / "config";
    f.temp = folder_ / "temp";
    f.home = folder_ / "home";
    f.appData = folder_ / "data";
    for (const fs::path& p : {f.config, f.temp, f.home}) fs::create_directories(p);
    SetSystemFolders(f);
    ResetRegistry();
    settingsStartupState().Ps_TempFolder = f.temp.string() + "/";
    previous_ = setMissingFileProvider(nullptr);
    InstallMissingFileWindow();
    status_ = setStartupStatusWriter([](const std::string&) {});
    fs::create_directories(folder_ / "lib");
    fs::create_directories(folder_ / "other");
    test::WriteFile(folder_ / "lib" / "Window [Svensk].QNI", "svensk\r\n");
    test::WriteFile(folder_ / "lib" / "Annat.QNI", "annat\r\n");
    test::WriteFile(folder_ / "lib" / "Ingen.txt", "text\r\n");
    test::WriteFile(folder_ / "other" / "Window [Svenska].QNI", "other\r\n");
    Adress& table = popt().Adress();
    table.Window().Dir = lib();
    table.Window().FileName = "Window [Selected language].QNI";
    Language("svenska");
  }
  void TearDown() override {
    ++TestNumber();
    CloseAll();
    setStartupStatusWriter(status_);
    setMissingFileProvider(previous_);
    ResetRegistry();
    ResetSystemFolders();
    StateTest::TearDown();
  }
  static void Language(const char* name) {
    qn7::Language& language = popt().Language();
    language.Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = language.Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(language.SetLanguage(file), 2);
    const bool swedish = std::string(name) == "svenska";
    language.SetInitLanguage(swedish ? "SVENSKA" : "ENGLISH");
    language.DefinedLanguage = swedish ? "Svenska" : "English";
  }
  std::string lib() const { return (folder_ / "lib").string(); }
  std::string other() const { return (folder_ / "other").string(); }
  // The finder asked for the window library; the first line of what it opened, or nothing.
  std::optional<std::string> Find(Integer expected = 1) {
    Integer fn = 0;
    std::string description = "Fönsterbibliotek";
    const Integer found = OpenFileAtNear(fn, "Window", "INPUT", description);
    EXPECT_EQ(found, expected);
    if (fn == 0 || !IsFileOpen(fn)) return std::nullopt;
    std::string line = LineInput(fn);
    Close(fn);
    return line;
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
  MissingFileProvider previous_;
  StartupStatusWriter status_;
};

// The window's exits: the answer code each leaves, and what the finder does with the slots.
TEST_F(GuiMissingFile, EachExitEndsTheWaitWithItsAnswer) {
  struct Exit {
    const char* name;
    std::function<void(StartSelectFile&)> act;
    const char* code;
    std::optional<std::string> opened;  // the first line of the file the finder opened
    const char* tableFile;              // the kind's file name in the directory table afterwards
  } exits[] = {
      // OK as it stands: the best match in the finder's folder, kept as the default.
      {"ok", [](StartSelectFile& w) { w.ok->click(); }, "¤ok", "svensk", "Window [Svensk].QNI"},
      // Without the default box only the folder counts: the kind's own name is not there.
      {"ok without default",
       [](StartSelectFile& w) {
         w.Use_this_as_the_default_directory->setChecked(false);
         w.ok->click();
       },
       "¤ok", std::nullopt, "Window [Svenska].QNI"},
      // A skip leaves the table as it was.
      {"skip", [](StartSelectFile& w) { w.Skip_this_search_Run_QN7_without_the_file->click(); }, "¤Skip", std::nullopt,
       "Window [Selected language].QNI"},
      // The title bar: as OK, with the default slot as it was before (0).
      {"close box", [](StartSelectFile& w) { w.close(); }, "¤Unload", std::nullopt, "Window [Svenska].QNI"},
      {"window gone", [](StartSelectFile& w) { delete &w; }, "¤Terminated", std::nullopt, "Window [Svenska].QNI"},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    popt().AnserLogical = 0;
    popt().Adress().Window().Dir = lib();
    popt().Adress().Window().FileName = "Window [Selected language].QNI";
    boxes_.Clear();
    bool wasTicked = false;
    WhenShown([&](StartSelectFile& w) {
      wasTicked = w.Use_this_as_the_default_directory->isChecked();
      EXPECT_EQ(settingsStartupState().DialogAnswered, 0);
      exit.act(w);
    });
    const bool skipped = std::string(exit.code) == "¤Skip";
    EXPECT_EQ(Find(skipped ? 0 : 1), exit.opened);
    EXPECT_TRUE(wasTicked);
    EXPECT_EQ(popt().AnserString, exit.code);
    EXPECT_EQ(settingsStartupState().DialogAnswered, 1);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(popt().Adress().Window().Dir, lib());
    EXPECT_EQ(popt().Adress().Window().FileName, exit.tableFile);
    // An answer that goes on without the file says so; a skip says nothing.
    EXPECT_EQ(boxes_.Prompts().size(), exit.opened || skipped ? 0u : 1u);
  }
}

TEST_F(GuiMissingFile, EndAndResetEndTheProgramAfterTheirWork) {
  test::WriteFile(folder_ / "config" / "QN7.INI", "1\r\n");
  WhenShown([](StartSelectFile& w) { w.end_program->click(); });
  EXPECT_THROW(Find(), ProgramEndRequest);
  EXPECT_TRUE(fs::exists(folder_ / "config" / "QN7.INI"));

  // "Reset" answered No changes nothing and the window stays; Yes removes the settings file and
  // ends the program.
  boxes_.QueueAnswers({vbNo, vbYes});
  WhenShown([](StartSelectFile& w) {
    w.reset->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(fs::exists(fs::path(UserSettingsFolder()) / "QN7.INI"));
    w.reset->click();
  });
  EXPECT_THROW(Find(), ProgramEndRequest);
  ASSERT_EQ(boxes_.Prompts().size(), 2u);
  EXPECT_EQ(boxes_.Prompts()[0], "Vill du ta bort all information om QN7?");
  EXPECT_EQ(boxes_.Records()[0].title, "TA BORT!");
  EXPECT_FALSE(fs::exists(folder_ / "config" / "QN7.INI"));
}

TEST_F(GuiMissingFile, TheListThePreselectionTheFolderFieldAndTheBrowse) {
  WhenShown([&](StartSelectFile& w) {
    // The pattern is the missing file's extension; the best match of the two is preselected.
    EXPECT_EQ(w.File1->Entries(), (QStringList{"Annat.QNI", "Window [Svensk].QNI"}));
    EXPECT_EQ(w.File1->currentRow(), 1);
    EXPECT_EQ(popt().AnserString3, "Window [Svensk].QNI");
    EXPECT_EQ(w.SELECT_FILE->text().toStdString(), "Lista på filer (*.QNI)");
    EXPECT_EQ(w.FileNameT->text().toStdString(), "Window [Svenska].QNI");
    // The numbered captions come from the language file.
    EXPECT_EQ(w.Label3->text().toStdString(), "Välkommen till QN7");
    EXPECT_EQ(w.ok->text().toStdString(), "Ok");
    EXPECT_TRUE(w.flag[1]->isVisible());
    EXPECT_FALSE(w.flag[0]->isVisible());
    EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath("StartSelectFile_svenska.png")));

    // A click chooses; a folder without files of the pattern empties the choice and greys OK.
    w.File1->setCurrentRow(0);
    EXPECT_EQ(popt().AnserString3, "Annat.QNI");
    fs::create_directories(folder_ / "empty");
    w.DirPath->setText(QString::fromStdString((folder_ / "empty").string()));
    emit w.DirPath->editingFinished();
    EXPECT_EQ(w.File1->count(), 0);
    EXPECT_FALSE(w.ok->isEnabled());
    EXPECT_EQ(popt().AnserString3, "");

    // A folder that is not there puts the list's folder back.
    w.DirPath->setText(QString::fromStdString((folder_ / "saknas").string()));
    emit w.DirPath->editingFinished();
    EXPECT_EQ(w.DirPath->text().toStdString(), (folder_ / "empty").string());

    // A whole path ending in the missing name lists its folder, where the exact name wins.
    w.DirPath->setText(QString::fromStdString(other() + "/Window [Svenska].QNI"));
    emit w.DirPath->editingFinished();
    EXPECT_EQ(w.File1->Path().toStdString(), other());
    EXPECT_EQ(popt().AnserString3, "Window [Svenska].QNI");
    EXPECT_TRUE(w.ok->isEnabled());

    // A cancelled browse changes nothing; a chosen file brings its folder and is preselected.
    w.Change->click();
    EXPECT_EQ(w.File1->Path().toStdString(), other());
    dialogs_.QueueOpen(folder_ / "lib" / "annat.qni");
    w.Change->click();
    EXPECT_EQ(w.DirPath->text().toStdString(), lib());
    EXPECT_EQ(popt().AnserString3, "Window [Svensk].QNI");  // the best match of the new folder
    EXPECT_EQ(w.Dirnamn->text().toStdString(), lib());
    ASSERT_EQ(dialogs_.Records().size(), 2u);
    EXPECT_EQ(dialogs_.Records()[1].file.title, "Välj bibliotek där filer finns Fönsterbibliotek");
    EXPECT_EQ(dialogs_.Records()[1].file.fileName, fs::path("Window [Svenska].QNI"));

    // OK answers the list's folder, not the whole path the field may hold.
    w.DirPath->setText(QString::fromStdString(other() + "/Window [Svenska].QNI"));
    emit w.DirPath->editingFinished();
    w.ok->click();
  });
  EXPECT_EQ(Find(), "other");
  EXPECT_EQ(popt().Adress().Window().Dir, other());
  EXPECT_EQ(popt().Adress().Window().FileName, "Window [Svenska].QNI");
}

// The start reads the window library; with its file missing the user is asked, points the
// window at the shipped library's folder and the start reads it from there, kept as the default.
TEST_F(GuiMissingFile, AMissingLibraryAtStartIsAskedForAndReadFromTheUsersChoice) {
  const std::string shipped = std::string(QN7_BUILD_DATA_DIR) + "/Window_Descript";
  fs::create_directories(folder_ / "empty");
  popt().Adress().Window().Dir = (folder_ / "empty").string();
  bool asked = false;
  WhenShown([&](StartSelectFile& w) {
    asked = true;
    EXPECT_EQ(w.File1->count(), 0);
    EXPECT_FALSE(w.ok->isEnabled());
    w.DirPath->setText(QString::fromStdString(shipped));
    emit w.DirPath->editingFinished();
    EXPECT_EQ(w.File1->currentItem()->text(), "Window [Svenska].QNI");
    w.ok->click();
  });
  ReadWindowLibrary();
  EXPECT_TRUE(asked);
  EXPECT_EQ(WindowLibrary().at(0).TypeName, "Enkelglas, klart glas");
  EXPECT_EQ(popt().Adress().Window().Dir, shipped);
  EXPECT_EQ(popt().Adress().Window().FileName, "Window [Svenska].QNI");
}

TEST_F(GuiMissingFile, InEnglish) {
  Language("english");
  WhenShown([](StartSelectFile& w) {
    EXPECT_EQ(w.Label3->text().toStdString(), "Welcome to QN7");
    EXPECT_EQ(w.Skip_this_search_Run_QN7_without_the_file->text().toStdString(),
              "Skip this search. Run QN7 without the file.");
    EXPECT_EQ(w.SELECT_FILE->text().toStdString(), "Listed files (*.QNI)");
    EXPECT_TRUE(w.flag[0]->isVisible());
    EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath("StartSelectFile_english.png")));
    w.Skip_this_search_Run_QN7_without_the_file->click();
  });
  EXPECT_EQ(Find(0), std::nullopt);
}

// A project's site whose climate file is missing (37409 Lycksele, beside the files of 37401
// Kristianstad and 37408 Sveg): in either language the window names the site and preselects no
// other site's file (before, Kristianstad was offered); pointed at a folder holding the site's
// file, it preselects that, and OK hands its name over.
TEST_F(GuiMissingFile, AMissingSiteIsOfferedNoOtherSitesClimate) {
  for (const char* name : {"37401 Kristianstad.clm", "37408 Sveg.clm"}) std::ofstream(folder_ / "lib" / name) << "x";
  std::ofstream(folder_ / "other" / "37409 Lycksele.clm") << "x";
  const struct {
    const char* language;
    const char* missing;
  } languages[] = {
      {"svenska", "Klimatfilen med idnr=37409 saknas."},
      {"english", "The climate file with idnr=37409 is missing."},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    Language(l.language);
    popt().Adress().Climate().Dir = lib();
    WhenShown([&](StartSelectFile& w) {
      EXPECT_EQ(w.FileNameT->text().toStdString(), "37409*.clm");
      EXPECT_NE(w.Descript->text().toStdString().find(l.missing), std::string::npos) << w.Descript->text().toStdString();
      EXPECT_EQ(w.File1->count(), 2);
      EXPECT_EQ(w.File1->currentRow(), -1);
      EXPECT_FALSE(w.ok->isEnabled());
      EXPECT_EQ(popt().AnserString3, "");
      w.DirPath->setText(QString::fromStdString(other()));
      emit w.DirPath->editingFinished();
      ASSERT_EQ(w.File1->currentRow(), 0);
      EXPECT_EQ(popt().AnserString3, "37409 Lycksele.clm");
      EXPECT_TRUE(w.ok->isEnabled());
      w.ok->click();
    });
    Integer fn = 0;
    std::string description = "Klimat";
    EXPECT_EQ(OpenFileAtNear(fn, "OneMissingCLM37409", "input", description), 1);
    EXPECT_EQ(ClimateToBeLoad().FileIdText, "37409 Lycksele.clm");
    EXPECT_EQ(popt().Adress().Climate().Dir, other());
    ++TestNumber();
  }
}

}  // namespace missing_file_window
}  // namespace
}  // namespace qn7::gui
