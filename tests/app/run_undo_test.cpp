#include "app/run_undo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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
