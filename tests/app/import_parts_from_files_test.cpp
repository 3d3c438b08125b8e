// Taking parts of the shipped type buildings into another open type building, through the real
// reader: each file reads whole beside the open project, each part brings exactly the values the
// part names (as the other file gives them read alone), and everything else of the open project is
// as before, byte for byte in its saved form. A damaged file is refused and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "app/storage_link_services.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "storage/import_parts.h"
#include "storage/project_file_writer.h"
#include "settings/storage_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_text_numbers.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

fs::path ImportFilesShipped(const char* name) { return fs::path(QN7_BUILD_DATA_DIR) / name; }

// The project as the writer stores it (always to the same name: the file holds its own path).
std::string ImportFilesSavedBytes(Project& project, const fs::path& file) {
  RunState run;
  const ProgramContext context = program().ContextFor(project, run);
  const ContextScope scope(context);
  const int fn = FreeFile();
  Open(file.string(), OpenMode::Binary, fn);
  WriteProjectFields(fn, file.string());
  Close(fn);
  return test::ReadFile(file);
}

std::size_t ImportFilesFirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// What each part takes, by the list of the part: the other project's values, element by element.
void ImportFilesTakeByList(Project& to, Project& from, const std::string& part) {
  BvInput& bv = to.input.get().bv;
  const BvInput& f = from.input.get().bv;
  BlInput& bl = to.input.get().bl;
  const BlInput& fl = from.input.get().bl;
  PvInput& pv = to.input.get().pv;
  const PvInput& fp = from.input.get().pv;
  const bool all = part == "All";
  if (all) {
    bv.Bv_Wallalfa = f.Bv_Wallalfa, bv.Bv_Flooralfa = f.Bv_Flooralfa, bv.Bv_Roofalfa = f.Bv_Roofalfa;
    bv.Bv_Basealfa = f.Bv_Basealfa, bv.Bv_Wallsunheat = f.Bv_Wallsunheat, bv.Bv_Roofsunheat = f.Bv_Roofsunheat;
    bv.Bv_Walldeep = f.Bv_Walldeep, bv.Bv_Roofdeep = f.Bv_Roofdeep;
    for (int i = 0; i <= 3; ++i) {
      bv.Bv_PortArea.at(i) = f.Bv_PortArea.at(i), bv.Bv_PortUVal.at(i) = f.Bv_PortUVal.at(i);
      bv.Bv_PortFlag.at(i) = f.Bv_PortFlag.at(i), bv.Bv_Floor.at(i) = f.Bv_Floor.at(i);
      bv.Bv_Base.at(i) = f.Bv_Base.at(i), bv.Bv_Base_Wall.at(i) = 0.0f;
    }
    for (int i = 0; i <= 8; ++i) bv.Bv_Roof.at(i) = f.Bv_Roof.at(i);
    to.shield.get().CopyOf(from.shield.get());
    bv.Bv_Base.at(4) = f.Bv_Base.at(4);
    bv.Bv_BaseFloor_AirInfluence = f.Bv_BaseFloor_AirInfluence;
    bl.Bl_BaseArea = fl.Bl_BaseArea, pv.Pl_NoSimp = fp.Pl_NoSimp, pv.Pv_SimpVal = fp.Pv_SimpVal;
    bv.Bv_Leaking = f.Bv_Leaking, bv.Bv_Leaking2 = f.Bv_Leaking2;
    to.surroundings.get().ByggnadsVinkel = from.surroundings.get().ByggnadsVinkel;
    bl.Bl_Vind = fl.Bl_Vind, bv.Bv_VOLYM = f.Bv_VOLYM, bv.Bv_Totalyta = f.Bv_Totalyta;
    bv.Bv_HeavySelect = f.Bv_HeavySelect, bv.Bv_HeavySelectValue = f.Bv_HeavySelectValue;
    to.input.get().lv.Lv_MaxStoreEffekt = from.input.get().lv.Lv_MaxStoreEffekt;
  }
  if (all || part == "Facades") {
    pv.Pl_WallChange = 0;
    bv.Bv_Wallalfa = f.Bv_Wallalfa, bv.Bv_Walldeep = f.Bv_Walldeep, bv.Bv_Wallsunheat = f.Bv_Wallsunheat;
    for (int row = 0; row <= 2; ++row) {
      bl.Bl_Wall.at(row) = fl.Bl_Wall.at(row);
      for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, row) = f.Bv_Wall(d, row);
    }
    pv.Pl_NoSimp = fp.Pl_NoSimp, pv.Pv_SimpVal = fp.Pv_SimpVal;
  }
  if (all || part == "Windows") {
    pv.Pl_WindowChange = -1;
    for (int d = 0; d <= 3; ++d)
      for (int row = 0; row <= 2; ++row) bv.Bv_Window(d, row) = f.Bv_Window(d, row);
    for (int row = 0; row <= 2; ++row) bl.Bl_Window.at(row) = fl.Bl_Window.at(row);
    to.input.get().lv.Lv_InternalShade = from.input.get().lv.Lv_InternalShade;
  }
  if (all || part == "Solarshadings") {
    for (int i = 0; i <= 3; ++i) bl.Bl_Avskuggning.at(i) = fl.Bl_Avskuggning.at(i);
    for (int i = 0; i <= 5; ++i) bv.Bv_ShadeStandard.at(i) = f.Bv_ShadeStandard.at(i);
    for (int j = -1; j <= 4; ++j)
      for (int s = 0; s <= 1; ++s) {
        bv.Bv_ShadeOnTemp(j, s) = f.Bv_ShadeOnTemp(j, s);
        bv.Bv_ShadeFaktorDir(j, s) = f.Bv_ShadeFaktorDir(j, s);
        bv.Bv_ShadeFaktorDiff(j, s) = f.Bv_ShadeFaktorDiff(j, s);
      }
  }
  if (all || part == "Thermalbridge") to.um.get().CopyOf(from.um.get());
}

