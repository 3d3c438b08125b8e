#include "storage/project_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "platform/platform_test_folder.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_reader.h"
#include "storage/project_save.h"
#include "storage/storage_links.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/message_box.h"
#include "project_file_stand_ins.h"
#include "support/source_tree_language.h"
#include "support/byte_cursor.h"

namespace qn7 {
namespace {

// Reads the written bytes back field by field, independently of the writer's walk.
using Cursor = test::ByteCursor;

class ProjectFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    appState().Ps_AktuelProjectFile = "/hem/anna/Kontor Kök.QN7";
    ConnectRecords();
  }
  void TearDown() override {
    CloseAll();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    projectSaveHooks() = {};
    resetStorageState();
    ResetAllState();
  }

  // Records of other subsystems stand in as four recognisable bytes each.
  static void ConnectRecords() { test::ConnectStandInRecords(201705.0f); }

  template <class F>
  std::string BytesOf(F&& write) {
    const std::string path = (folder_ / "out.bin").string();
    std::filesystem::remove(path);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    write(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  std::string Written() {
    return BytesOf([](int fn) { WriteProjectFields(fn); });
  }

  test::ScratchFolder folder_;
};

// The envelope block between field 2 and the first loads marker is of fixed width: 430 bytes.
constexpr std::size_t kEnvelopeBytes = 430;

TEST_F(ProjectFileWriterTest, HeaderAndEnvelopeFieldsSitAtTheirPlaces) {
  Bv().Bv_Wall(0, 0) = 101.5f;
  Bv().Bv_Window(3, 3) = 0.25f;
  Bl().Bl_Window.at(2) = 7;
  Omgivning().ByggnadsVinkel = 33.0f;
  projectInput().Kv_MarkReflektion = 0.2f;
  Bl().Bl_VolChange = 1;
  Bv().Bv_Totalyta = 1234.0f;
  popt().Partdesk(5) = 4;

  Cursor c(Written());
  EXPECT_EQ(c.S(), 201705.0f);
  EXPECT_EQ(c.Str(), CodeStringBytes(",/hem/anna/Kontor Kök.QN7"));  // sign and path, no separator
  const std::size_t h = c.pos();
  EXPECT_EQ(c.S(), 101.5f);  // field 3
  c.Skip(122 - 4);
  EXPECT_EQ(c.I(), 7);        // field 36, Bl_Window(2)
  c.Skip(12);
  EXPECT_EQ(c.S(), 0.25f);    // field 40, Bv_Window(3, 3)
  ASSERT_EQ(c.pos() - h, 140u);
  c.Skip(224 - 140);
  EXPECT_EQ(c.Str(), std::string(2, '\0'));  // field 64, reserved text
  c.Skip(2);
  EXPECT_EQ(c.S(), 1234.0f);  // field 66
  EXPECT_EQ(c.S(), 33.0f);    // field 67, the building's angle
  c.Skip(2 + 4);
  EXPECT_EQ(c.S(), 1234.0f);  // field 70, the area once more
  c.Skip(312 - 246);
  EXPECT_EQ(c.S(), 0.2f);     // field 93
  c.Skip(416 - 316 - 2);
  EXPECT_EQ(c.I(), 4);        // field 124, Partdesk(5)
  c.Skip(12);
  EXPECT_EQ(c.I(), 1);        // field 128
  EXPECT_EQ(c.pos() - h, kEnvelopeBytes);
  EXPECT_EQ(c.S(), 9998.0f);
  EXPECT_EQ(popt().FileVersion, 201705);
}

struct RoomCase {
  float count;
  int groups;
};

class RoomTypeCountTest : public ProjectFileWriterTest, public ::testing::WithParamInterface<RoomCase> {};

// Room types 1..count, each 2 + 3 x 13 fields; a fractional count stops at its whole part.
TEST_P(RoomTypeCountTest, RoomTypeLoopRunsToTheCount) {
  Lv().Ll_Max_rumstyper = GetParam().count;
  Lv().Ll_diff_area_m2 = 1;
  for (int I = 1; I <= 3; ++I) {
    Lv().Lv_diff_area.at(I) = 10.0f * I;
    Ps().Ps_Typename.at(I) = I == 1 ? "Kontor" : "Kök " + std::to_string(I);
    Lv().LI_Different_in_Year.at(1, 3, I) = I;
    Lv().Lv_Load.at(1, 1, 2, 1, I) = 1.5f * I;    // second of the four (a, b)
    Lv().Lv_SamEff.at(1, 3, 2, 2, I) = 0.5f * I;  // last field of the group
    Lv().Lv_Load.at(2, 1, 2, 1, I) = 99.0f;        // user day 2 stays out of this section
  }
  Cursor c(Written());
  c.Skip(4);
  c.Str();
  c.Skip(kEnvelopeBytes);
  EXPECT_EQ(c.S(), 9998.0f);
  EXPECT_EQ(c.I(), 1);
  EXPECT_EQ(c.S(), GetParam().count);
  for (int I = 1; I <= GetParam().groups; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(c.S(), 10.0f * I);
    EXPECT_EQ(c.Str(), CodeStringBytes(Ps().Ps_Typename.at(I)));
    EXPECT_EQ(c.I(), 0);
    EXPECT_EQ(c.S(), 0.0f);
    EXPECT_EQ(c.S(), 1.5f * I);
    c.Skip(2 * 4 + 8 * 4 + 50 + 2 + 4 * 11);
    EXPECT_EQ(c.S(), 0.5f * I);
  }
  EXPECT_EQ(c.S(), 9999.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, RoomTypeCountTest,
                         ::testing::Values(RoomCase{0.0f, 0}, RoomCase{3.0f, 3}, RoomCase{2.5f, 2}));

TEST_F(ProjectFileWriterTest, ClimateStampExtraLoadsAndRecordsFollowTheRoomTypes) {
  // The project's site, loaded.
  projectInput().Kv_ProjectSiteNr = 12;
  MyClimate().SiteNr = 12;
  MyClimate().Name = "Göteborg";
  Pv().Pv_ChangeTime = 261217154500.0;
  Bs().Bs_beskriv.at(9) = "nio";
  projectInput().SVEBY16_SiteName = "Lund";
  Bv().Bv_Antal_ExtraEl = 2;
  Bv().Bv_ExtraEl.at(1).Beskriv = "Pump";
  Bv().Bv_ExtraEl.at(1).Effekt = 75.0f;
  Lv().Lv_BörTemp(1, 2) = 21.0f;
  Bl().Bl_ACnight.at(1) = 1;

  const std::string fan =
      BytesOf([](int fn) { Bl().Bl_DetaljFan.at(1).PutToFile(fn, 201705.0f); });
  const std::string qvv = BytesOf([](int fn) { QVV().PutToFile(fn); });

  Cursor c(Written());
  c.Skip(4);
  c.Str();
  c.Skip(kEnvelopeBytes + 4 + 2 + 4);
  EXPECT_EQ(c.S(), 9999.0f);
  c.Skip(4 + 2 + 2);
  for (int I = 0; I < 9; ++I) c.Str();
  EXPECT_EQ(c.Str(), CodeStringBytes("nio"));
  c.Skip(2 + 2 + 2);
  EXPECT_EQ(c.Str(), CodeStringBytes("Lund"));
  c.Skip(2 + 2);
  EXPECT_EQ(c.Str(), CodeStringBytes("12"));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c.Str(), CodeStringBytes("Göteborg"));
  EXPECT_EQ(c.I(), 6);  // site numbers above 6 are stored as 6
  EXPECT_EQ(c.I(), 0);
  EXPECT_EQ(c.S(), 10.0f);
  EXPECT_EQ(c.S(), 10.0f);
  EXPECT_EQ(c.D(), 261217154500.0);
  c.Skip(2 + 4 + 2 + 5 * 24 + 2 + 2);
  EXPECT_EQ(c.I(), 2);
  EXPECT_EQ(c.Str(), std::string(2, '\0'));
  c.Skip(26);
  EXPECT_EQ(c.Str(), CodeStringBytes("Pump"));
  c.Skip(22);
  EXPECT_EQ(c.S(), 75.0f);
  EXPECT_EQ(c.S(), 9932.0f);
  c.Skip(4);
  EXPECT_EQ(c.S(), 21.0f);
  EXPECT_EQ(c.Bytes(fan.size()), fan);
  EXPECT_EQ(c.I(), 1);
  EXPECT_EQ(c.Bytes(qvv.size()), qvv);
}

// A count beyond its table fails the write before any of its loop is written.
TEST_F(ProjectFileWriterTest, CountsBeyondTheirTablesFailTheWrite) {
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    ResetAllState();
    if (which == 0)
      Lv().Ll_Max_rumstyper = 101.0f;
    else
      Bv().Bv_Antal_ExtraEl = 102;
    try {
      Written();
      ADD_FAILURE() << "written";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
    CloseAll();
  }
}

// Little-endian bytes of a value, for finding fields next to a record.
template <class T>
std::string Le(T v) {
  std::string out(sizeof(T), '\0');
  std::memcpy(out.data(), &v, sizeof(T));
  return out;
}

// The records of other subsystems sit between the fields the format puts around them.
TEST_F(ProjectFileWriterTest, ConnectedRecordsSitBetweenTheirNeighbours) {
  MonthDistrub().MonthPart_Factors(10, 12) = 7.5f;
  Lv().Ll_Max_rumstyper = 1.0f;
  Lv().Lv_Load.at(1, 5, 1, 1, 1) = 3.25f;
  Bv().LeakTestInput.Choice.at(10) = 5;
  Bv().Bv_LossisSet = 8;
  projectInput().Kv_SunEdited = -1;
  Pv().Pv_VentValFlag.at(0) = 3;
  const std::string file = Written();

  const auto around = [&file](const char* tag, const std::string& before, const std::string& after) {
    SCOPED_TRACE(tag);
    const std::size_t at = file.find(tag);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(file.find(tag, at + 1), std::string::npos);
    EXPECT_EQ(file.substr(at - before.size(), before.size()), before);
    EXPECT_EQ(file.substr(at + 4, after.size()), after);
  };
  around("MEAS", Le(7.5f), Le(3.25f));
  around("BBR!", Le(Integer{5}), Le(Integer{8}));
  around("PEF!", Le(Integer{-1}), Le(Integer{3}));
  // The monthly tables follow the synchronisation mark; the shield's record precedes the
  // passive-house record.
  EXPECT_NE(file.find(Le(3434.0f)), std::string::npos);
  EXPECT_LT(file.find("MEAS"), file.find("FEBY"));
  EXPECT_LT(file.find("FEBY"), file.find("BBR!"));
}

// The file ends with the control values of user day 1, then of user day 2.
TEST_F(ProjectFileWriterTest, TheFileEndsWithTheControlValuesOfBothUserDays) {
  for (int u = 1; u <= 2; ++u) {
    Bv().Bv_CtrlValue1.at(u) = 1.0f * u;
    Bv().Bv_CtrlValue2.at(u) = 2.0f * u;
    Bv().Bv_CtrlType.at(u) = static_cast<Integer>(3 * u);
    Bv().Bv_CtrlValue3.at(u) = 4.0f * u;
    Bv().Bv_CtrlValue4.at(u) = 5.0f * u;
  }
  const std::string file = Written();
  std::string tail;
  for (int u = 1; u <= 2; ++u)
    tail += Le(1.0f * u) + Le(2.0f * u) + Le(static_cast<Integer>(3 * u)) + Le(4.0f * u) + Le(5.0f * u);
  ASSERT_GT(file.size(), tail.size());
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
}

// Without the block of the cabinet switch the fan table of user day 1 follows the switch at once.
TEST_F(ProjectFileWriterTest, TheCabinetSwitchLeavesOutItsBlock) {
  Bl().Bl_beskriv.at(10) = 17;
  Bv().Bv_Details(1, 1, 0) = 6.5f;
  Lv().LvL_CoolCabinet = 1;
  const std::string without = Written();
  const std::string expected = Le(Integer{17}) + Le(Integer{1}) + Le(6.5f);
  EXPECT_NE(without.find(expected), std::string::npos);
  Lv().LvL_CoolCabinet = 0;
  const std::string with = Written();
  EXPECT_EQ(with.find(expected), std::string::npos);
  EXPECT_GT(with.size(), without.size());
}

// Saving changes a few values of user day 2 in memory, never what the file holds.
TEST_F(ProjectFileWriterTest, SavingResetsUserDay2SettingsTheFileKeeps) {
  Bv().Bv_FlowSort.at(1) = 2;
  Bv().Bv_FlowSort.at(2) = 3;
  Bv().Bv_Systemval.at(2) = 3;
  Bl().Bl_ForcedNightCool.at(2) = 1.0f;
  Bv().Bv_Fantal.at(2) = 1.75f;
  const std::string file = Written();
  EXPECT_EQ(Bv().Bv_FlowSort.at(1), 0);
  EXPECT_EQ(Bv().Bv_FlowSort.at(2), 0);
  EXPECT_EQ(Bl().Bl_ForcedNightCool.at(2), 0.0f);
  EXPECT_EQ(Bv().Bv_Sfp_HygDay.at(2), 1.75f);
  EXPECT_EQ(Bv().Bv_SFP_HygNight.at(2), 1.75f);
  // Fields 98 and 99 hold the units as they were.
  Cursor d(file);
  d.Skip(4);
  d.Str();
  d.Skip(332);
  EXPECT_EQ(d.I(), 3);
  EXPECT_EQ(d.I(), 2);
}

// A schedule flag of user day 2 without its schedule is stored as 0; of user day 1 it fails.
TEST_F(ProjectFileWriterTest, MissingSchedulesOfUserDay2AreStoredAsNone) {
  Lv().Ll_Max_rumstyper = 1.0f;
  ShemaGrupp& gs = popt().GS();
  gs.ExistShema(2, 3, 2, 1) = 1;
  gs.SetLShema(2, 3, 2, 1, nullptr);
  Written();
  EXPECT_EQ(gs.ExistShema(2, 3, 2, 1), 0);

  gs.ExistShema(1, 0, 1, 1) = 1;
  gs.SetLShema(1, 0, 1, 1, nullptr);
  EXPECT_THROW(Written(), RuntimeError);
}

class ProjectFileSaveTest : public ProjectFileWriterTest {
 protected:
  void SetUp() override {
    ProjectFileWriterTest::SetUp();
    target_ = folder_ / "Villa.qn7";
    appState().Ps_AktuelProjectFile = target_.string();
  }
  std::filesystem::path target_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ProjectFileSaveTest, PathsWithoutAPlaceAreRefusedBeforeWriting) {
  struct Case {
    std::string path;
    std::string message;
  };
  // Each refusal in the language in use, from the shipped language files.
  const Case cases[] = {
      {"", "Har inget aktuellt filnamn att spara till! Använd 'spara som'!"},
      {"Villa.qn7", "Har ingen fullständig filplatsbeskrivning att spara till! Använd 'spara som'!"},
      {(folder_ / "saknas" / "Villa.qn7").string(), "Markerad mapp spara till finns ej! Använd 'spara som'!"},
      {"", "There is no current file name to save to! Use 'Save as'!"},
      {"Villa.qn7", "There is no full path of a file to save to! Use 'Save as'!"},
      {(folder_ / "saknas" / "Villa.qn7").string(), "The folder chosen to save to does not exist! Use 'Save as'!"},
  };
  storageState().Pl_LoadAborted = 5;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    if (i % 3 == 0) {
      ASSERT_EQ(test::LoadSourceTreeLanguage(i < 3 ? "svenska" : "english"), 2);
    }
    appState().Ps_AktuelProjectFile = c.path;
    EXPECT_FALSE(WriteProjectFile());
    ASSERT_FALSE(boxes_.Records().empty());
    EXPECT_EQ(boxes_.Records().back().prompt, c.message);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 6u);
  EXPECT_EQ(storageState().Pl_LoadAborted, 5);
}

// A failed write keeps the good file and the project unsaved; a complete one replaces it and
// marks the project saved.
TEST_F(ProjectFileSaveTest, ASaveReplacesTheFileOnlyWhenComplete) {
  test::WriteFile(target_.string(), "good old file");
  Pv().Pv_ChangeTime = 261217120000.0;
  appState().Pv_SavedChangeTime = 0.0;
  project_file::projectFileRecords().Regulation = nullptr;
  EXPECT_FALSE(Lp_Save_exp());
  EXPECT_EQ(test::ReadFile(target_.string()), "good old file");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].buttons, vbExclamation);
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  EXPECT_NE(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), std::filesystem::directory_iterator()), 1);

  ConnectRecords();
  EXPECT_TRUE(Lp_Save_exp());
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
  EXPECT_EQ(test::ReadFile(target_.string()), Written());
}

