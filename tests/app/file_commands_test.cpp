#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/file_command_fixture.h"
#include "app/first_project_start.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "common/program_end.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_layout.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_refresh.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class FileCommands : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    // The settings start-up leaves the user's settings folder, made by the first save.
    popt().IniFileFolder = (folder / "settings").string();
  }
  // What a failed read must leave: the project, its names, list and stamps, and no run.
  struct Snapshot {
    Single area;
    std::string aktuel, name, title, saveFile;
    double changed, saved;
    std::string recent1;
    static Snapshot Take() {
      const AppState& s = appState();
      return {Bv().Bv_Totalyta, s.Ps_AktuelProjectFile, s.Ps_ProjectFileName, s.Ps_ProjectFileTitle, s.Ps_SaveFile,
              Pv().Pv_ChangeTime, s.Pv_SavedChangeTime, popt().ProjectFileMemory(1)};
    }
    void ExpectUnchanged() const {
      const Snapshot now = Take();
      EXPECT_EQ(now.area, area);
      EXPECT_EQ(now.aktuel, aktuel);
      EXPECT_EQ(now.name, name);
      EXPECT_EQ(now.title, title);
      EXPECT_EQ(now.saveFile, saveFile);
      EXPECT_EQ(now.changed, changed);
      EXPECT_EQ(now.saved, saved);
      EXPECT_EQ(now.recent1, recent1);
    }
  };

  std::string Ini() const { return (folder / "settings" / "QN7.INI").string(); }
  fs::path RunningFlag() const { return folder / "appdata" / "QN7" / "QN7_RUNNING.tmp"; }
};

// ---- Recent projects ------------------------------------------------------------------------------

TEST_F(FileCommands, ARecentProjectIsReadRegisteredAndCalculated) {
  const std::string older = ProjectFile("Äldre.qn7", 300.0f);
  const std::string villa = ProjectFile("Villa.qn7", 180.0f);
  popt().SetMemory(villa);
  popt().SetMemory(older);
  appState().Ps_AktuelProjectFile.clear();
  appState().Ps_ProjectFileName = "Namnlöst projekt";

  MNUFile_last_Click(2);
  const AppState& s = appState();
  EXPECT_EQ(Bv().Bv_Totalyta, 180.0f);
  EXPECT_EQ(s.Ps_AktuelProjectFile, villa);
  EXPECT_EQ(s.Ps_SaveFile, villa);
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Villa.qn7");
  EXPECT_EQ(popt().ProjectFileMemory(1), villa);
  EXPECT_EQ(popt().ProjectFileMemory(2), older);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  // Two runs with the result summaries, then the activation's own run.
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0], "Load file 1");
  EXPECT_EQ(runs[1], "Load file 1");
  EXPECT_EQ(popt().NewStart, -1);
  EXPECT_TRUE(boxes.Prompts().empty());

  // An empty slot reads nothing and leaves the pointer as it was before.
  runs.clear();
  const Snapshot loaded = Snapshot::Take();
  MNUFile_last_Click(5);
  loaded.ExpectUnchanged();
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(pointers.back(), kPointerDefault);
}

// A recent entry whose file is gone or damaged: one message, and nothing of the open project,
// its names, the recent list or its unsaved state changes; nothing runs.
TEST_F(FileCommands, AMissingOrDamagedRecentFileChangesNothing) {
  OpenProjectWithUnsavedEdit();
  const std::string gone = Path("Borta.qn7");
  const std::string damaged = DamagedFile("Trasig.qn7");
  for (const std::string& path : {gone, damaged}) {
    SCOPED_TRACE(path);
    popt().SetProjectFileMemory(1, path);
    popt().SetProjectFileMemory(2, appState().Ps_AktuelProjectFile);
    boxes.Clear();
    const Snapshot before = Snapshot::Take();
    boxes.QueueAnswer(vbNo);  // the save question: go on without saving
    MNUFile_last_Click(1);
    before.ExpectUnchanged();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(boxes.MsgBoxCount(), 2u) << testing::PrintToString(boxes.Prompts());  // the question and the reader's message
    EXPECT_TRUE(ProjectHasUnsavedChanges());
  }
}

// ---- Type buildings -------------------------------------------------------------------------------

