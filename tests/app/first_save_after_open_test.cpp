// The shipped projects opened one after another as the open command opens them, each saved after
// the load's two runs: the first save is the file every later save and reopening writes, byte for
// byte, whether the project was the first opened or followed another one's runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(FirstSaveAfterOpen, IsTheFileEveryLaterSaveAndReopeningWrites) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  for (const char* shipped :
       {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7", "TypicalBuildings/Bostad/Hyresfastighet.qn7",
        "TypicalBuildings/Kontor/Typkontor.qn7", "TypicalBuildings/Skola/Typskola.qn7"}) {
    SCOPED_TRACE(shipped);
    const fs::path project = folder.path() / fs::path(shipped).filename();
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / shipped, project);
    const auto openAndRun = [&] {
      storageState().Ps_QuietLoad = 1;
      OpenFileByPath(project.string(), 0, 1);
      for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
      return storageState().Pl_LoadAborted == 0;
    };
    const auto save = [&] {
      appState().Ps_AktuelProjectFile = project.string();
      EXPECT_TRUE(WriteProjectFile());
      return test::ReadFile(project);
    };
    ASSERT_TRUE(openAndRun());
    const std::string first = save();
    EXPECT_TRUE(save() == first);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      ASSERT_TRUE(openAndRun());
      EXPECT_TRUE(save() == first);
    }
  }
}

}  // namespace
}  // namespace qn7
