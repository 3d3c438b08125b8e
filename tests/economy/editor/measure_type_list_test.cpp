// The measure editor lists the program's 17 measure types on every shipped building: the start
// files and the catalogue buildings, whose files count no types of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/editor/measure_editor.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(MeasureTypeList, EveryShippedBuildingListsTheSeventeenTypes) {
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
    storageState().Ps_QuietLoad = 1;
    OpenFileByPath(project.string(), 0, 1);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    TotalAnalysClass& analysis = ProjectTotalAnalys();
    const MeasureEditor editor(analysis, analysis.AntalÅtgärder + 1);
    const std::vector<std::string> types = editor.Types();
    ASSERT_EQ(types.size(), 17u);
    // The first, a middle and the last of the catalogue's type names.
    EXPECT_EQ(types[0], "Manuell");
    EXPECT_EQ(types[2], "Fönsteråtgärder");
    EXPECT_EQ(types[16], "Dörrar");
  }
}

}  // namespace
}  // namespace qn7