TEST_F(FileCommands, ATypeBuildingWithoutAStandardSiteStartsInGoteborgsTestYearWithTheStartVersion) {
  // The shipped climates, test years included, read where the build put them.
  popt().Adress().reset(QN7_BUILD_DATA_DIR);
  popt().SROOTDIR = QN7_BUILD_DATA_DIR;
  popt().Adress().Program().Dir = (folder / "program").string();
  for (const Integer own : {0, 12}) {
    SCOPED_TRACE(own);
    projectInput().SVEBY16 = own;
    projectInput().SVEBY16_SiteName = own == 0 ? "" : "Borlänge";
    const std::string office = ProjectFile("Kontor.qn7", 900.0f);
    appState().File1N = "Typkontor";
    appState().File1F = office;
    RegulationCheck().Version = 25;
    RegulationCheck().Byggnads_Index = 0;
    boxes.Clear();
    // The second type building is asked about the first one's unsaved state; the climate's
    // loading asks nothing.
    if (own != 0) boxes.QueueAnswer(vbNo);
    MNUFile_new1_Click();
    EXPECT_EQ(boxes.MsgBoxCount(), own == 0 ? 0u : 1u) << testing::PrintToString(boxes.Prompts());
    if (own == 0) {
      EXPECT_EQ(projectInput().SVEBY16, 63);
      EXPECT_EQ(projectInput().SVEBY16_SiteName, "Göteborg");
      EXPECT_EQ(projectInput().SVEBY16_Generation, 0);
      EXPECT_NE(MyClimate().Name.find("Sveby"), std::string::npos) << MyClimate().Name;
      EXPECT_EQ(RegulationCheck().Version, RegulationCheck().StartVersion);
      EXPECT_EQ(RegulationCheck().Byggnads_Index, 2);
    } else {
      EXPECT_EQ(projectInput().SVEBY16, 12);
      EXPECT_EQ(projectInput().SVEBY16_SiteName, "Borlänge");
      EXPECT_EQ(RegulationCheck().Version, 25);
      EXPECT_EQ(RegulationCheck().Byggnads_Index, 0);
    }
    EXPECT_EQ(runs.size(), own == 0 ? 2u : 4u);
  }
}

// Each type building is checked in its own category: the block of flats as a multi-dwelling
// building (1), the office and the school as premises (2); a file written for a later
// regulation than the start version keeps it, an older one starts at the start version.
TEST_F(FileCommands, EachTypeBuildingIsCheckedInItsOwnCategory) {
  struct Case {
    Integer k;
    Integer category;
    Integer writtenVersion;
  };
  const Integer start = RegulationCheck().StartVersion;
  const auto later = static_cast<Integer>(start + 1), older = static_cast<Integer>(start - 3);
  const Case cases[] = {{1, 2, later}, {2, 1, later}, {3, 2, older}, {2, 1, older}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.k << ", written for " << c.writtenVersion);
    projectInput().SVEBY16 = 0;
    const std::string file = ProjectFile("Typ.qn7", 700.0f);
    appState().File1N = appState().File2N = appState().File3N = "Typ";
    appState().File1F = appState().File2F = appState().File3F = file;
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;  // nothing to save first
    // What the type file's regulation record holds (this fixture's files carry none).
    RegulationCheck().Version = c.writtenVersion;
    RegulationCheck().Byggnads_Index = 0;
    MNUFile_new_TypeBuilding(c.k);
    EXPECT_EQ(Bv().Bv_Totalyta, 700.0f);
    EXPECT_EQ(RegulationCheck().Byggnads_Index, c.category);
    EXPECT_EQ(RegulationCheck().Version, std::max(c.writtenVersion, start));
  }
}

