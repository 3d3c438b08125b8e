#include "app/run_undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/file_command_fixture.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "calc/run_backup.h"
#include "runtime/date.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The run driver's backup step stands in for the run: copies rotate when the run starts at least
// 3 seconds after the last one. The clock moves only when a test moves it.
class RunUndo : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    grunden->Add("MnuBackUp_1", "Menu").visible = false;
    clock = DateSerial(2026, 12, 17) + TimeSerial(12, 0, 0);
    runDriverLinks().Now = [this] { return clock; };
    runTables().Ps_LastRunTime = DateSerial(2026, 12, 1);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation);
      RunTables& rt = runTables();
      if (DateDiff("s", rt.Ps_LastRunTime, clock) >= 3) BackupRun();
      rt.Ps_LastRunTime = clock;
    };
  }
  void TearDown() override {
    runDriverLinks().Now = nullptr;
    FileCommandFixture::TearDown();
  }

  // An edit and the run after it, a while after the last run.
  void EditAndRun(Single area) {
    clock = DateAdd("s", 10, clock);
    Bv().Bv_Totalyta = area;
    Pv().Pv_ChangeTime += 1;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  bool UndoShown() const { return grunden->Visible("MnuBackUp_1"); }

  Date clock{};
};

TEST_F(RunUndo, TheUndoItemIsShownWhileCopyTwoExists) {
  const fs::path area = RunBackupFolder();
  ASSERT_FALSE(fs::exists(area));
  ShowRestorePos();
  EXPECT_TRUE(fs::is_directory(area));  // made again when removed
  EXPECT_FALSE(UndoShown());

  EditAndRun(100.0f);  // copy 1 only: the driver shows the item, the activation hides it again
  EXPECT_TRUE(UndoShown());
  ShowRestorePos();
  EXPECT_FALSE(UndoShown());

  EditAndRun(200.0f);
  ShowRestorePos();
  EXPECT_TRUE(UndoShown());
}

// Undo returns to the state before the last run and counts as a change; a second undo returns.
TEST_F(RunUndo, UndoTogglesBetweenTheTwoLastStates) {
  appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  EditAndRun(100.0f);
  EditAndRun(200.0f);
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;  // just saved
  runs.clear();

  clock = DateAdd("s", 1, clock);  // right after the run: the undo still makes new copies
  RestoreBackUp(2);
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"Återställning", "Återställning"}));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Eget.qn7"));
  EXPECT_FALSE(BackupsSuppressed());
  EXPECT_TRUE(boxes.Prompts().empty());

  clock = DateAdd("s", 1, clock);
  RestoreBackUp(2);
  EXPECT_EQ(Bv().Bv_Totalyta, 200.0f);
  // Back at the state just saved: nothing is left to save.
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

