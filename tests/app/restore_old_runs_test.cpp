// The restore window on real dated backups that the run driver wrote: the list newest first, the
// days in BackUp.ini, the restore of a run as a project without a file of its own, the files of
// the two older builds, and the window that reads a file as a chosen format version.
#include "app/restore_old_runs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_command_fixture.h"
#include "app/file_commands.h"
#include "app/project_activation.h"
#include "app/project_file_links.h"
#include "calc/run_backup.h"
#include "runtime/date.h"
#include "platform/form_access.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class RestoreListLines : public test::StateTest {};

// The stored parts of a backup's name (a project never saved, an operation's stored name with its
// step number) stay in the file name; the list shows them in the program's language.
TEST_F(RestoreListLines, DatePartAndDescriptionFromTheNameInTheProgramsLanguage) {
  struct Case {
    const char* name;
    const char* swedish;  // nullptr: not listed
    const char* english;
  } cases[] = {
      {"QN7_20201117-153012&Villa&Energiproduktion.qnb", "17/11 2020 - 15:30:12 - Fil : Villa - Åtgärd : Energiproduktion",
       "17/11 2020 - 15:30:12 - File : Villa - Operation : Energiproduktion"},
      {"QN7_20200305-080910 Tak.qnb", "5/3 2020 - 08:09:10 ", "5/3 2020 - 08:09:10 "},
      {"QN7_20200305-080910&Villa.qnb", "5/3 2020 - 08:09:10 - Villa", "5/3 2020 - 08:09:10 - Villa"},
      {"QN7_20201001-000000&EjLagrad&Load file.qnb", "1/10 2020 - 00:00:00 - Fil : Ej sparat projekt - Åtgärd : Laddning av fil",
       "1/10 2020 - 00:00:00 - File : Project not saved - Operation : Loading a file"},
      {"QN7_20201001-000000&EjLagrad&Energifördelning.qnb",
       "1/10 2020 - 00:00:00 - Fil : Ej sparat projekt - Åtgärd : Energifördelning",
       "1/10 2020 - 00:00:00 - File : Project not saved - Operation : Energy distribution"},
      {"QN7_20201001-000000&Kontor&AktivateProjGrunden 2.qnb", "1/10 2020 - 00:00:00 - Fil : Kontor - Åtgärd : Öppning av projekt",
       "1/10 2020 - 00:00:00 - File : Kontor - Operation : Opening the project"},
      // Words after the operation that are no step number stay.
      {"QN7_20201001-000000&Kontor&Byggnadskonstruktion Tak.qnb",
       "1/10 2020 - 00:00:00 - Fil : Kontor - Åtgärd : Byggnadskonstruktion Tak",
       "1/10 2020 - 00:00:00 - File : Kontor - Operation : Building construction Tak"},
      {"QN7_20201001-000000&EjLagrad.qnb", "1/10 2020 - 00:00:00 - Ej sparat projekt",
       "1/10 2020 - 00:00:00 - Project not saved"},
      {"QN7_20200305-080910.qnb", "5/3 2020 - 08:09:10 ", "5/3 2020 - 08:09:10 "},  // the shortest name that holds a stamp
      {"QN7_20200305-08091.qnb", nullptr, nullptr},                                  // one character short
      {"x.qnb", nullptr, nullptr},
  };
  for (const bool english : {false, true}) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(english ? "english" : "svenska"), 2);
    for (const Case& c : cases) {
      const std::optional<std::string> line = RestoreListText(c.name);
      if (c.swedish == nullptr) {
        EXPECT_FALSE(line.has_value()) << c.name;
      } else {
        EXPECT_EQ(line.value_or("(none)"), english ? c.english : c.swedish) << c.name;
      }
    }
  }
}

// The restore window held in maps.
std::unique_ptr<MapFormAccess> NewRestoreWindow() {
  auto form = std::make_unique<MapFormAccess>("Restore_OldRuns_Form");
  form->Add("NumberOfDays_TextBox", "TextBox");
  form->Add("AllBackupFiles_ListBox", "ListBox");
  form->Add("Ok_CommandButton", "CommandButton");
  return form;
}