TEST_F(FileCommands, ATypeBuildingProjectHasNoFileOfItsOwnAndCountsAsUnsaved) {
  const std::string office = ProjectFile("Kontor.qn7", 900.0f);
  appState().File1N = "Typkontor";
  appState().File1F = office;

  MNUFile_new1_Click();
  const AppState& s = appState();
  EXPECT_EQ(Bv().Bv_Totalyta, 900.0f);
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 1);
  EXPECT_EQ(s.Ps_ProjectFileName, "Nytt kontor (typ)");
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Nytt kontor (typ)");
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  EXPECT_EQ(s.Ps_SaveFile, "new not saved office building?");
  EXPECT_EQ(s.NewProjectTitle, "Nytt kontor");
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(runs, (std::vector<std::string>{"Nytt kontor 0", "Nytt kontor 0"}));
  EXPECT_TRUE(popt().ProjectFileMemory(1).empty());

  // Save: a beep and the save dialog; nothing is written to a bare name anywhere.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  MNUFile_save_Click();
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].kind, ScriptedDialogs::Kind::Save);
  EXPECT_FALSE(fs::exists("Nytt kontor (typ)"));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(FileCommands, ATypeBuildingAsksAboutUnsavedWorkFirst) {
  OpenProjectWithUnsavedEdit();
  appState().File2N = "Typbostad";
  appState().File2F = ProjectFile("Bostad.qn7", 500.0f);
  const Snapshot before = Snapshot::Take();

  boxes.QueueAnswer(vbCancel);
  MNUFile_new2_Click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Spara det öppna projektet?");
  before.ExpectUnchanged();
  EXPECT_TRUE(runs.empty());

  // Yes saves the open project to its own file before the type building replaces it.
  boxes.QueueAnswer(vbYes);
  MNUFile_new2_Click();
  EXPECT_EQ(Bv().Bv_Totalyta, 500.0f);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Ny bostad (typ)");
  EXPECT_EQ(popt().ProjectFileMemory(1), before.aktuel);
}

TEST_F(FileCommands, AMissingOrDamagedTypeBuildingChangesNothing) {
  OpenProjectWithUnsavedEdit();
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;  // saved: no question
  for (const std::string& path : {Path("Borta.qn7"), DamagedFile("Trasig.qn7")}) {
    SCOPED_TRACE(path);
    appState().File3N = "Typskola";
    appState().File3F = path;
    const Snapshot before = Snapshot::Take();
    MNUFile_new3_Click();
    before.ExpectUnchanged();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 0);
  }
}

// ---- Save and the general new project -------------------------------------------------------------

TEST_F(FileCommands, SaveWritesTheOwnFileAndStampsTheCaptionOnce) {
  OpenProjectWithUnsavedEdit();
  const std::string own = appState().Ps_AktuelProjectFile;
  res->SetCaption(ControlId(""), "Resultat Eget");
  Bv().Bv_Totalyta = 241.0f;
  MNUFile_save_Click();
  MNUFile_save_Click();
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  const std::string caption = ResultCaption();
  // "Resultat Eget" + " Uppdaterad kl:" + "hh:mm:ss"
  EXPECT_EQ(caption.rfind("Resultat Eget Uppdaterad kl:", 0), 0u) << caption;
  EXPECT_EQ(caption.size(), std::string("Resultat Eget Uppdaterad kl:").size() + 8);

  // In English the stamp is English, and it replaces the Swedish one of the save before.
  popt().Language().LanguageName = "english";
  MNUFile_save_Click();
  EXPECT_EQ(ResultCaption().rfind("Resultat Eget Updated at:", 0), 0u) << ResultCaption();
  EXPECT_EQ(ResultCaption().size(), std::string("Resultat Eget Updated at:").size() + 8);
  popt().Language().LanguageName = "svenska";

  Bv().Bv_Totalyta = 1.0f;
  appState().Ps_AktuelProjectFile = Path("annat.qn7");
  appState().Ps_ProjectFileName = "annat";
  OpenProjectFile(own, 0);
  EXPECT_EQ(Bv().Bv_Totalyta, 241.0f);
}

// A writer that fails: the project stays unsaved and the caption tells of no save.
TEST_F(FileCommands, AFailedSaveLeavesTheProjectUnsaved) {
  OpenProjectWithUnsavedEdit();
  const std::string bytes = test::ReadFile(appState().Ps_AktuelProjectFile);
  res->SetCaption(ControlId(""), "Resultat Eget");
  project_file::projectFileRecords().Regulation = nullptr;
  MNUFile_save_Click();
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(ResultCaption(), "Resultat Eget");
  EXPECT_TRUE(test::ReadFile(appState().Ps_AktuelProjectFile) == bytes);
}