class ImportPartsFromFiles : public ::testing::Test {
 protected:
  test::StartedProgram program_{"Kontor.QN7"};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(ImportPartsFromFiles, EachShippedFileReadsWholeBesideTheOpenProjectWhichStays) {
  ASSERT_TRUE(program_.loaded());
  const fs::path saved = folder_ / "saved.qn7";
  const std::string before = ImportFilesSavedBytes(CurrentProject(), saved);
  for (const char* name : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(name);
    Project scratch;
    ASSERT_EQ(ReadProjectIntoScratch(ImportFilesShipped(name).string(), scratch), 0);
    const BvInput& bv = scratch.input.get().bv;
    // A project read whole has a floor area and no façade mode 0 (0 is read as 1).
    EXPECT_GT(bv.Bv_Totalyta, 0.0f);
    for (int row = 0; row <= 2; ++row) {
      EXPECT_GE(scratch.input.get().bl.Bl_Wall.at(row), 1);
      EXPECT_GE(scratch.input.get().bl.Bl_Window.at(row), 1);
    }
  }
  EXPECT_TRUE(ImportFilesSavedBytes(CurrentProject(), saved) == before);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
}

TEST_F(ImportPartsFromFiles, EachPartBringsExactlyItsListAndLeavesEverythingElse) {
  ASSERT_TRUE(program_.loaded());
  const fs::path saved = folder_ / "saved.qn7";
  for (const char* name : {"Skola.QN7", "Hyresfast.QN7"}) {
    Project alone;
    ASSERT_EQ(ReadProjectIntoScratch(ImportFilesShipped(name).string(), alone), 0);
    for (const char* part : {"All", "Facades", "Windows", "Solarshadings", "Thermalbridge"}) {
      SCOPED_TRACE(std::string(name) + " " + part);
      ASSERT_EQ(boxes_.MsgBoxCount(), 0u) << boxes_.Prompts()[0];
      Project expected = CurrentProject();
      const std::string before = ImportFilesSavedBytes(CurrentProject(), saved);
      dialogs_.QueueOpen(ImportFilesShipped(name));
      ASSERT_TRUE(ImportFromOtherProject(part));
      ImportFilesTakeByList(expected, alone, part);
      expected.input.get().pv.Pv_ChangeTime = Pv().Pv_ChangeTime;
      const std::string after = ImportFilesSavedBytes(CurrentProject(), saved);
      if (std::string(part) == "All") {
        EXPECT_TRUE(after != before) << "the other building is another";
      }
      const std::string want = ImportFilesSavedBytes(expected, saved);
      EXPECT_TRUE(after == want) << "first difference at byte " << ImportFilesFirstDifference(after, want);
    }
  }
}

TEST_F(ImportPartsFromFiles, ADamagedFileIsRefusedAndTheOpenProjectStays) {
  ASSERT_TRUE(program_.loaded());
  const fs::path saved = folder_ / "saved.qn7";
  const std::string before = ImportFilesSavedBytes(CurrentProject(), saved);
  const double stamp = Pv().Pv_ChangeTime;
  const std::string bytes = test::ReadFile(ImportFilesShipped("Skola.QN7"));
  const fs::path damaged = folder_ / "Skadad.qn7";
  // Cut inside the room types, before the check word that follows them.
  test::WriteFile(damaged, bytes.substr(0, 600));
  Project scratch;
  EXPECT_EQ(ReadProjectIntoScratch(damaged.string(), scratch), 1);
  popt().Language().SetStrings(9287, test::ShippedText("svenska.cod", 9287));
  dialogs_.QueueOpen(damaged);
  EXPECT_FALSE(ImportFromOtherProject("All"));
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kunde inte hämta någon del ur " + damaged.string() +
                                                       ". Projektet är oförändrat."});
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_TRUE(ImportFilesSavedBytes(CurrentProject(), saved) == before);
}