class RestoreOldRuns : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    InstallProjectFileLinks();
    projectOpenLinks().Activate = [this](bool) { log.push_back("activated"); };
    runBackupLinks().Now = [this] { return clock; };
    runBackupLinks().DiskFreeBytes = [](const std::string&) { return 1e12; };
    // A run writes its backup, as the run driver does, unless backups are suppressed.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation);
      BackupRun();
    };
    popt().Language().SetStrings(kBadDaysText, "Antal dagar måste vara ett heltal, 0 eller större.");
    form = NewRestoreWindow();
  }
  void TearDown() override {
    runBackupLinks() = RunBackupLinks{};
    FileCommandFixture::TearDown();
  }

  // A run of the open project at that moment: its dated backup is written.
  void RunAt(Date moment, Single area, const std::string& operation) {
    clock = moment;
    Bv().Bv_Totalyta = area;
    appState().CurrentOperation = operation;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  fs::path Area() const { return RunBackupFolder(); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->ListCount("AllBackupFiles_ListBox"); ++i) lines.push_back(form->List("AllBackupFiles_ListBox", i));
    return lines;
  }
  std::size_t Backups() const {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(Area())) n += e.path().extension() == ".qnb" ? 1 : 0;
    return n;
  }

  Date clock = DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12);
  std::unique_ptr<MapFormAccess> form;
  RestoreWindowData data;
};

TEST_F(RestoreOldRuns, ListsTheRunDriversBackupsNewestFirstAndSkipsWhatIsNoBackup) {
  OpenProjectWithUnsavedEdit();
  appState().Ps_AktuelProjectFile = Path("Villa.qn7");
  RunAt(DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12), 100.0f, "Energiproduktion");
  RunAt(DateSerial(2020, 11, 18) + TimeSerial(8, 9, 10), 200.0f, "");
  test::WriteFile(Area() / "QN7_2020.qnb", "short");          // too short for a stamp
  test::WriteFile(Area() / "QN7_20201119-101010&X.QNB", "x");  // the ending compared with case
  Restore_OldRuns_Form_Load(*form, data);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"18/11 2020 - 08:09:10 - Villa",
                                               "17/11 2020 - 15:30:12 - Fil : Villa - Åtgärd : Energiproduktion"}));
  EXPECT_EQ(data.Paths, (std::vector<std::string>{(Area() / "QN7_20201118-080910&Villa.qnb").string(),
                                                  (Area() / "QN7_20201117-153012&Villa&Energiproduktion.qnb").string()}));
  EXPECT_FALSE(form->Visible("Ok_CommandButton"));
  AllBackupFiles_ListBox_Click(*form);
  EXPECT_TRUE(form->Visible("Ok_CommandButton"));
  // Without BackUp.ini the window shows 1 and writes it with all four tags.
  EXPECT_EQ(form->Text("NumberOfDays_TextBox"), "1");
  EXPECT_EQ(test::ReadFile(Area() / "BackUp.ini"),
            "\"<NumberOfDaysToStore>1</>\"\r\n\"<DeleteWhenStart>True</>\"\r\n\"<DeleteWhenEnd>True</>\"\r\n"
            "\"<MinimumFreeStorage>1000</>\"\r\n");
}

// The window lists the last run's dated copy even while its backup still waits for the paint.
TEST_F(RestoreOldRuns, TheListShowsTheDatedCopyOfABackupLeftWaiting) {
  appState().Ps_AktuelProjectFile = Path("Villa.qn7");
  RunBackupWriteLater() = [] { return true; };
  RunAt(DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12), 100.0f, "Energiproduktion");
  Restore_OldRuns_Form_Load(*form, data);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"17/11 2020 - 15:30:12 - Fil : Villa - Åtgärd : Energiproduktion"}));
}