// After File > New the previous project's file is no longer the one Save writes to.
TEST_F(FileCommands, ANewProjectIsNeverSavedOverThePreviousFile) {
  ShipNewProjectClimate();
  OpenProjectWithUnsavedEdit();
  const std::string own = appState().Ps_AktuelProjectFile;
  const std::string bytes = test::ReadFile(own);
  Bl().BL_ArchFileUsed = 1;  // the building is drawn: the new project gets its drawing afresh
  const auto drawingBefore = ProjectArchFilePtr();
  boxes.QueueAnswer(vbNo);
  MNU_File_new_(0);
  EXPECT_NE(ProjectArchFilePtr(), drawingBefore);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "");
  EXPECT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");

  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  MNUFile_save_Click();
  EXPECT_EQ(dialogs.Records().size(), 1u);
  EXPECT_TRUE(test::ReadFile(own) == bytes);
}

// A new project's save dialogs and the open dialogs (the main window's and the start panel's)
// start in the user's own project folder, made for them; a project folder of the user's choosing is proposed as it is and never made.
TEST_F(FileCommands, TheProjectDialogsOfANewProjectStartInTheProjectFolder) {
  ShipNewProjectClimate();
  const fs::path own = folder / "appdata" / "QN7" / "Project";
  ASSERT_EQ(popt().Adress().Project().Dir, own.string());  // the built-in default
  MNU_File_new_(0);
  ASSERT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");
  appState().Ps_ProjectFileTitle = "Förslag";
  Pv().Pv_ChangeTime = 261217120000.0;
  appState().Pv_SavedChangeTime = 0.0;

  struct Case {
    const char* command;
    void (*run)();
    std::vector<int> answers;  // the message boxes on the way
    ScriptedDialogs::Kind dialog = ScriptedDialogs::Kind::Save;
  };
  const Case cases[] = {
      {"save", [] { MNUFile_save_Click(); }, {}},
      {"save as", [] { MNUFile_save_as_Click(); }, {}},
      // Yes to saving at the exit, then Cancel when the question comes again.
      {"exit",
       [] {
         appState().quiting_face = true;
         MNUEXIT_Click();
       },
       {vbYes, vbCancel}},
      // Not saving the unsaved project first.
      {"open", [] { MNUFile_load_Click(); }, {vbNo}, ScriptedDialogs::Kind::Open},
      // "öppna projekt" on the start panel.
      {"start panel", [] { OpenProjectFromStartPanel(); }, {}, ScriptedDialogs::Kind::Open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    for (const fs::path& proposed : {own, folder / "mina projekt"}) {
      const bool ownDefault = proposed == own;
      popt().Adress().Project().Dir = proposed.string();
      fs::remove_all(own);
      dialogs.Clear();
      boxes.Clear();
      for (const int answer : c.answers) boxes.QueueAnswer(answer);
      appState().quiting_face = false;
      dialogs.QueueCancel(c.dialog);
      c.run();
      ASSERT_EQ(dialogs.Records().size(), 1u);
      EXPECT_EQ(dialogs.Records()[0].kind, c.dialog);
      EXPECT_EQ(dialogs.Records()[0].file.initialFolder, proposed);
      EXPECT_EQ(fs::is_directory(proposed), ownDefault);
      EXPECT_TRUE(ProjectIsUnnamed());
    }
  }
}

// ---- Open ---------------------------------------------------------------------------------------

TEST_F(FileCommands, OpenReadsTheChosenFileAndCancelChangesNothing) {
  OpenProjectWithUnsavedEdit();
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  const Snapshot before = Snapshot::Take();
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  MNUFile_load_Click();
  before.ExpectUnchanged();
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.title, "Öppna projekt");
  EXPECT_EQ(dialogs.Records()[0].file.flags, 4100);

  EXPECT_EQ(appState().Pl_NewData, 0);

  const std::string villa = ProjectFile("Villa.qn7", 180.0f);
  dialogs.QueueOpen(villa);
  MNUFile_load_Click();
  EXPECT_EQ(appState().Pl_NewData, 1);  // the result window takes a new result set
  EXPECT_EQ(Bv().Bv_Totalyta, 180.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, villa);
  EXPECT_EQ(appState().Ps_SaveFile, villa);
  EXPECT_EQ(popt().ProjectFileMemory(1), villa);
  EXPECT_TRUE(Logged("activated"));

  // A damaged file: one message, and the project and its names stay.
  log.clear();
  boxes.Clear();
  const Snapshot opened = Snapshot::Take();
  dialogs.QueueOpen(DamagedFile("Trasig.qn7"));
  MNUFile_load_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_Totalyta, opened.area);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, opened.aktuel);
  EXPECT_EQ(appState().Ps_SaveFile, opened.aktuel);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_FALSE(Logged("activated"));
}