// Undo presses in a row toggle between the two last states, each with its own edit stamp: the
// project is changed exactly while it is away from the state saved, and a closing asks nothing
// once the presses have brought it back.
TEST_F(RunUndo, EveryUndoBackToTheSavedStateLeavesTheProjectUnchanged) {
  appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  EditAndRun(100.0f);
  EditAndRun(200.0f);
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;  // saved at 200 m²
  for (int press = 1; press <= 8; ++press) {
    SCOPED_TRACE(press);
    clock = DateAdd("s", 10, clock);
    RestoreBackUp(2);
    const bool away = press % 2 == 1;
    EXPECT_EQ(Bv().Bv_Totalyta, away ? 100.0f : 200.0f);
    EXPECT_EQ(ProjectHasUnsavedChanges(), away);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// Nothing to undo: the missing copy is reported and nothing else happens, no run, no copy
// written, the project neither changed nor stamped.
TEST_F(RunUndo, AMissingCopyIsReportedAndNothingElseHappens) {
  Bv().Bv_Totalyta = 150.0f;
  const double stamp = Pv().Pv_ChangeTime;
  RestoreBackUp(2);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Hittar ej filen " + RunBackupCopy(2).string()}));
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(fs::exists(RunBackupCopy(1)));
  EXPECT_EQ(Bv().Bv_Totalyta, 150.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_FALSE(ProjectHasUnsavedChanges());

  // A copy number outside 1..3 reads nothing, says nothing and runs nothing.
  boxes.Clear();
  RestoreBackUp(4);
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(fs::exists(RunBackupCopy(1)));
}

// Copy 2 holds the project as it stands when nothing was edited between the last two backups
// (a run after opening, another after a pause): the undo says there is nothing to undo, in the
// user's language, and reads, runs and writes nothing. Once the project differs, the copy is
// restored again.
TEST_F(RunUndo, NothingToUndoWhenCopyTwoHoldsTheProjectAsItStands) {
  appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  struct Case {
    const char* language;
    const char* told;
  };
  const Case cases[] = {{"svenska", "Det finns inget att ångra."}, {"english", "There is nothing to undo."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    popt().Language().LanguageName = c.language;
    EditAndRun(100.0f);
    clock = DateAdd("s", 10, clock);  // a run after a pause, nothing edited
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_TRUE(fs::exists(RunBackupCopy(2)));
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    const double stamp = Pv().Pv_ChangeTime;
    std::vector<std::string> copies;
    for (int k = 1; k <= 3; ++k) copies.push_back(test::ReadFile(RunBackupCopy(k)));
    std::vector<fs::path> listing;
    for (const fs::directory_entry& e : fs::directory_iterator(RunBackupFolder())) listing.push_back(e.path());
    runs.clear();
    boxes.Clear();

    clock = DateAdd("s", 10, clock);
    RestoreBackUp(2);
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{c.told}));
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(test::ReadFile(RunBackupCopy(k)) == copies[k - 1]) << "copy " << k << " written";
    std::vector<fs::path> after;
    for (const fs::directory_entry& e : fs::directory_iterator(RunBackupFolder())) after.push_back(e.path());
    std::sort(listing.begin(), listing.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, listing);  // no dated copy either
  }

  // The same copies with another project open hold nothing of it: restoring one would put the
  // first project's figures under the second one's name. The project edited since: the copy is
  // restored.
  for (const bool otherProject : {true, false}) {
    SCOPED_TRACE(otherProject ? "another project" : "an edit");
    EditAndRun(100.0f);
    clock = DateAdd("s", 10, clock);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    if (otherProject) {
      appState().Ps_AktuelProjectFile = Path("Annat.qn7");
    } else {
      Pv().Pv_ChangeTime += 1;
    }
    Bv().Bv_Totalyta = 300.0f;
    runs.clear();
    boxes.Clear();
    clock = DateAdd("s", 10, clock);
    RestoreBackUp(2);
    EXPECT_EQ(Bv().Bv_Totalyta, otherProject ? 300.0f : 100.0f);
    EXPECT_EQ(runs.size(), otherProject ? 0u : 2u);
    EXPECT_EQ(boxes.Prompts().size(), otherProject ? 1u : 0u);
    appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  }
}

// An edit put back, or an OK that stored what was there, stamps the project with its content
// unchanged: a copy of that content under another stamp gives nothing back. With every copy left
// of the content the project holds, each press only says so (no run, no copy, the saved project
// stays unchanged and its file as it was); an older copy of other content is what the undo
// restores, and the next press comes back.
TEST_F(RunUndo, CopiesOfTheProjectsContentUnderAnotherStampGiveNothingBack) {
  struct Step {
    Single area;
    bool run;  // a run after a pause: the copies rotate
  };
  struct Case {
    const char* name;
    const char* language;
    std::vector<Step> steps;  // after the run at opening, 100 m²
    Single undoneTo;          // 0: nothing to undo
    const char* told;
  };
  const Case cases[] = {
      // copies 2 and 1: 100 m² under two stamps
      {"edited and put back", "svenska", {{200.0f, false}, {100.0f, true}}, 0.0f, "Det finns inget att ångra."},
      {"edited and put back", "english", {{200.0f, false}, {100.0f, true}}, 0.0f, "There is nothing to undo."},
      // copies 3, 2, 1: 100, 100, 100 m², three stamps
      {"put back twice", "english", {{200.0f, false}, {100.0f, true}, {300.0f, false}, {100.0f, true}}, 0.0f,
       "There is nothing to undo."},
      // copies 3, 2, 1: 100, 200, 100 m²: the edit back is undone
      {"edited, then edited back", "english", {{200.0f, true}, {100.0f, true}}, 200.0f, ""},
      // copies 3, 2, 1: 100, 200, 200 m²: copy 2 is passed over for copy 3
      {"edited, then an OK storing the same", "svenska", {{200.0f, true}, {200.0f, true}}, 100.0f, ""},
  };
  const std::string own = Path("Eget.qn7");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + c.language);
    popt().Language().LanguageName = c.language;
    for (int k = 1; k <= 3; ++k) fs::remove(RunBackupCopy(k));
    OpenProjectFile(ProjectFile("Eget.qn7", 100.0f), 0);
    ASSERT_EQ(Bv().Bv_Totalyta, 100.0f);
    clock = DateAdd("s", 10, clock);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    for (const Step& step : c.steps) {
      Bv().Bv_Totalyta = step.area;
      Pv().Pv_ChangeTime += 1;
      if (!step.run) continue;
      clock = DateAdd("s", 10, clock);
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    }
    const Single saved = Bv().Bv_Totalyta;
    ProjectFile("Eget.qn7", saved);  // saved as it stands
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    const double stamp = Pv().Pv_ChangeTime;
    const std::string onDisk = test::ReadFile(own);
    const auto listing = [] {
      std::vector<std::pair<fs::path, std::string>> files;
      for (const fs::directory_entry& e : fs::directory_iterator(RunBackupFolder()))
        files.emplace_back(e.path(), test::ReadFile(e.path()));
      std::sort(files.begin(), files.end());
      return files;
    };
    const auto backups = listing();
    runs.clear();
    boxes.Clear();

    if (c.undoneTo == 0.0f) {
      for (int press = 1; press <= 8; ++press) {
        SCOPED_TRACE(press);
        clock = DateAdd("s", 10, clock);
        RestoreBackUp(2);
        EXPECT_EQ(boxes.Prompts(), std::vector<std::string>(static_cast<std::size_t>(press), c.told));
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(Bv().Bv_Totalyta, saved);
        EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
        EXPECT_FALSE(ProjectHasUnsavedChanges());
        EXPECT_TRUE(listing() == backups) << "a backup written";
      }
      EXPECT_TRUE(test::ReadFile(own) == onDisk);
      continue;
    }
    clock = DateAdd("s", 10, clock);
    RestoreBackUp(2);
    EXPECT_EQ(Bv().Bv_Totalyta, c.undoneTo);
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    clock = DateAdd("s", 10, clock);
    RestoreBackUp(2);
    EXPECT_EQ(Bv().Bv_Totalyta, saved);  // back at the state saved
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    EXPECT_TRUE(boxes.Prompts().empty());
  }
}