// Twelve runs of one session after an earlier session's backup: the newest ten dated backups
// stay, and the window says how many are kept. A name the program did not stamp is no copy of
// its own to count or delete. After an interrupted session the earlier backup may be all that is
// left of the lost work: only this session's own copies count then.
TEST_F(RestoreOldRuns, OnlyTheNewestDatedBackupsAreKept) {
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted);
    fs::remove_all(Area());
    fs::create_directories(Area());
    programBackup().WrittenHere.clear();
    programBackup().CrashDetect = interrupted;
    OpenProjectWithUnsavedEdit();
    appState().Ps_AktuelProjectFile = Path("Villa.qn7");
    const fs::path earlier = Area() / "QN7_20201116-235959&Villa.qnb";
    const fs::path foreign = Area() / "egen kopia.qnb";
    test::WriteFile(earlier, "x");
    test::WriteFile(foreign, "x");
    for (int k = 1; k <= 12; ++k) RunAt(DateSerial(2020, 11, 17) + TimeSerial(8, k, 0), 100.0f + k, "");
    // Non-interrupted: 13 stamped copies, the 3 oldest go (the earlier one, 08:01, 08:02).
    // Interrupted: 12 of this session, 08:01 and 08:02 go.
    EXPECT_EQ(Backups(), interrupted ? 12u : 11u);
    EXPECT_EQ(fs::exists(earlier), interrupted);
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_FALSE(fs::exists(Area() / "QN7_20201117-080200&Villa.qnb"));
    EXPECT_TRUE(fs::exists(Area() / "QN7_20201117-080300&Villa.qnb"));
    EXPECT_TRUE(fs::exists(Area() / "QN7_20201117-081200&Villa.qnb"));
  }
  programBackup().CrashDetect = false;
  popt().Language().SetStrings(kKeptBackupsText, "De %1 nyaste körningarna sparas.");
  form->Add("KeptBackups_Label", "Label");
  Restore_OldRuns_Form_Load(*form, data);
  EXPECT_EQ(form->Caption("KeptBackups_Label"), "De 10 nyaste körningarna sparas.");
}

// A run restored is the project it was, whichever project is open: its name and file come back,
// it counts as changed, and Spara writes it over that file without asking for a name.
TEST_F(RestoreOldRuns, ARestoredRunIsTheProjectItWasWithItsNameAndFileAndIsCalculatedTwiceWithoutBackups) {
  const std::string villa = ProjectFile("Villa.qn7", 150.0f);
  appState().Ps_AktuelProjectFile = villa;
  RunAt(DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12), 100.0f, "Energiproduktion");
  RunAt(DateSerial(2020, 11, 18) + TimeSerial(8, 9, 10), 200.0f, "Load file");
  OpenProjectWithUnsavedEdit();
  Restore_OldRuns_Form_Load(*form, data);
  const std::size_t before = Backups();
  runs.clear();
  clock = DateSerial(2020, 11, 19);

  form->SetListIndex("AllBackupFiles_ListBox", 1);  // the villa's older run
  EXPECT_TRUE(Ok_CommandButton_Click(*form, data));
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"Restore oldrun", "Restore oldrun"}));
  EXPECT_EQ(Backups(), before);
  EXPECT_FALSE(BackupsSuppressed());
  const AppState& s = appState();
  EXPECT_EQ(s.Ps_AktuelProjectFile, villa);
  EXPECT_EQ(s.Ps_SaveFile, villa);
  EXPECT_EQ(s.Ps_ProjectFileName, villa);
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Villa.qn7");
  EXPECT_FALSE(ProjectIsUnnamed());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_TRUE(boxes.Prompts().empty());

  MNUFile_save_Click();
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  // The villa's file holds the run restored (100 m², not the 150 it held), the other project
  // its own.
  Bv().Bv_Totalyta = 0.0f;
  OpenProjectFile(villa, 0);
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  OpenProjectFile(Path("Eget.qn7"), 0);
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
}

