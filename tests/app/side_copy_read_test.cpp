// A project file read into a side copy (a batch's cell, a co-run's zone, a measures analysis's
// part, a report's column) is the file alone: it runs on the file's own climate, whichever project
// is open, and the open project keeps its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/file_commands.h"
#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/climate/climate_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

struct ClimateSeen {
  Integer testYearSite = 0;
  Single latitude = 0.0f;
  bool dayNightSplit = false;
};

ClimateSeen Seen() { return {MyClimate().TestYearSite, MyClimate().Latitude, climateTables().SolarDayNightShareSet}; }

ClimateSeen SeenInCopyOf(const fs::path& file) {
  std::unique_ptr<SideRunCopy> copy = sideRunner().ReadCopy(file.string());
  EXPECT_TRUE(copy) << file;
  if (!copy) return {};
  const ContextScope scope(copy->Context());
  EXPECT_EQ(projectInput().SVEBY16, MyClimate().TestYearSite) << file;
  return Seen();
}

// The office of the start panel stands on Göteborg's test year (its station at latitude 57.672),
// the catalogue office on Göteborg's climate file (57.71 in its header), which has no day and
// night split of a year's radiation.
TEST(SideCopyRead, ACopyRunsOnItsFilesOwnClimateWhateverIsOpen) {
  const fs::path catalogue = fs::path(QN7_BUILD_DATA_DIR) / "TypicalBuildings" / "Kontor" / "Typkontor.qn7";
  test::StartedProgram program("Kontor.QN7", true);
  ASSERT_TRUE(program.loaded());
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  SetTypeBuildingRegulationDefaults(kPremisesBuilding);
  const fs::path testYearOffice = folder.path() / "Kontoret.QN7";
  appState().Ps_AktuelProjectFile = testYearOffice.string();
  ASSERT_TRUE(WriteProjectFile());
  const ClimateSeen open = Seen();
  ASSERT_GT(open.testYearSite, 0);
  EXPECT_NEAR(open.latitude, 57.672f, 1e-4f);

  const ClimateSeen plain = SeenInCopyOf(catalogue);
  EXPECT_EQ(plain.testYearSite, 0);
  EXPECT_NEAR(plain.latitude, 57.71f, 1e-4f);
  EXPECT_FALSE(plain.dayNightSplit);
  EXPECT_EQ(Seen().testYearSite, open.testYearSite);
  EXPECT_EQ(Seen().latitude, open.latitude);

  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(catalogue.string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Seen().testYearSite, 0);
  const ClimateSeen testYear = SeenInCopyOf(testYearOffice);
  EXPECT_EQ(testYear.testYearSite, open.testYearSite);
  EXPECT_EQ(testYear.latitude, open.latitude);
  EXPECT_TRUE(testYear.dayNightSplit);
  EXPECT_TRUE(boxes.Prompts().empty()) << boxes.Prompts()[0];
}

}  // namespace
}  // namespace qn7