// Backups and the measures analysis' copies go to their own paths; field 2 keeps the project's.
TEST_F(ProjectFileSaveTest, BackupsAndCopiesGoToTheirOwnPaths) {
  const std::filesystem::path backup = folder_ / "backup.qn7";
  const std::filesystem::path copy = folder_ / "copy.qn7";
  storageState().Pl_BackupSave = -1;
  storageState().Ps_BackupFile = backup.string();
  storageState().Pv_SaveElsewhere = 1;
  storageState().Ps_SaveElsewhereFile = copy.string();
  EXPECT_TRUE(WriteProjectFile());
  storageState().Pl_BackupSave = 0;
  EXPECT_TRUE(WriteProjectFile());
  EXPECT_FALSE(std::filesystem::exists(target_));
  const std::string header = Le(201705.0f) + CodeStringBytes(popt().SDECIMAL + target_.string());
  for (const auto& path : {backup, copy}) {
    SCOPED_TRACE(path.string());
    const std::string written = test::ReadFile(path.string());
    EXPECT_EQ(written.substr(0, header.size()), header);
    EXPECT_EQ(written.size(), Written().size());
  }
}

// A project with values in every kind of place: counts, loops, texts, records and both user days.
// Values a reader would put right (flags of 0, an area of 0, empty roofs) are given as a reader
// leaves them, so that the project reads back as it stands.
void FillProject() {
  for (int k = 0; k <= 2; ++k) Bl().Bl_Wall.at(k) = 1, Bl().Bl_Window.at(k) = 1;
  Bv().Bv_Totalyta = 250.0f;
  Bv().Bv_Wall(0, 0) = 12.0f;
  Bv().Bv_Wall(2, 1) = 0.04f;
  Bv().Bv_Window(1, 2) = 1.1f;
  Bl().Bl_Window.at(0) = 1;
  Lv().Ll_Max_rumstyper = 2.0f;
  for (int I = 1; I <= 2; ++I) {
    Ps().Ps_Typename.at(I) = I == 1 ? "Kontor" : "Kök";
    for (int u = 1; u <= 2; ++u) {
      Lv().Lv_Load.at(u, 2, 1, 2, I) = 3.0f * u + I;
      Lv().Lv_Load.at(u, 5, 2, 2, I) = 0.5f * u;
      Lv().Lv_SamEne.at(u, 1, 1, 1, I) = 0.9f;
    }
    Lv().Lv_Load.at(1, -1, 2, 1, I) = 4.0f;
  }
  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0) = ExtraElRecord{"Hiss", 2.0f, 8.0f, 1, 0.1f, 0.2f, 0.3f, 500.0f};
  Bs().Bs_beskriv.at(10) = "Sista raden";
  Bs().Bs_Note = "Första raden\r\nAndra raden";
  Bv().Bv_FlowExcData(2, 3) = "1,5";
  Bv().Bv_FlowSort.at(1) = 1;
  Bv().KalkylInst.Text = "Kalkyl";
  Bv().EffDim.DUTEffA(1, 0) = -17.0f;
  Pv().Pv_SolLastFlyttningFacN.at(2, 5, 2) = 0.3f;
  Pv().Pv_SolLastFlyttningFacLat.at(2, 3, 2, 1, 9) = 77;
  Bv().Bv_DiffrentInAirTemp(0, 2) = true;
  MonthDistrub().MonthDistrub_FactorsInd(1, 10, 12) = 0.25f;
  Bv().LeakTestInput.Text.at(10) = "Nord";
  Bv().Bv_LossisFactor[31] = 1.5f;
  Bl().Bl_TwoZone = 1;
  Pv().Pv_ChangeTime = 261217130000.0;
  ShemaGrupp& gs = popt().GS();
  gs.ExistShema(1, 2, 1, 2) = 1;
  gs.SetLShema(1, 2, 1, 2, std::make_shared<Shema>());
  gs.ExistShema(2, 0, 2, 1) = 1;
  gs.SetLShema(2, 0, 2, 1, std::make_shared<Shema>());
  hotWater().Calc();  // a loaded hot-water record comes back calculated
}