// The run of a project that had no file of its own is restored without one: Save asks for a name.
TEST_F(RestoreOldRuns, ARestoredRunOfAProjectWithoutAFileHasNone) {
  appState().Ps_AktuelProjectFile.clear();
  RunAt(DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12), 100.0f, "Energiproduktion");
  OpenProjectWithUnsavedEdit();
  Restore_OldRuns_Form_Load(*form, data);
  form->SetListIndex("AllBackupFiles_ListBox", 0);
  EXPECT_TRUE(Ok_CommandButton_Click(*form, data));
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  const AppState& s = appState();
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  EXPECT_EQ(s.Ps_SaveFile, "");
  EXPECT_EQ(s.Ps_ProjectFileName, "Namnlöst projekt");
  EXPECT_TRUE(ProjectIsUnnamed());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(RestoreOldRuns, NoSelectionOrABackupThatDoesNotReadChangesNothing) {
  OpenProjectWithUnsavedEdit();
  RunAt(DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12), 100.0f, "");
  const std::string damaged = DamagedFile("damaged.qn7");
  fs::rename(damaged, Area() / "QN7_20201118-080910&Skadad.qnb");
  Bv().Bv_Totalyta = 240.0f;
  Restore_OldRuns_Form_Load(*form, data);
  runs.clear();

  EXPECT_FALSE(Ok_CommandButton_Click(*form, data));
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"No selection!"});

  boxes.Clear();
  form->SetListIndex("AllBackupFiles_ListBox", 0);  // the damaged one, newest
  Ok_CommandButton_Click(*form, data);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
  EXPECT_FALSE(BackupsSuppressed());
}

TEST_F(RestoreOldRuns, SparaStoresAWholeNumberOfDaysAndKeepsTheOtherSettings) {
  fs::create_directories(Area());
  const std::string ini = "\"<NumberOfDaysToStore>3</>\"\r\n\"<DeleteWhenStart>False</>\"\r\n\"<DeleteWhenEnd>True</>\"\r\n"
                          "\"<MinimumFreeStorage>500</>\"\r\n";
  test::WriteFile(Area() / "BackUp.ini", ini);
  Restore_OldRuns_Form_Load(*form, data);
  EXPECT_EQ(form->Text("NumberOfDays_TextBox"), "3");

  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused, the file as it was
  } cases[] = {
      {"7", "7"}, {" 0 ", "0"}, {"7 dagar", "7"}, {"14", "14"},
      {"-1", nullptr}, {"", nullptr}, {"2.5", nullptr}, {"7x", nullptr}, {"abc", nullptr}, {"dagar 7", nullptr},
  };
  std::string expected = ini;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.Clear();
    form->SetText("NumberOfDays_TextBox", c.typed);
    EXPECT_EQ(NumberOfDays_CommandButton_Click(*form), c.stored != nullptr);
    if (c.stored != nullptr) {
      expected = std::string("\"<NumberOfDaysToStore>") + c.stored + "</>\"\r\n\"<DeleteWhenStart>False</>\"\r\n"
                 "\"<DeleteWhenEnd>True</>\"\r\n\"<MinimumFreeStorage>500</>\"\r\n";
      EXPECT_TRUE(boxes.Prompts().empty());
    } else {
      EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Antal dagar måste vara ett heltal, 0 eller större."});
    }
    EXPECT_EQ(test::ReadFile(Area() / "BackUp.ini"), expected);
  }
  // The next opening shows the days stored last.
  form = NewRestoreWindow();
  Restore_OldRuns_Form_Load(*form, data);
  EXPECT_EQ(form->Text("NumberOfDays_TextBox"), "14");
}

TEST_F(RestoreOldRuns, TheOlderBuildsSwitchHoldsForTheOpenCommandOnly) {
  const std::string older = ProjectFile("Gammal.qn7", 300.0f);
  int seen = -1;
  projectOpenLinks().Activate = [&seen](bool) { seen = storageState().Pl_OldFileCompat; };
  dialogs.QueueOpen(older);
  ReadAsOlderBuild(2);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(Bv().Bv_Totalyta, 300.0f);
  EXPECT_EQ(storageState().Pl_OldFileCompat, 0);
  // Cancel in the open dialog: nothing read, the switch gone all the same.
  seen = -1;
  ReadAsOlderBuild(1);
  EXPECT_EQ(seen, -1);
  EXPECT_EQ(storageState().Pl_OldFileCompat, 0);
}

// ---- ReadFileWhithDate ------------------------------------------------------------------------

std::unique_ptr<MapFormAccess> NewReadAsVersionWindow() {
  auto form = std::make_unique<MapFormAccess>("ReadFileWhithDate");
  form->Add("FileName", "TextBox");
  form->Add("VersionPoss", "ListBox");
  form->Add("LoadFile", "CommandButton");
  MapFormAccess* f = form.get();
  form->SetEventHandler([f](const std::string& name, int, const std::string& event) {
    if (name == "VersionPoss" && event == "Click") VersionPoss_Click(*f);
  });
  return form;
}