// The result panel's project label (Text1) and the save dialog's offered name follow the project
// just opened, not the one before it; a file that cannot be read leaves both naming the open one.
TEST_F(FileCommands, OpeningAnotherProjectNamesItInTheResultPanel) {
  MapFormLayout res{"Res"};
  res::AddResultWindowControls(res);
  for (const char* label : {"Lockp", "Description"})
    if (!res.HasControl(label)) res.Add(label, "Label");
  const auto shownName = [&res] {
    SetDataTo_Screen_Click(res);
    return res.Caption({"Text1", 0});
  };

  const std::string villa = ProjectFile("Villa.qn7", 180.0f);
  const std::string skola = ProjectFile("Skola.qn7", 2400.0f);
  dialogs.QueueOpen(villa);
  MNUFile_load_Click();
  EXPECT_EQ(appState().Ps_ProjectFileTitle, "Villa.qn7");
  EXPECT_EQ(shownName(), "Villa.qn7");

  dialogs.QueueOpen(skola);
  MNUFile_load_Click();
  EXPECT_EQ(Bv().Bv_Totalyta, 2400.0f);
  EXPECT_EQ(appState().Ps_ProjectFileTitle, "Skola.qn7");
  EXPECT_EQ(appState().Ps_ProjectFileName, skola);
  EXPECT_EQ(shownName(), "Skola.qn7");

  boxes.Clear();
  dialogs.QueueOpen(DamagedFile("Trasig.qn7"));
  MNUFile_load_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(appState().Ps_ProjectFileTitle, "Skola.qn7");
  EXPECT_EQ(appState().Ps_ProjectFileName, skola);
  EXPECT_EQ(shownName(), "Skola.qn7");
}

// ---- Exit ---------------------------------------------------------------------------------------

TEST_F(FileCommands, ExitWithoutChangesWritesTheSettingsAndRemovesTheRunningFlag) {
  programBackup().StartProgram();
  ASSERT_TRUE(fs::exists(RunningFlag()));
  appState().quiting_face = true;
  EXPECT_THROW(MNUEXIT_Click(), ProgramEndRequest);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  const std::string ini = test::ReadFile(Ini());
  // 20171 = 0x4ECB: low byte first.
  ASSERT_GE(ini.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(ini[0]), 0xCB);
  EXPECT_EQ(static_cast<unsigned char>(ini[1]), 0x4E);
  EXPECT_NE(ini.find("   Version of program:20171"), std::string::npos);
  // Nothing of the user's lands in the program folder.
  EXPECT_TRUE(fs::is_empty(folder / "program"));
  EXPECT_FALSE(fs::exists(RunningFlag()));
  EXPECT_FALSE(appState().quiting_face);
}

// The program ends at the exit: a backup still waiting for the paint is written first.
TEST_F(FileCommands, ExitWritesTheBackupLeftWaiting) {
  const std::string before = BackupLeftWaiting(130.0f);
  appState().quiting_face = true;
  EXPECT_THROW(MNUEXIT_Click(), ProgramEndRequest);
  const fs::path area = folder / "appdata" / "QN7";
  EXPECT_TRUE(test::ReadFile(area / "QN7_BackUp.qn7") == before);
  EXPECT_TRUE(test::ReadFile(area / "QN7_20240310-080005&EjLagrad.qnb") == before);
}