// Notes kept in a formatted file are copied beside the project, and the file stores that path.
TEST_F(ProjectFileSaveTest, NotesKeptInAFileAreStoredBesideTheProject) {
  const StorageLinks saved = storageLinks();
  const std::string work = (folder_ / "notes-work.rtf").string();
  test::WriteFile(work, "{\\rtf1 anteckning}");
  storageLinks().NotesTempFile = [work] { return work; };
  storageLinks().SaveNotesFile = [](const std::string& source, std::string& target) {
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  };
  Bv().Bv_NoteMode = 1;
  Bs().Bs_Note = "text";
  const bool written = WriteProjectFile();
  storageLinks() = saved;
  ASSERT_TRUE(written);
  const std::string rtf = (folder_ / "Villa.rtf").string();
  EXPECT_EQ(Bs().Bs_Note, rtf);
  EXPECT_EQ(test::ReadFile(rtf), "{\\rtf1 anteckning}");
  EXPECT_NE(test::ReadFile(target_.string()).find(Le(Integer{1}) + CodeStringBytes(rtf)), std::string::npos);
}

class ProjectFileRoundTripTest : public ProjectFileWriterTest {
 protected:
  // Reads the file into a fresh program state; the reader's result.
  Integer ReadBack(const std::string& bytes) {
    CloseAll();
    ResetAllState();
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    appState().Ps_AktuelProjectFile = "/hem/anna/Kontor Kök.QN7";
    const std::string path = (folder_ / "in.qn7").string();
    test::WriteFile(path, bytes);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn, OpenAccess::Read);
    Single version = 0.0f;
    Get(fn, version);
    const Integer result = ReadProjectFields(fn, version);
    Close(fn);
    return result;
  }
  ScriptedMessageBoxes boxes_;
};

