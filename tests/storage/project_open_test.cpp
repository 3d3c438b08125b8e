#include "storage/project_open.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "settings/settings_part.h"
#include "runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/old_file_bytes.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/project_save.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"
#include "support/project_record_stubs.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ProjectOpen : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedLinks_ = projectOpenLinks();
    Language& texts = popt().Language();
    const std::pair<Integer, const char*> shipped[] = {
        {192, "R"},           {1445, "Saknas:"},   {1446, "Öppna"},     {1447, "Ogiltig: "},
        {1448, "Läser"},      {1449, "Version: "}, {1450, "Ändrad: "},  {1452, "Äldre (QN7-"},
        {1453, "a"},          {1454, "b"},         {1455, "c"},         {1456, "d"},
        {1457, "Version "},   {1458, "Går ej."},   {1459, "Nyare!"},    {1462, "Kunde inte läsas."},
        {1463, "Det förra finns kvar."}, {1464, "Läsfel"}, {5105, "Format:"},
    };
    for (const auto& [n, text] : shipped) texts.SetStrings(n, text);
    popt().SetProjectFileMemoryNrMax(5);
    popt().SetGS(MakePart<ShemaGrupp>());
    test::StubProjectFileRecords();
    projectSaveHooks() = {};

    ProjectOpenLinks& links = projectOpenLinks();
    links = ProjectOpenLinks{};
    links.ShowInformation = [this](const std::string& text) { information.push_back(text); };
    links.CloseInformation = [this] { information.push_back("<closed>"); };
    links.NoticeAndWait = [this](const std::string& text) {
      notices.push_back(text);
      if (duringNotice) duringNotice();
    };
    links.AskQuestion = [this](const std::string& info, const std::string&) {
      questions.push_back(info);
      const Integer answer = answers.empty() ? 0 : answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    };
    links.Activate = [this](bool show) { activations.push_back(show ? "main, checks" : "main"); };
    links.ActivatePresent = [this](bool show) { activations.push_back(show ? "start, checks" : "start"); };
    links.CloseResultStorePanel = [this] { activations.push_back("store panel closed"); };

    // The project open before each load: its own file, an edit not saved yet.
    appState().Ps_AktuelProjectFile = Path("Förra.qn7");
    Bv().Bv_Totalyta = 111.0f;
    Pv().Pv_ChangeTime = 261217100000.0;
    appState().Pv_SavedChangeTime = 0.0;
    MyClimate().SiteNr = projectInput().Kv_ProjectSiteNr;
  }
  void TearDown() override {
    CloseAll();
    projectOpenLinks() = savedLinks_;
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    StateTest::TearDown();
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // A project file of the current version holding the floor area 240.
  std::string CurrentFile(const std::string& name) {
    const Single before = Bv().Bv_Totalyta;
    Bv().Bv_Totalyta = 240.0f;
    const std::string path = Path(name);
    WriteSystemFile(path, [&](int fn) { WriteProjectFields(fn, path); });
    Bv().Bv_Totalyta = before;
    return path;
  }
  std::string FileOfBytes(const std::string& name, const std::string& bytes) {
    test::WriteFile(Path(name), bytes);
    return Path(name);
  }
  std::string FileOfVersion(float version) {
    test::LeBytes b;
    b.F32(version).I16(0);
    return FileOfBytes("v.qn7", b.str());
  }

  // The open project is still the one from before the load, unsaved edit and all; the file that
  // failed is not in the recent list, so that "senaste sparade" does not offer it.
  void ExpectPreviousProject(const std::string& failed = std::string()) const {
    for (int entry = 1; entry <= 15 && !failed.empty(); ++entry) EXPECT_NE(popt().ProjectFileMemory(entry), failed) << entry;
    EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Förra.qn7"));
    EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
    EXPECT_NE(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
    EXPECT_EQ(storageState().Pl_FileOpened, 0);
    EXPECT_TRUE(activations.empty());
  }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  std::vector<std::string> information;
  std::vector<std::string> notices;
  std::vector<std::string> questions;
  std::deque<Integer> answers;
  std::vector<std::string> activations;
  std::function<void()> duringNotice;

 private:
  ProjectOpenLinks savedLinks_;
};

TEST_F(ProjectOpen, AChosenProjectFileIsLoadedRecordedAndActivated) {
  const std::string path = CurrentFile("Kontor.QN7");
  OpenFileByPath(path, 1, 1);
  EXPECT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, path);
  EXPECT_EQ(storageState().Ps_AktuelFileName, "Kontor.QN7");
  EXPECT_EQ(storageState().Pv_FileVersion, 201705);
  EXPECT_EQ(popt().ProjectFileMemory(1), path);
  EXPECT_EQ(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
  EXPECT_EQ(activations, (std::vector<std::string>{"main, checks", "store panel closed"}));
  EXPECT_TRUE(boxes.Prompts().empty());
  // The information window: version and date, the generation under it, closed at the end.
  ASSERT_EQ(information.size(), 3u);
  EXPECT_EQ(information[0].rfind("Läser\nVersion: 201705\nÄndrad: ", 0), 0u);
  EXPECT_EQ(information[1], information[0] + "\nFormat: QN7-2007");
  EXPECT_EQ(information[2], "<closed>");

  OpenFileByPath(path, 0, 2);
  EXPECT_EQ(activations.back(), "start");
}

// The opened project's climate system 2 offers the climate-temperature diagram and hides the
// energy help; its notes, kept in a file of their own, are copied to the notes' working file in
// the temporary folder.
TEST_F(ProjectOpen, AnOpenedFileSetsTheSystemMenusAndCopiesItsNotesFile) {
  const test::ScratchSystemFolders system;
  MapForms forms;
  const ScopedForms formsScope(forms);
  MapFormAccess& main = forms.Open(kMainWindowFormName);
  main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
  main.Add("MNUHelp_ShowEnergy", "Menu");
  main.SetEnabled("MNUDiagramtyp_Klimat_Temp", false);
  main.SetVisible("MNUHelp_ShowEnergy", true);
  struct LinksBack {
    StorageLinks saved = storageLinks();
    ~LinksBack() { storageLinks() = saved; }
  } linksBack;
  // Written without the notes link: the file keeps the notes' path as it is.
  storageLinks().SaveNotesFile = nullptr;

  const std::string notes = Path("Kontor.rtf");
  test::WriteFile(notes, "{\\rtf1 kontor}");
  Bv().Bv_Systemval.at(1) = 2;
  Bv().Bv_NoteMode = 1;
  Bs().Bs_Note = notes;
  const std::string path = CurrentFile("Kontor.qn7");
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note.clear();

  OpenFileByPath(path, 1, 1);
  ASSERT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 2);
  EXPECT_TRUE(main.Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_FALSE(main.Visible("MNUHelp_ShowEnergy"));
  const auto copied = test::FolderListing(system.Temp());
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied.begin()->first.rfind("QN7_Notes_Temp", 0), 0u);
  EXPECT_EQ(copied.begin()->second, "{\\rtf1 kontor}");
  EXPECT_EQ(std::filesystem::path(Ps().Ps_NotesTempFile), system.Temp() / copied.begin()->first);
  EXPECT_EQ(Bs().Bs_Note, notes);
}