TEST_F(FileCommands, TheExitQuestionAndItsAnswers) {
  OpenProjectWithUnsavedEdit();
  const std::string own = appState().Ps_AktuelProjectFile;
  appState().quiting_face = true;

  boxes.QueueAnswer(vbCancel);
  MNUEXIT_Click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& box = boxes.Records()[0];
  EXPECT_EQ(box.prompt, "Projektet är ändrat.\n\nSpara?\n\nAvbryt stannar kvar.");
  EXPECT_EQ(box.buttons, 291);
  EXPECT_EQ(box.title, "QN7");
  EXPECT_TRUE(appState().quiting_face);
  EXPECT_FALSE(fs::exists(Ini()));

  // No: nothing saved, the settings written, the end.
  boxes.QueueAnswer(vbNo);
  const std::string bytes = test::ReadFile(own);
  EXPECT_THROW(MNUEXIT_Click(), ProgramEndRequest);
  EXPECT_TRUE(test::ReadFile(own) == bytes);
  EXPECT_TRUE(fs::exists(Ini()));

  // Yes: saved to the project's own file.
  fs::remove(Ini());
  boxes.QueueAnswer(vbYes);
  Bv().Bv_Totalyta = 242.0f;
  EXPECT_THROW(MNUEXIT_Click(), ProgramEndRequest);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_TRUE(fs::exists(Ini()));
}

// Yes for an unnamed project: the save dialog; without a name the question comes again.
TEST_F(FileCommands, ExitSavesAnUnnamedProjectUnderAChosenName) {
  appState().Ps_ProjectFileName = "Namnlöst projekt";
  appState().Ps_ProjectFileTitle = "Förslag";
  Pv().Pv_ChangeTime = 261217120000.0;
  appState().Pv_SavedChangeTime = 0.0;
  appState().quiting_face = true;

  boxes.QueueAnswers({vbYes, vbCancel});
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  MNUEXIT_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(dialogs.Records()[0].file.fileName, fs::path("Förslag"));
  EXPECT_EQ(dialogs.Records()[0].file.flags, 6);
  EXPECT_TRUE(appState().quiting_face);
  EXPECT_FALSE(fs::exists(Ini()));

  const std::string chosen = Path("Nytt.qn7");
  boxes.QueueAnswer(vbYes);
  dialogs.QueueSave(chosen);
  EXPECT_THROW(MNUEXIT_Click(), ProgramEndRequest);
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_EQ(appState().Ps_AktuelProjectFile, chosen);
  EXPECT_EQ(popt().ProjectFileMemory(1), chosen);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

// A save that fails at the exit stops it: the program keeps running, the project unsaved under
// its names, and the new name is not registered.
TEST_F(FileCommands, AFailedSaveStopsTheExit) {
  appState().Ps_ProjectFileName = "Namnlöst projekt";
  appState().Ps_ProjectFileTitle = "Förslag";
  Pv().Pv_ChangeTime = 261217120000.0;
  appState().Pv_SavedChangeTime = 0.0;
  appState().quiting_face = true;
  boxes.QueueAnswer(vbYes);
  dialogs.QueueSave(folder / "saknas" / "Nytt.qn7");
  MNUEXIT_Click();
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "");
  EXPECT_TRUE(popt().ProjectFileMemory(1).empty());
  EXPECT_TRUE(appState().quiting_face);
  EXPECT_FALSE(fs::exists(Ini()));
}

// ---- Menu items ---------------------------------------------------------------------------------

TEST_F(FileCommands, TheFileItemsAreRegistered) {
  RegisterFileMenuCommands();
  for (const char* item : {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3", "MNUFile_load", "MNUFile_save",
                           "MNUFile_save_as", "MNUEdit_exit", "MNUFile_last(1)", "MNUFile_last(15)", "MnuBackUp_1",
                           "MNUManual"})
    EXPECT_NE(FindMenuCommand(item), nullptr) << item;
  EXPECT_EQ(FindMenuCommand("MNUFile_last(16)"), nullptr);

  // The entry's command opens the entry of its own index.
  const std::string villa = ProjectFile("Villa.qn7", 180.0f);
  popt().SetMemory(ProjectFile("Annan.qn7", 170.0f));
  popt().SetMemory(villa);
  popt().SetMemory(Path("Annan.qn7"));
  EXPECT_TRUE(RunMenuCommand("MNUFile_last(2)"));
  EXPECT_EQ(Bv().Bv_Totalyta, 180.0f);
  ForgetMenuCommands();
}

TEST(FileCommandTexts, EveryTextTheCommandsShowIsShippedInBothLanguages) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> shipped = test::ShippedTextNumbers(file);
    for (int n : {211, 212, 213, 214, 215, 216, 220, 221, 222, 239, 240, 241, 1445, 1446, 5258, 5259, 5260})
      EXPECT_TRUE(shipped.count(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7