TEST_F(ProjectFileRoundTripTest, WriteReadWriteGivesTheSameBytes) {
  FillProject();
  // The drawing block's first save of a fresh drawing changes a value the block stores, so only a
  // second save shows the project as it stands.
  Written();
  const std::string first = Written();
  ASSERT_EQ(ReadBack(first), 0);
  EXPECT_EQ(Ps().Ps_Typename.at(2), "Kök");
  EXPECT_EQ(Bs().Bs_Note, "Första raden\r\nAndra raden");
  EXPECT_EQ(Bv().Bv_ExtraEl.at(0).Effekt, 500.0f);
  EXPECT_NE(popt().GS().LShema(2, 0, 2, 1), nullptr);
  const std::string second = Written();
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin(),
            static_cast<std::ptrdiff_t>(first.size()));
}

// The regulation, passive-house and primary-energy records as the program connects them, in place
// of the stand-ins.
TEST_F(ProjectFileRoundTripTest, TheConnectedRecordsReadBackWhatTheyWrote) {
  const auto connect = [] {
    const project_file::ProjectFileRecords real = project_file::ConnectedProjectFileRecords();
    auto& r = project_file::projectFileRecords();
    r.PassiveHouse = real.PassiveHouse;
    r.Regulation = real.Regulation;
    r.PrimaryEnergyFactors = real.PrimaryEnergyFactors;
  };
  connect();
  FillProject();
  Written();
  const std::string first = Written();
  ASSERT_EQ(ReadBack(first), 0);
  const std::string second = Written();
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin(),
            static_cast<std::ptrdiff_t>(first.size()));
}

// A file cut anywhere, a marker changed or another version is refused.
TEST_F(ProjectFileRoundTripTest, DamagedFilesAreRefused) {
  FillProject();
  const std::string good = Written();
  for (std::size_t cut = 4; cut < good.size(); cut += good.size() / 97 + 1) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(ReadBack(good.substr(0, cut)), 1);
  }
  EXPECT_EQ(ReadBack(good.substr(0, good.size() - 1)), 1);

  std::string marker = good;
  const std::size_t at = marker.find(Le(9999.0f));
  ASSERT_NE(at, std::string::npos);
  marker[at] ^= 1;
  EXPECT_EQ(ReadBack(marker), 1);

  // A version of 0 reads the body in the oldest layout, which this body does not have.
  std::string older = good;
  older.replace(0, 4, Le(0.0f));
  EXPECT_NE(ReadBack(older), 0);
}

}  // namespace
}  // namespace qn7
