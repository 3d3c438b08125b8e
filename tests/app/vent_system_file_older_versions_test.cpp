// A climate-control system or building parts taken from project files of older format versions,
// through the real reader: what a version lacks reaches the open project as the reader's default
// for that version, never as the open project's own value, and the rest of the open project stays.
#include <gtest/gtest.h>

#include <string>

#include "app/storage_link_services.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "storage/import_parts.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/storage_links.h"
#include "storage/vent_system_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "storage/hand_made_project_file.h"
#include "storage/project_file_stand_ins.h"

namespace qn7 {
namespace {

// What the hand-made file of each version holds after the reader's gates: user day 1's system is
// 3, user day 2's 2 from 200910 on (before that user day 2 is a copy of user day 1); the day-part
// temperature limits come once more after the user-day-2 block from 201010 on (17 degC, else the
// single limit 19 degC); the fans' part-load kind (2) only in files after 201603 that carry the
// fan-control tail (201650 does, 201701 does not).
struct OlderSystemCase {
  Single version;
  Integer systemval2;
  Single minTemp12;
  Integer sfpKind10;
};

constexpr OlderSystemCase kOlderSystemCases[] = {
    {200905.0f, 3, 19.0f, 0},
    {201002.0f, 2, 19.0f, 0},
    {201100.0f, 2, 17.0f, 0},
    {201650.0f, 2, 17.0f, 2},
    {201701.0f, 2, 17.0f, 0},
};

// The scratch folder comes first: the file maker below is built in it.
struct VentSystemOlderVersionsFolder {
  test::ScratchFolder folder_;
};

class VentSystemOlderVersions : public test::StateTest,
                                protected VentSystemOlderVersionsFolder,
                                public test::HandMadeProjectFile {
 protected:
  VentSystemOlderVersions() : test::HandMadeProjectFile(folder_ / "made") {}
  void SetUp() override {
    StateTest::SetUp();
    savedLinks_ = storageLinks();
    InstallStorageLinks(storageLinks());
    // The site factors have their own tests; here they would look for climate files of the
    // files' sites that the shipped data does not have.
    storageLinks().ApplySvebySiteFactors = nullptr;
    test::ConnectStandInRecords();
    popt().Adress().Climate().Dir = std::string(QN7_BUILD_DATA_DIR) + "/Climate";
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    appState().Ps_AktuelProjectFile = (folder_ / "Öppet.qn7").string();
    OpenProjectsOwnSystem();
  }
  // The open project's own system, unlike every file's.
  static void OpenProjectsOwnSystem() {
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(1) = bv.Bv_Systemval.at(2) = 5;
    bv.Bv_SFP_SVType.at(1, 0) = 7;
    bv.Bv_HygExist.at(1) = bv.Bv_HygExist.at(2) = 1;
    bv.Bv_Totalyta = 1234.0f;
    Bl().Bl_VentDayOption.at(1) = Bl().Bl_VentDayOption.at(2) = 1;
    for (int u = 1; u <= 2; ++u)
      for (int k = 1; k <= 2; ++k) Lv().Lv_MinTillatenTemp(u, k) = 5.0f;
  }
  void TearDown() override {
    CloseAll();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    storageLinks() = savedLinks_;
    StateTest::TearDown();
  }
  std::string Made(Single version) {
    const std::string path = (folder_ / ("gammal" + std::to_string(static_cast<int>(version)) + ".qn7")).string();
    // Files of 200002..200599 hold an Integer in place of the flow units.
    test::WriteFile(path, File(version, version > 200001.0f && version <= 200599.0f));
    return path;
  }

  StorageLinks savedLinks_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(VentSystemOlderVersions, TheSystemOfAnOlderFileIsWhatItsVersionGives) {
  for (const OlderSystemCase& c : kOlderSystemCases) {
    SCOPED_TRACE(testing::Message() << c.version);
    OpenProjectsOwnSystem();
    ASSERT_TRUE(ReadVentFromProjectFile(Made(c.version)));
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
    EXPECT_EQ(Bv().Bv_Systemval.at(1), 3);
    EXPECT_EQ(Bv().Bv_Systemval.at(2), c.systemval2);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 2), c.minTemp12);
    EXPECT_EQ(Bv().Bv_SFP_SVType.at(1, 0), c.sfpKind10);
    // None of these files carries the support-ventilation flag: it comes as absent.
    EXPECT_EQ(Bv().Bv_HygExist.at(1), 0);
    EXPECT_EQ(Bv().Bv_HygExist.at(2), 0);
    // Not part of the system, or not in a project file: the open project's.
    EXPECT_EQ(Bv().Bv_Totalyta, 1234.0f);
    EXPECT_EQ(Bl().Bl_VentDayOption.at(1), 1);
    EXPECT_EQ(Bl().Bl_VentDayOption.at(2), 1);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, (folder_ / "Öppet.qn7").string());
  }
}