class ReadAsVersion : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    form = NewReadAsVersionWindow();
    ReadFileWhithDate_Form_Load(*form);
  }
  // A real project file whose first four bytes say another format version.
  std::string FileOfVersion(const std::string& name, float version) {
    const std::string path = ProjectFile(name, 300.0f);
    std::string bytes = test::ReadFile(path);
    std::memcpy(bytes.data(), &version, 4);
    test::WriteFile(path, bytes);
    return path;
  }
  std::unique_ptr<MapFormAccess> form;
};

TEST_F(ReadAsVersion, ListsTheKnownVersionsAndSelectsTheFilesOwn) {
  ASSERT_EQ(form->ListCount("VersionPoss"), 31);
  EXPECT_EQ(form->List("VersionPoss", 0), "Version 200001");
  EXPECT_EQ(form->List("VersionPoss", 30), "Version 201701");
  EXPECT_FALSE(form->Visible("LoadFile"));

  form->SetText("FileName", FileOfVersion("a.qn7", 200905.0f));
  FileName_KeyUp(*form, 65);  // not Enter
  EXPECT_EQ(form->ListIndex("VersionPoss"), -1);
  FileName_KeyUp(*form, 13);
  EXPECT_EQ(form->ListIndex("VersionPoss"), 13);
  EXPECT_EQ(form->List("VersionPoss", 13), "Version 200905");
  EXPECT_TRUE(form->Visible("LoadFile"));
  EXPECT_TRUE(boxes.Prompts().empty());

  // A version the table lacks keeps the line chosen before and says nothing.
  form->SetText("FileName", ProjectFile("b.qn7", 1.0f));  // written now: 201705
  FileName_KeyUp(*form, 13);
  EXPECT_EQ(form->ListIndex("VersionPoss"), 13);
  EXPECT_TRUE(boxes.Prompts().empty());
  // With no line chosen it names the number.
  form = NewReadAsVersionWindow();
  ReadFileWhithDate_Form_Load(*form);
  form->SetText("FileName", Path("b.qn7"));
  FileName_KeyUp(*form, 13);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Version are 201705"});
  // A path that is no file: nothing.
  boxes.Clear();
  form->SetText("FileName", Path("none.qn7"));
  FileName_KeyUp(*form, 13);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(ReadAsVersion, TheChosenVersionReachesOneReadOnly) {
  const std::string file = ProjectFile("c.qn7", 300.0f);
  long forced = -1;
  fileCommandLinks().StoreNextRunAsNewBar = [&forced] { forced = storageState().Pv_ForcedFileVersion; };
  form->SetText("FileName", file);
  form->SetListIndex("VersionPoss", 30);  // Version 201701
  EXPECT_TRUE(LoadFile_Click(*form));
  fileCommandLinks().StoreNextRunAsNewBar = nullptr;
  EXPECT_EQ(forced, 201701);
  EXPECT_EQ(storageState().Pv_ForcedFileVersion, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, file);
}

TEST_F(ReadAsVersion, CancelNoLineOrNoFileDoesNothing) {
  Bv().Bv_Totalyta = 240.0f;
  SelectFile_Click(*form);  // the scripted dialog cancels
  EXPECT_EQ(form->Text("FileName"), "");
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.fileName, "*.qn7");

  form->SetText("FileName", ProjectFile("d.qn7", 300.0f));
  EXPECT_FALSE(LoadFile_Click(*form));  // no line chosen
  form->SetListIndex("VersionPoss", 3);
  form->SetText("FileName", Path("none.qn7"));
  EXPECT_FALSE(LoadFile_Click(*form));  // no such file
  EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(storageState().Pv_ForcedFileVersion, 0);
  EXPECT_TRUE(boxes.Prompts().empty());

  // A chosen file fills the box and becomes the project folder.
  const std::string chosen = ProjectFile("e.qn7", 300.0f);
  dialogs.QueueOpen(chosen);
  SelectFile_Click(*form);
  EXPECT_EQ(form->Text("FileName"), chosen);
  EXPECT_EQ(popt().Adress().Project().Dir, folder.path().string());
}

}  // namespace
}  // namespace qn7
