/*
 * Builds ventilation system files, by hand or through the writer, reads them into the project
 * state and checks that a refused file leaves that state alone. HandMadeFile supplies bytes with
 * known values, and ReadBytes puts bytes on disk and runs the reader. Current runs the writer and
 * returns what it wrote, which serves as a snapshot for comparing the project before and after.
 * The later tests go through the load and save commands with queued dialog answers, and check the
 * recalculations in `runs` and the messages in `boxes`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/climate_system_file.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/project_input.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/storage_links.h"
#include "storage/vent_system_file.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "system_file_fixture.h"

namespace qn7 {
namespace {

using test::TypedBytes;

// For a refused file this is the first line of the message, followed by the path and the reason on
// lines of their own. A cancelled dialog shows it alone.
constexpr const char* kVentLoadFailed = "Misslyckade att hämta klimathållningssystem";
constexpr const char* kVentSaveFailed = "Misslyckade att lagra klimathållningssystem";

// A whole system file without fan schedules, every field a value of its own, so that a field
// read from the wrong place shows. `systemval` is Bv_Systemval(1), `roomTypes` the room types.
std::string HandMadeFile(int systemval = 5, float roomTypes = 7.0f) {
  // The order and width of these calls are the file format. Adding, dropping or retyping one
  // shifts every field after it, and the expected values in the field-by-field test must follow.
  TypedBytes b;
  b.I32(1).I16(systemval).I16(1).F32(0.8f).F32(0.7f).F32(1).F32(0).F32(2).F32(3).I16(1).I16(0);
  // Ten rows of six columns hold the numbers 1 to 60 without a repeat, so a swapped row or column
  // shows. The second column at j = 10 is 20, the sixth is 60.
  for (int j = 1; j <= 10; ++j)
    b.F32(j).F32(10 + j).F32(20 + j).F32(30 + j).F32(40 + j).F32(50 + j);
  b.F32(0.35f).F32(0.1f).F32(0.2f).F32(0.3f).F32(4).F32(5).F32(2.5f).F32(1.5f);
  for (int e = 0; e <= 2; ++e) b.I16(e + 1).F32(e + 0.5f);
  b.F32(roomTypes);
  // One block per d, whole numbers first: d = 2 writes 21 to 24 and then 200 to 212.
  for (int d = 1; d <= 2; ++d) {
    for (int i = 1; i <= 4; ++i) b.I16(d * 10 + i);
    for (int i = 0; i <= 12; ++i) b.F32(d * 100 + i);
  }
  b.I16(1).B(true).F32(18).B(false).F32(19).B(true).B(true);
  // Two tables are interleaved element by element, the second with the sign reversed: i = 6, j = 6
  // writes 66 and then -66.
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) b.F32(i * 10 + j).F32(-(i * 10 + j));
  // Both text columns and both sort columns are written row by row, so row 12 ends with 12 for the
  // first column and 32 for the second. The letters outside ASCII also test the text encoding.
  for (int i = 0; i <= 12; ++i) b.S("flöde" + std::to_string(i)).S("Å" + std::to_string(i)).I16(i).I16(i + 20);
  b.F32(0.25f).F32(1.5f).F32(2.5f).F32(1).F32(2);
  b.I16(-1).I16(0).I16(3).I16(4).S("fläkt").S("ab");
  b.I16(1).I16(0).I16(1).I16(1).I16(2);
  for (int k = 1; k <= 5; ++k) b.F32(k).F32(k + 0.5f).F32(-k).F32(-k - 0.5f);
  b.I16(1).I16(2);
  for (int t = 20; t <= 31; ++t) b.F32(t);
  b.F32(22).F32(23);
  b.B(false);  // no fan schedules follow
  // The pairs written near the start have the same shape but other values, 1 to 3 and 0.5 to 2.5,
  // so the two groups cannot be mistaken for each other.
  for (int e = 0; e <= 2; ++e) b.I16(e + 4).F32(e + 7.5f);
  return b.str();
}

class VentSystemFileTest : public test::StateTest, public test::SystemFileTestParts {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Gives the project a recognisable fan schedule, by which the tests tell a kept schedule from
    // a replaced one. It is set after the base set-up, on the state that leaves.
    Shema& fan = *popt().GS().LShema(1, 0, 1, 1);
    fan.Namn = "Fläkt dag";
    fan.Ntal = 2;
    fan.Mat(1, 0) = 480.0f;
    fan.Mat(1, 1) = 1.0f;
  }

  std::string Path(const char* name) const { return (folder / name).string(); }
  // The current project's system as a file's bytes.
  std::string Current() {
    // The same file is overwritten at each call and stays on disk, which the round-trip test
    // relies on. A comparison of two results covers only what the writer stores.
    const std::string path = Path("current.qns");
    EXPECT_TRUE(WriteVentSystemFile(path));
    return test::ReadFile(path);
  }
  bool ReadBytes(const std::string& bytes) {
    // Every call reuses in.qns, so this is the path that the messages about refused bytes must
    // name.
    test::WriteFile(folder / "in.qns", bytes);
    return ReadVentSystemFile(Path("in.qns"));
  }

  ScriptedMessageBoxes boxes;
  test::ScratchFolder folder;
};

TEST_F(VentSystemFileTest, AHandMadeFileIsReadFieldByField) {
  // The typed flows as the file holds them: without a converter they do not follow their texts,
  // which here are no numbers.
  storageLinks().FlowTextToInternal = nullptr;
  ASSERT_TRUE(ReadBytes(HandMadeFile()));
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  EXPECT_EQ(bv.Bv_Systemval.at(1), 5);
  EXPECT_EQ(bv.Bv_Verkningsgrad.at(1), 0.8f);
  EXPECT_EQ(bv.Bv_VerkningsgradVariOn.at(2), 3.0f);
  EXPECT_EQ(bv.Bv_VerkningsgradVariUse.at(2, 9), 20.0f);  // j = 10: 10 + j
  EXPECT_EQ(bv.Bv_VerkningsgradVariabel(2, 1, 10), 60.0f);
  EXPECT_EQ(bv.Bv_HygienFlow.at(2, 2), 0.3f);
  EXPECT_EQ(bv.Bv_SupplyAirFlow_Dim.at(2), 1.5f);
  EXPECT_EQ(bv.Bv_SFP_SVType.at(1, 2), 3);
  EXPECT_EQ(bv.Bv_SFP_SV.at(1, 2), 2.5f);
  EXPECT_EQ(lv.Ll_Max_rumstyper, 7.0f);
  EXPECT_EQ(bv.Bv_SpecialInairI.at(2, 4), 24);
  EXPECT_EQ(bv.Bv_SpecialInairV.at(2, 12), 212.0f);
  EXPECT_EQ(bl.HVACDAY, 1);
  EXPECT_TRUE(bv.Bv_DiffrentInAirTemp.at(0, 1));
  EXPECT_FALSE(bv.Bv_DiffrentInAirTemp.at(0, 2));
  EXPECT_EQ(bv.Bv_DiffrentInAirTempValue.at(2), 19.0f);
  EXPECT_TRUE(bv.Bv_DiffrentInAirTemp.at(1, 2));
  // The last element of the second table: -(6 * 10 + 6).
  EXPECT_EQ(bv.Bv_Details(2, 6, 6), -66.0f);
  EXPECT_EQ(bv.Bv_FlowExcData.at(1, 12), "flöde12");
  EXPECT_EQ(bv.Bv_FlowExcData.at(2, 3), "Å3");
  EXPECT_EQ(bv.Bv_FlowExcSort.at(2, 12), 32);
  EXPECT_EQ(bv.Bv_VentExtraValue, 0.25f);
  EXPECT_EQ(bv.Bv_Leaking, 1.5f);
  EXPECT_EQ(bv.Bv_Leaking2, 2.5f);
  EXPECT_EQ(bv.Bv_Fantal.at(2), 2.0f);
  EXPECT_EQ(bl.Bl_DetaljFan.at(1).IsSet, -1);
  EXPECT_EQ(bl.Bl_DetaljFan.at(2).nr, 4);
  EXPECT_EQ(bl.Bl_DetaljFan.at(1).text, "fläkt");
  EXPECT_EQ(bl.Bl_ACnight.at(2), 1);
  EXPECT_EQ(bl.SOLBELASTNING, 2);
  // The fourth number in the row k = 5, which is -5 - 0.5.
  EXPECT_EQ(lv.Lv_extrem(2, 1, 5), -5.5f);
  EXPECT_EQ(bl.Bl_VentDayOption.at(2), 2);
  // This and the next line come from the run 20 to 31: 23 is its fourth number and 28 its ninth.
  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(2, 2), 23.0f);
  EXPECT_EQ(lv.Lv_BörTemp.at(1, 1), 28.0f);
  EXPECT_EQ(bv.Bv_CoolOnValue.at(2), 23.0f);
  // Without the schedule flag the fields after it are the last ones, and the fan schedule stays.
  EXPECT_EQ(bv.Bv_SFP_SVType.at(2, 0), 4);
  EXPECT_EQ(bv.Bv_SFP_SV.at(2, 2), 9.5f);
  EXPECT_EQ(popt().GS().LShema(1, 0, 1, 1)->Namn, "Fläkt dag");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A system of the climate-control window's library, another format under the same extension, is
// refused with the reason and the file named; the project stays as it was.
TEST_F(VentSystemFileTest, ALibrarySystemIsRefusedWithTheReason) {
  const std::string before = Current();
  const std::string library = Path("bibliotek.qns");
  ASSERT_TRUE(SaveClimateSystemLibraryFile(library, "Skolan", 0));
  // Drops earlier messages, so that the single one counted below belongs to the read.
  boxes.Clear();
  EXPECT_FALSE(ReadVentSystemFile(library));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
  const std::string prompt = boxes.Prompts()[0];
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(prompt.rfind(std::string(kVentLoadFailed) + "\n" + library + "\n", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("format"), std::string::npos) << prompt;
  EXPECT_EQ(Current(), before);
}

TEST_F(VentSystemFileTest, LeakageIsTakenOnlyForNaturalDraught) {
  Bv().Bv_Leaking = 0.9f;
  Bv().Bv_Leaking2 = 0.8f;
  // With system 1 the file's 1.5 and 2.5 are passed over and the project's own values stay; the
  // default system 5 takes them, as the field-by-field test shows.
  ASSERT_TRUE(ReadBytes(HandMadeFile(1)));
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 1);
  EXPECT_EQ(Bv().Bv_Leaking, 0.9f);
  EXPECT_EQ(Bv().Bv_Leaking2, 0.8f);
}

TEST_F(VentSystemFileTest, AWrittenFileReadsBackBitExactWithItsFanSchedules) {
  ASSERT_TRUE(ReadBytes(HandMadeFile()));
  // A second schedule, changed after the read, so that the written file must carry both.
  popt().GS().LShema(2, 0, 1, 1)->Namn = "Helg";
  const std::string first = Current();

  // Clears the project, so what is checked next can only come from current.qns, which the Current
  // call above left on disk.
  ResetAllState();
  ASSERT_TRUE(ReadVentSystemFile(Path("current.qns")));
  EXPECT_EQ(Bv().Bv_FlowExcData.at(1, 5), "flöde5");
  EXPECT_EQ(Bl().Bl_DetaljFan.at(1).text, "fläkt");
  const Shema& fan = *popt().GS().LShema(1, 0, 1, 1);
  EXPECT_EQ(fan.Namn, "Fläkt dag");
  EXPECT_EQ(fan.Mat(1, 0), 480.0f);
  EXPECT_EQ(popt().GS().LShema(2, 0, 1, 1)->Namn, "Helg");
  // Writing again must give the same bytes, which also covers the fields not checked one by one.
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(VentSystemFileTest, AFileCutAnywhereIsRefusedWithTheProjectUnchanged) {
  ASSERT_TRUE(ReadBytes(HandMadeFile()));
  const std::string whole = Current();
  // The project is made to differ from the file after `whole` is taken. A partly applied read
  // would bring back system 5 or the old texts and so be noticed.
  Bv().Bv_Systemval.at(1) = 2;
  Bv().Bv_FlowExcData.at(2, 0) = "kvar";
  popt().GS().LShema(1, 0, 1, 1)->Namn = "kvar";
  const std::string before = Current();
  // Runs through every length from empty to one byte short; the whole file is left out because it
  // would be accepted.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    boxes.Clear();
    ASSERT_FALSE(ReadBytes(whole.substr(0, length))) << length;
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << length;
    ASSERT_EQ(boxes.Prompts()[0].rfind(std::string(kVentLoadFailed) + "\n" + Path("in.qns") + "\n", 0), 0u) << length;
    // The snapshot writes and reads a file of its own, so it is taken only at lengths 0, 97, 194
    // and so on. The comparison after the loop covers the state left at the end.
    if (length % 97 == 0) {
      ASSERT_EQ(Current(), before) << length;
    }
  }
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(popt().GS().LShema(1, 0, 1, 1)->Namn, "kvar");
}

// A file refused whole says why, and names the file: never the bare "failed to load".
TEST_F(VentSystemFileTest, MoreRoomTypesThanTheTablesHoldAreRefused) {
  const std::string before = Current();
  EXPECT_FALSE(ReadBytes(HandMadeFile(5, 101.0f)));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const std::string prompt = boxes.Prompts()[0];
  EXPECT_EQ(prompt.rfind(std::string(kVentLoadFailed) + "\n" + Path("in.qns") + "\n", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("format"), std::string::npos) << prompt;
  EXPECT_EQ(Current(), before);
  // The limit itself is allowed: 100 room types load, 101 do not.
  EXPECT_TRUE(ReadBytes(HandMadeFile(5, 100.0f)));
}

TEST_F(VentSystemFileTest, AWriteThatCannotFinishLeavesTheTargetAndNoTemporaryFile) {
  // A directory with something in it stands at the target path, so a file cannot take its place.
  std::filesystem::create_directories(folder / "taken.qns" / "inside");
  EXPECT_FALSE(WriteVentSystemFile(Path("taken.qns")));
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kVentSaveFailed});
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.qns" / "inside"));
  int entries = 0;
  // Looks only at the top level, where "taken.qns" is the one entry; a temporary file left beside
  // it would make two.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) entries += entry.exists() ? 1 : 0;
  EXPECT_EQ(entries, 1);
}

// ---- The commands ----------------------------------------------------------------------------

TEST_F(VentSystemFileTest, LoadingRecalculatesTwiceAndPicksTheReaderByTheName) {
  test::WriteFile(folder / "a.qns", HandMadeFile());
  // The name holds both extensions, but the content is a system file with system 3. Loading it
  // shows that ".qns" in the name decides, even though the name ends in ".qn7".
  test::WriteFile(folder / "both.qns.qn7", HandMadeFile(3));
  test::WriteFile(folder / "other.txt", HandMadeFile());

  dialogs.QueueOpen(folder / "a.qns");
  ASSERT_TRUE(LoadVentSystemFile());
  // Each successful load adds two runs, so the count reaches 4 after the second file and stays
  // there through the refusals.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "Klimathållningssystem");
  const FileDialogRequest& request = dialogs.Records().back().file;
  EXPECT_EQ(request.title, "Hämta klimathållningssytem");
  EXPECT_EQ(request.filter, "QN7 Vent (*.qns)|*.qns|QN7(*.qn7)|*.qn7");
  EXPECT_EQ(request.flags, 4100);
  EXPECT_EQ(request.defaultExt, "qns");
  EXPECT_EQ(std::filesystem::path(popt().Adress().Project().Dir), folder.path());

  dialogs.QueueOpen(folder / "both.qns.qn7");
  ASSERT_TRUE(LoadVentSystemFile());
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 3);
  EXPECT_EQ(runs, 4);

  // The bytes are those of a.qns, so the refusal can come only from the name.
  dialogs.QueueOpen(folder / "other.txt");
  EXPECT_FALSE(LoadVentSystemFile());
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Ej tolkbar fil!"});
  EXPECT_EQ(runs, 4);

  boxes.Clear();
  EXPECT_FALSE(LoadVentSystemFile());  // cancelled
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kVentLoadFailed});
  EXPECT_EQ(runs, 4);
}

TEST_F(VentSystemFileTest, SavingWritesTheChosenFileAndACancelSaysItFailed) {
  dialogs.QueueSave(folder / "ut.qns");
  ASSERT_TRUE(SaveVentSystemFile());
  const FileDialogRequest& request = dialogs.Records().back().file;
  EXPECT_EQ(request.title, "Spara klimathållningssytem");
  EXPECT_EQ(request.filter, "QN7 Vent (*.qns)|*.qns|Alla filer (*.*)|*.*");
  EXPECT_EQ(request.flags, cdlOFNOverwritePrompt | cdlOFNHideReadOnly);
  EXPECT_EQ(test::ReadFile(folder / "ut.qns"), Current());

  // No answer is queued any more, so the dialog counts as cancelled.
  EXPECT_FALSE(SaveVentSystemFile());
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kVentSaveFailed});
}

TEST_F(VentSystemFileTest, AProjectFileGivesTheSystemWithItsPartLoadValues) {
  test::WriteFile(folder / "annat.qn7", "");
  dialogs.QueueOpen(folder / "annat.qn7");
  EXPECT_FALSE(LoadVentSystemFile());  // no project reader installed
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kVentLoadFailed});
  EXPECT_EQ(runs, 0);

  // Stands in for the project reader: it fills the scratch project and the first schedule, and the
  // command then has to carry the system over into the current project.
  storageLinks().ReadProjectForVentSystem = [](const std::string&, Project& scratch, Shema& fan1, Shema&) {
    ProjectInput& in = scratch.input.get();
    in.bv.Bv_Systemval.at(1) = 3;
    in.bv.Bv_SFP_SVType.at(1, 0) = 2;
    in.bv.Bv_SFP_SV.at(1, 0) = 9.0f;
    in.bv.Bv_Leaking = 0.6f;
    in.bl.Bl_DetaljFan.at(2).text = "från projekt";
    fan1.Namn = "Projektets fläkt";
    return true;
  };
  // A value the load must replace, here 1 by 9, and below it a floor area that is not part of the
  // system and must survive.
  Bv().Bv_SFP_SV.at(1, 0) = 1.0f;
  Bv().Bv_Totalyta = 250.0f;
  dialogs.QueueOpen(folder / "annat.qn7");
  ASSERT_TRUE(LoadVentSystemFile());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 3);
  EXPECT_EQ(Bv().Bv_SFP_SVType.at(1, 0), 2);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(1, 0), 9.0f);
  EXPECT_EQ(Bv().Bv_Leaking, 0.6f);
  EXPECT_EQ(Bv().Bv_Totalyta, 250.0f);
  EXPECT_EQ(Bl().Bl_DetaljFan.at(2).text, "från projekt");
  EXPECT_EQ(popt().GS().LShema(1, 0, 1, 1)->Namn, "Projektets fläkt");

  // A reader that reports failure must leave the values of the previous load in place and start no
  // recalculation.
  storageLinks().ReadProjectForVentSystem = [](const std::string&, Project&, Shema&, Shema&) { return false; };
  dialogs.QueueOpen(folder / "annat.qn7");
  EXPECT_FALSE(LoadVentSystemFile());
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 3);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qn7