TEST_F(ProjectOpen, EachVersionGoesToItsGeneration) {
  struct Case {
    float version;
    const char* label;  // "" none
    bool notice;        // the notice the user closes, for files before 2002
  } cases[] = {
      {199601, " QN7-1996", true}, {199800, " QN7-1996", true},  {199801, " QN7-1998", true},
      {200100, " QN7-2000", true}, {200101, " QN7-2002", true},  {200200, " QN7-2002", true},
      {200201, " QN7-2002", false}, {200300, " QN7-2002", false}, {200301, " QN7-2007", false},
      {210000, " QN7-2007", false}, {210001, " QN7-2200", false}, {220000, " QN7-2200", false},
      {220001, "", false},         {300000, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    information.clear();
    notices.clear();
    boxes.Clear();
    EXPECT_EQ(OpenProjectFile(FileOfVersion(c.version), 1), 1);
    EXPECT_EQ(notices.size(), c.notice ? 1u : 0u);
    const std::string label = std::string("\nFormat:") + c.label;
    if (*c.label) {
      // The generation's label is the last text before the window closes.
      ASSERT_GE(information.size(), 2u);
      const std::string& text = information[information.size() - 2];
      ASSERT_GE(text.size(), label.size());
      EXPECT_EQ(text.substr(text.size() - label.size()), label);
      EXPECT_TRUE(boxes.Beeps().empty());
    } else {
      ASSERT_GE(boxes.Prompts().size(), 1u);
      EXPECT_EQ(boxes.Prompts().front(), "Nyare!");
      EXPECT_EQ(boxes.Beeps().size(), 1u);
    }
    // None of these files holds a body: every read fails and says so.
    EXPECT_EQ(boxes.Prompts().back(), "Kunde inte läsas.\nDet förra finns kvar.");
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  }
  EXPECT_EQ(notices.size(), 0u);
  information.clear();
  OpenProjectFile(FileOfVersion(200200), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("Äldre (QN7-2002)\n\na\n\nb\n\nc\n\nd\n\nVersion: 200200\n\n\nÄndrad: ", 0), 0u);
}

// The refusal names the file in the interface's language.
TEST_F(ProjectOpen, VersionsOutsideTheRangeAreRefused) {
  const struct {
    const char *language, *before, *after;
  } languages[] = {{"svenska", "Kan ej tolka ", " som en QN7 projektfil!"}, {"english", "Cannot read ", " as a QN7 project file!"}};
  for (const auto& l : languages)
  for (float version : {199499.99f, 300000.02f, 0.0f, -1.0f}) {
    SCOPED_TRACE(std::string(l.language) + " " + std::to_string(version));
    popt().Language().SetStrings(9286, test::ShippedText(std::string(l.language) + ".cod", 9286));
    boxes.Clear();
    storageState().Pl_LoadFileError = 0;
    const std::string path = FileOfVersion(version);
    EXPECT_EQ(OpenProjectFile(path, 1), 0);
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{l.before + path + l.after}));
    EXPECT_EQ(storageState().Pl_LoadFileError, -1);
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    OpenFileByPath(path, 1, 1);
    ExpectPreviousProject(path);
  }
}