// The reader's gates reach what is handed back: façade modes and a floor area read as 0 become 1,
// a roof whose row sums are 0 gets an area and a U-value of 1, and a leakage above its variation
// asks, No taking the leakage for both. The office saved with such values, then taken into the
// office as it was.
TEST_F(ImportPartsFromFiles, TheReadersGatesReachWhatIsHandedBack) {
  ASSERT_TRUE(program_.loaded());
  const Project open = CurrentProject();
  BvInput& bv = Bv();
  for (int k = 0; k <= 2; ++k) Bl().Bl_Wall.at(k) = Bl().Bl_Window.at(k) = 0;
  bv.Bv_Totalyta = 0.0f;
  // Sum A: row 0 of walls and windows and the roof area; sum B: rows 2 and 3, the roof U.
  for (int d = 0; d <= 3; ++d)
    for (int row : {0, 2, 3}) bv.Bv_Wall(d, row) = bv.Bv_Window(d, row) = 0.0f;
  bv.Bv_Roof.at(0) = bv.Bv_Roof.at(2) = 0.0f;
  bv.Bv_Leaking = 0.8f;
  bv.Bv_Leaking2 = 0.5f;
  const fs::path gated = folder_ / "Grindar.qn7";
  {
    const int fn = FreeFile();
    Open(gated.string(), OpenMode::Binary, fn);
    WriteProjectFields(fn, gated.string());
    Close(fn);
  }
  CurrentProject() = open;
  storageState().Ps_QuietLoad = 0;  // a user's import, not the test's quiet start
  boxes_.QueueAnswer(vbNo);
  dialogs_.QueueOpen(gated);
  ASSERT_TRUE(ImportFromOtherProject("All"));
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records().front().title, "Suspect värde!");
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(Bl().Bl_Wall.at(k), 1) << k;
    EXPECT_EQ(Bl().Bl_Window.at(k), 1) << k;
  }
  EXPECT_EQ(Bv().Bv_Totalyta, 1.0f);
  EXPECT_EQ(Bv().Bv_Roof.at(0), 1.0f);
  EXPECT_EQ(Bv().Bv_Roof.at(2), 1.0f);
  EXPECT_EQ(Bv().Bv_Leaking, 0.8f);
  EXPECT_EQ(Bv().Bv_Leaking2, 0.8f);
}

}  // namespace
}  // namespace qn7