// A file of the current version carries the support-ventilation flag per user day and the fans'
// part-load setting of both user days; the system brings them as stored: a value of 2.5 stays
// 2.5 (no rounding into a whole number), and the kinds stay the kinds.
TEST_F(VentSystemOlderVersions, ACurrentFileBringsItsSupportVentilationAndItsWholeFanSetting) {
  Bv().Bv_HygExist.at(1) = 0;
  Bv().Bv_HygExist.at(2) = 1;
  Bv().Bv_SFP_SVType.at(1, 0) = 1;
  Bv().Bv_SFP_SVType.at(2, 2) = 2;
  Bv().Bv_SFP_SV.at(1, 1) = 2.5f;
  Bv().Bv_SFP_SV.at(2, 2) = 1.75f;
  const std::string path = (folder_ / "nytt.qn7").string();
  const int fn = FreeFile();
  Open(path, OpenMode::Binary, fn);
  WriteProjectFields(fn, path);
  Close(fn);
  Bv().Bv_HygExist.at(1) = 1;
  Bv().Bv_HygExist.at(2) = 0;
  Bv().Bv_SFP_SVType = {};
  Bv().Bv_SFP_SV = {};
  ASSERT_TRUE(ReadVentFromProjectFile(path));
  EXPECT_EQ(Bv().Bv_HygExist.at(1), 0);
  EXPECT_EQ(Bv().Bv_HygExist.at(2), 1);
  EXPECT_EQ(Bv().Bv_SFP_SVType.at(1, 0), 1);
  EXPECT_EQ(Bv().Bv_SFP_SVType.at(2, 2), 2);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(1, 1), 2.5f);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(2, 2), 1.75f);
}

// The facades of an older file: the first wall's value and its mode flag 0 read as 1; the floor
// area the general part brings is the file's second area field (400 m²), and the roof value of a
// file before 200401 is the reader's default for a file without roof values.
TEST_F(VentSystemOlderVersions, PartsOfAnOlderFileAreWhatItsVersionGives) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope{dialogs};
  const std::pair<Single, Single> roofByVersion[] = {{200301.0f, 100.0f}, {200905.0f, 44.0f}, {201650.0f, 44.0f}};
  for (const auto& [version, roof4] : roofByVersion) {
    SCOPED_TRACE(testing::Message() << version);
    const std::string path = Made(version);
    Bv().Bv_Wall(0, 0) = 3.0f;
    Bl().Bl_Wall.at(0) = 2;
    dialogs.QueueOpen(path);
    ASSERT_TRUE(ImportFromOtherProject("Facades"));
    EXPECT_EQ(Bv().Bv_Wall(0, 0), 11.0f);
    EXPECT_EQ(Bl().Bl_Wall.at(0), 1);
    EXPECT_EQ(Bv().Bv_Totalyta, 1234.0f);
    dialogs.QueueOpen(path);
    ASSERT_TRUE(ImportFromOtherProject("All"));
    EXPECT_EQ(Bv().Bv_Totalyta, 400.0f);
    EXPECT_EQ(Bv().Bv_Roof.at(4), roof4);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
    Bv().Bv_Totalyta = 1234.0f;
  }
}

}  // namespace
}  // namespace qn7