// A copy 2 that an earlier session left (the program started again and the project opened and
// run once) holds nothing of this session to undo: the undo says so and reads, runs and writes
// nothing.
TEST_F(RunUndo, NothingToUndoFromACopyAnEarlierSessionLeft) {
  appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  popt().Language().LanguageName = "english";
  EditAndRun(100.0f);
  fs::copy_file(RunBackupCopy(1), RunBackupCopy(2));
  Bv().Bv_Totalyta = 300.0f;
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  const std::string second = test::ReadFile(RunBackupCopy(2));
  runs.clear();
  clock = DateAdd("s", 10, clock);
  RestoreBackUp(2);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"There is nothing to undo."}));
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(Bv().Bv_Totalyta, 300.0f);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_TRUE(test::ReadFile(RunBackupCopy(2)) == second);
}

// The undo's runs name the dated copy in the user's language.
TEST_F(RunUndo, TheUndoNamesItsRunsInTheUsersLanguage) {
  appState().Ps_AktuelProjectFile = Path("Eget.qn7");
  popt().Language().LanguageName = "english";
  EditAndRun(100.0f);
  EditAndRun(200.0f);
  runs.clear();
  clock = DateAdd("s", 10, clock);
  RestoreBackUp(2);
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"Restore", "Restore"}));
}

TEST_F(RunUndo, TheUndoItemRestoresCopyTwo) {
  EditAndRun(100.0f);
  EditAndRun(200.0f);
  RegisterUndoMenuCommands();
  clock = DateAdd("s", 1, clock);
  EXPECT_TRUE(RunMenuCommand("MnuBackUp_1"));
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
}

}  // namespace
}  // namespace qn7
