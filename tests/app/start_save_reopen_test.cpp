// The office made from the start panel, saved and opened again: the reopened project's run leaves
// every figure the start's run left, to the last bit, so the file carries all the start set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/first_project_start.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/first_project_choice.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/run_dump_writer.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The run's figures; the boxes the opening showed are no figure of the run.
std::string RunFigures() {
  return test::WithoutRunStars(test::RunDump([] { return std::vector<std::string>{}; }));
}

TEST(StartSaveReopen, TheOfficeFromTheStartPanelGivesTheSameFiguresAfterSaveAndReopen) {
  // Another project open before the start: what the file leaves out would come from it.
  test::StartedProgram program("Skola.QN7");
  ASSERT_TRUE(program.loaded());
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();

  FirstProjectInputs in;
  in.SetMode = kStartOffice;
  in.SelType = 2;
  in.types = {"Kontorshus", office, "Flerbostadshus", office, "Skola", office, "start"};
  const FirstProjectPlan plan = PlanFirstProject(in);
  MakeFirstProject(plan, FirstProjectLinks{});
  const std::string kept = RunFirstCalculations();
  Integer step = 0;
  LoadCommandLineProjectAndActivate(plan, kept, step);
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const std::string started = RunFigures();

  const fs::path saved = folder.path() / "Kontoret.QN7";
  appState().Ps_AktuelProjectFile = saved.string();
  ASSERT_TRUE(WriteProjectFile());
  storageState().Ps_QuietLoad = 1;
  OpenFileByPath(saved.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const std::string reopened = RunFigures();
  EXPECT_EQ(test::FirstDumpDifference(started, reopened), "none");
}

}  // namespace
}  // namespace qn7