// A file that cannot be read whole leaves the open project as it was: its values, its path for
// the next save, and its unsaved edit.
TEST_F(ProjectOpen, AFailedReadLeavesThePreviousProject) {
  const std::string good = test::ReadFile(CurrentFile("Hel.qn7"));
  const std::string old = test::OldFile1996{}.Bytes();
  for (const std::string& cut : {good.substr(0, good.size() / 2), good.substr(0, good.size() - 1),
                                 old.substr(0, old.size() / 3)}) {
    boxes.Clear();
    OpenFileByPath(FileOfBytes("Trasig.qn7", cut), 1, 1);
    ExpectPreviousProject(Path("Trasig.qn7"));
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    ASSERT_FALSE(boxes.Records().empty());
    EXPECT_EQ(boxes.Records().back().prompt, "Kunde inte läsas.\nDet förra finns kvar.");
    EXPECT_EQ(boxes.Records().back().title, "Läsfel");
    EXPECT_FALSE(IsFileOpen(kProjectFileNumber));
  }
  // The automatic calculation keeps still.
  appState().AutoCalcActive = 1;
  boxes.Clear();
  OpenFileByPath(FileOfBytes("Trasig.qn7", good.substr(0, 100)), 1, 1);
  ExpectPreviousProject();
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(ProjectOpen, A1995FileIsNeverLoaded) {
  storageState().Ps_QuietLoad = -1;  // the question comes even then
  const std::string path = FileOfVersion(199600);
  for (Integer answer : {-1, 0, 12}) {
    SCOPED_TRACE(answer);
    boxes.Clear();
    questions.clear();
    answers = {answer};
    OpenFileByPath(path, 1, 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Version 199600\nGår ej.");
    ExpectPreviousProject();
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    // Yes cannot make it readable: the load failed. No asks for nothing more.
    EXPECT_EQ(boxes.MsgBoxCount(), answer == -1 ? 1u : 0u);
  }
}

TEST_F(ProjectOpen, AQuietLoadShowsNothingButTheBeep) {
  storageState().Ps_QuietLoad = -1;
  OpenProjectFile(FileOfVersion(220001), 1);
  EXPECT_EQ(information, (std::vector<std::string>{"<closed>"}));
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Kunde inte läsas.\nDet förra finns kvar."}));
}

// The edit stamp read from a file cut short after it must not mark the open project saved.
TEST_F(ProjectOpen, AFileCutShortLeavesTheOpenProjectUnsaved) {
  const std::string whole = test::ReadFile(CurrentFile("Hel.qn7"));
  for (const std::size_t length : {whole.size() / 3, whole.size() * 2 / 3}) {
    SCOPED_TRACE(length);
    const std::string path = FileOfBytes("Kort.qn7", whole.substr(0, length));
    appState().Pl_InputChanged = true;
    OpenProjectFile(path, 1);
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    EXPECT_EQ(appState().Pv_SavedChangeTime, 0.0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 261217100000.0);
    EXPECT_TRUE(appState().Pl_InputChanged);
    EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
  }
}

TEST_F(ProjectOpen, MissingFilesAreReported) {
  OpenFileByPath(Path("Borta.qn7"), 1, 1);
  ExpectPreviousProject();
  EXPECT_TRUE(boxes.Prompts().empty());

  appState().Ps_AktuelProjectFile = Path("Borta.qn7");
  EXPECT_EQ(LoadCurrentProject(1), 1);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Saknas:\r" + Path("Borta.qn7") + " !"}));
  EXPECT_EQ(boxes.Records()[0].title, "Öppna");
  EXPECT_EQ(storageState().Pl_LoadFileError, -1);
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  EXPECT_EQ(Bv().Bv_Totalyta, 111.0f);
}

// The user closes the notice of an older file while the program goes on handling events: a load
// or save asked for meanwhile is refused, and the load under way ends as it would have.
TEST_F(ProjectOpen, LoadsAndSavesAreRefusedWhileANoticeWaits) {
  const std::string other = CurrentFile("Annan.qn7");
  const std::string previous = Path("Förra.qn7");
  test::WriteFile(previous, "förra filen");
  std::vector<bool> saved;
  duringNotice = [&] {
    OpenFileByPath(other, 1, 1);
    appState().Ps_AktuelProjectFile = other;
    LoadCurrentProject(1);
    OpenProjectFile(other, 1);
    appState().Ps_AktuelProjectFile = previous;
    saved.push_back(Lp_Save_exp());
  };
  const std::string old = FileOfBytes("Gammal.qn7", test::OldFile1996{}.Bytes());
  OpenFileByPath(old, 1, 1);
  EXPECT_EQ(saved, (std::vector<bool>{false}));
  EXPECT_EQ(test::ReadFile(previous), "förra filen");
  EXPECT_EQ(boxes.Beeps().size(), 4u);
  // The 1996 file is the project now.
  EXPECT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, old);
  EXPECT_EQ(Bv().Bv_Totalyta, 250.0f);
  EXPECT_EQ(activations, (std::vector<std::string>{"main, checks", "store panel closed"}));
  EXPECT_FALSE(storageState().FileNoticeWaiting);
}

// Any other ending than "qn7" is a template: loaded into the open project, or, when it cannot be
// read, leaving it as it was.
TEST_F(ProjectOpen, OtherFilesAreLoadedAsTemplates) {
  const std::string previous = appState().Ps_AktuelProjectFile;
  const std::string path = Path("Mall.qn7_tmpl");
  appState().Ps_AktuelProjectFile = path;
  Bv().Bv_Totalyta = 240.0f;
  ASSERT_TRUE(SaveTemplateFile());
  Bv().Bv_Totalyta = 111.0f;
  appState().Ps_AktuelProjectFile = previous;
  appState().Pv_SavedChangeTime = 0.0;
  const std::string bytes = test::ReadFile(path);

  FileOfBytes("Trasig.mall", bytes.substr(0, bytes.size() / 2));
  OpenFileByPath(Path("Trasig.mall"), 1, 1);
  ExpectPreviousProject();

  OpenFileByPath(path, 1, 1);
  EXPECT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, path);
  EXPECT_EQ(activations.front(), "main, checks");
}

// The start window shows the notice of an older file in its own panel; unattended loads show none.
TEST_F(ProjectOpen, TheOldFileNoticeComesWhereTheLoadWasAskedFor) {
  const std::string old = FileOfBytes("Gammal.qn7", test::OldFile1996{}.Bytes());
  int startPanels = 0;
  projectOpenLinks().StartWindowNotice = [&] { ++startPanels; };
  OpenProjectFile(old, 2);
  EXPECT_EQ(startPanels, 1);
  EXPECT_TRUE(notices.empty());
  OpenProjectFile(old, 0);
  OpenProjectFile(old, -1);
  EXPECT_EQ(startPanels, 1);
  EXPECT_TRUE(notices.empty());
  projectOpenLinks().StartWindowNotice = nullptr;
  OpenProjectFile(old, 2);
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
}

}  // namespace
}  // namespace qn7
