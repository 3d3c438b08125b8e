#include "calc/run_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/run_backups.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/project_record_stubs.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A writable project, a backup area of the test's own, a fixed clock (10 March 2024, 08:00:05)
// and a drive with room for dated copies unless a test says otherwise.
class RunBackupTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().SetGS(MakePart<ShemaGrupp>());
    test::StubProjectFileRecords();
    SystemFolders folders;
    folders.appData = folder / "appdata";
    SetSystemFolders(folders);
    resetProgramBackup();
    resetStorageState();
    runBackupLinks() = RunBackupLinks{};
    runBackupLinks().Now = [this] { return now; };
    runBackupLinks().DiskFreeBytes = [this](const std::string&) { return freeBytes; };
    appState().Ps_AktuelProjectFile = (folder / "office.qn7").string();
    area = folder / "appdata" / "QN7";
    savedLinks = storageLinks();
    savedLater = RunBackupWriteLater();
    // A fresh drawing's first save changes a value it stores: from the second on, every save of
    // the same project gives the same bytes.
    ProjectBytes();
  }
  void TearDown() override {
    // Restored whatever a test's expectations left; a backup still waiting goes with the program.
    RunBackupWriteLater() = savedLater;
    storageLinks() = savedLinks;
    runBackupLinks() = RunBackupLinks{};
    resetProgramBackup();
    resetStorageState();
    ResetSystemFolders();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    StateTest::TearDown();
  }

  // What the project writer makes of the project as it stands.
  std::string ProjectBytes() {
    const fs::path scratch = folder / "expected.bin";
    WriteSystemFile(scratch.string(), [](int fn) { WriteProjectFields(fn); });
    return test::ReadFile(scratch);
  }
  // Whether the file holds exactly these bytes (a difference is not worth printing).
  static bool Holds(const fs::path& file, const std::string& bytes) { return test::ReadFile(file) == bytes; }
  std::vector<std::string> AreaEntries() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(area, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Leaves the next backup waiting for later, as the windows do.
  void LeaveBackupsForLater() {
    RunBackupWriteLater() = [this] {
      ++asked;
      return true;
    };
  }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  fs::path area;
  StorageLinks savedLinks;
  std::function<bool()> savedLater;
  int asked = 0;
  Date now = DateSerial(2024, 3, 10) + TimeSerial(8, 0, 5);
  double freeBytes = 5e9;
};

TEST_F(RunBackupTest, FirstBackupMakesTheFolderTheLatestFileAndADatedCopy) {
  Bv().Bv_Totalyta = 180.0f;
  const std::string expected = ProjectBytes();
  ASSERT_FALSE(fs::exists(area));

  BackupRun();

  EXPECT_EQ(AreaEntries(), (std::vector<std::string>{"QN7_20240310-080005&office.qnb", "QN7_BackUp.qn7"}));
  EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", expected));
  EXPECT_TRUE(Holds(area / "QN7_20240310-080005&office.qnb", expected));
  EXPECT_EQ(storageState().Pl_BackupSave, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RunBackupTest, ThreeLaterRunsKeepTheThreeNewestInTheRotation) {
  std::vector<std::string> written;
  for (int run = 1; run <= 4; ++run) {
    Bv().Bv_Totalyta = 100.0f * run;
    written.push_back(ProjectBytes());
    now = now + TimeSerial(0, 0, 10);
    BackupRun();
  }
  EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", written[3]));
  EXPECT_TRUE(Holds(area / "QN7_BackUp_2.qn7", written[2]));
  EXPECT_TRUE(Holds(area / "QN7_BackUp_3.qn7", written[1]));
  EXPECT_EQ(AreaEntries().size(), 3u + 4u);  // the rotation and one dated copy per run
}

TEST_F(RunBackupTest, DatedNameTakesTheProjectsBaseNameAndTheLastAction) {
  struct Case {
    std::string projectFile, action, expected;
  };
  const std::vector<Case> cases = {
      {"/home/anna/office.qn7", "", "QN7_20240310-080005&office.qnb"},
      {"C:\\Projekt\\office.qn7", "", "QN7_20240310-080005&office.qnb"},
      {"D:/Projekt\\office.qn7", "Beräkna", "QN7_20240310-080005&office&Beräkna.qnb"},
      {"office.qn7.qn7", "", "QN7_20240310-080005&office.qnb"},
      {"/home/anna/Hus.QN7", "", "QN7_20240310-080005&Hus.QN7.qnb"},  // only ".qn7" exactly goes
      {"", "", "QN7_20240310-080005&EjLagrad.qnb"},
      // A separator in the action would send the copy into another folder.
      {"/home/anna/office.qn7", "Läs ../../x/y", "QN7_20240310-080005&office&Läs .._.._x_y.qnb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectFile + " | " + c.action);
    fs::remove_all(area);
    appState().Ps_AktuelProjectFile = c.projectFile;
    appState().CurrentOperation = c.action;
    BackupRun();
    EXPECT_EQ(AreaEntries(), (std::vector<std::string>{c.expected, "QN7_BackUp.qn7"}));
  }
}

TEST_F(RunBackupTest, ASecondBackupInTheSameSecondKeepsTheFirstDatedCopy) {
  Bv().Bv_Totalyta = 100.0f;
  const std::string first = ProjectBytes();
  BackupRun();
  Bv().Bv_Totalyta = 200.0f;
  const std::string second = ProjectBytes();
  BackupRun();
  EXPECT_TRUE(Holds(area / "QN7_20240310-080005&office.qnb", first));
  EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", second));
  EXPECT_TRUE(Holds(area / "QN7_BackUp_2.qn7", first));
}

TEST_F(RunBackupTest, DatedCopyOnlyWithMoreThanAGigabyteFree) {
  struct Case {
    double free;
    bool dated;
  };
  for (const Case c : {Case{1e9, false}, Case{1e9 + 1, true}, Case{0.0, false}}) {
    SCOPED_TRACE(c.free);
    fs::remove_all(area);
    freeBytes = c.free;
    BackupRun();
    EXPECT_TRUE(fs::exists(area / "QN7_BackUp.qn7"));
    EXPECT_EQ(fs::exists(area / "QN7_20240310-080005&office.qnb"), c.dated);
  }
}

TEST_F(RunBackupTest, SuppressedBackupsWriteNothing) {
  BackupsSuppressed() = true;
  BackupRun();
  EXPECT_FALSE(fs::exists(area));
  BackupsSuppressed() = false;
}

TEST_F(RunBackupTest, AFailingBackupEndsSilentlyAndLeavesTheRotationAsItWas) {
  // The backup area lies below a file: it cannot be made.
  test::WriteFile(folder / "blocked", "x");
  programBackup().BackupFileArea = (folder / "blocked" / "QN7").string();
  storageState().Pl_BackupSave = 1;
  BackupRun();
  EXPECT_EQ(storageState().Pl_BackupSave, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // A project the writer cannot write: the older backups stay where they were.
  programBackup().BackupFileArea.clear();
  BackupRun();
  const std::string before = test::ReadFile(area / "QN7_BackUp.qn7");
  project_file::projectFileRecords().Regulation = [](int, bool, Single) { Raise(Err::DiskFull); };
  now = now + TimeSerial(0, 0, 10);
  BackupRun();
  EXPECT_FALSE(fs::exists(area / "QN7_BackUp.qn7"));
  EXPECT_TRUE(Holds(area / "QN7_BackUp_2.qn7", before));
  EXPECT_FALSE(fs::exists(area / "QN7_20240310-080015&office.qnb"));
  EXPECT_EQ(storageState().Pl_BackupSave, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  for (const std::string& name : AreaEntries()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(RunBackupTest, AFormattedNoteStaysBesideTheProject) {
  const std::string note = (folder / "office.rtf").string();
  Bv().Bv_NoteMode = 1;
  Bs().Bs_Note = note;
  const StorageLinks saved = storageLinks();
  int notesWritten = 0;
  storageLinks().NotesTempFile = [] { return std::string("notes.tmp"); };
  storageLinks().SaveNotesFile = [&](const std::string&, std::string&) { ++notesWritten; };
  BackupRun();
  storageLinks() = saved;
  EXPECT_TRUE(fs::exists(area / "QN7_BackUp.qn7"));
  EXPECT_EQ(notesWritten, 0);
  EXPECT_EQ(Bs().Bs_Note, note);
}

TEST_F(RunBackupTest, TheMainWindowsUndoMenuIsShown) {
  MapForms forms;
  ScopedForms scope(forms);
  forms.Open("Grunden").Add("MnuBackUp_1", "Menu").visible = false;
  BackupRun();
  EXPECT_TRUE(forms.Find("Grunden")->Visible("MnuBackUp_1"));
}

// The windows have the files written once the run's figures are painted: what the copy holds is
// still the project as it stood at the backup, before the run changed anything, and whatever
// reads the copies first finds it on disk.
TEST_F(RunBackupTest, ABackupLeftForLaterHoldsTheProjectBeforeTheRunAndIsOnDiskForEachReader) {
  LeaveBackupsForLater();
  storageLinks().WritePendingBackup = &WritePendingRunBackup;
  const std::string other = (folder / "other.qn7").string();
  WriteSystemFile(other, [](int fn) { WriteProjectFields(fn); });
  struct Reader {
    const char* name;
    std::function<void()> read;
  };
  const std::vector<Reader> readers = {
      {"the next run's backup", [] { BackupRun(); }},
      {"the copy's path", [] { RunBackupCopy(2); }},
      {"the folder", [] { RunBackupFolder(); }},
      {"whose project a copy is", [] { RunBackupIsOfTheOpenProject(3); }},
      {"whether a copy holds the project", [] { RunBackupHoldsTheProjectAsItIs(1); }},
      {"a save", [] { WriteProjectFile(); }},
      {"an open", [&other] { OpenProjectFile(other, 0); }},
  };
  for (std::size_t k = 0; k < readers.size(); ++k) {
    SCOPED_TRACE(readers[k].name);
    Bv().Bv_Totalyta = 100.0f + static_cast<Single>(k);
    const std::string before = ProjectBytes();
    now = now + TimeSerial(0, 0, 10);
    const int askedBefore = asked;
    BackupRun();
    EXPECT_EQ(asked, askedBefore + 1);
    EXPECT_FALSE(Holds(area / "QN7_BackUp.qn7", before)) << "written before the run";
    // What the run would change.
    Bv().Bv_Totalyta = 999.0f;
    readers[k].read();
    EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", before));
    EXPECT_TRUE(fs::exists(area / ("QN7_" + Format(now, "yyyymmdd-hhnnss") + "&office.qnb")));
    // Asked once more, nothing is written again (the next run's own backup first).
    WritePendingRunBackup();
    fs::remove(area / "QN7_BackUp.qn7");
    WritePendingRunBackup();
    EXPECT_FALSE(fs::exists(area / "QN7_BackUp.qn7"));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// However the program ends, its last step puts the last run's backup on disk.
TEST_F(RunBackupTest, TheProgramsEndWritesABackupLeftForLater) {
  LeaveBackupsForLater();
  Bv().Bv_Totalyta = 123.0f;
  const std::string before = ProjectBytes();
  BackupRun();
  ASSERT_EQ(asked, 1);
  Bv().Bv_Totalyta = 999.0f;
  CloseMainProgram();
  StartMainProgram();
  EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", before));
  EXPECT_TRUE(Holds(area / "QN7_20240310-080005&office.qnb", before));
}

// A backup left waiting is the program's: a program made afresh, as every test makes one, has none
// to write, so nothing of the one before reaches its folders.
TEST_F(RunBackupTest, ABackupLeftForLaterGoesWithItsProgram) {
  LeaveBackupsForLater();
  BackupRun();
  ASSERT_EQ(asked, 1);
  EndMainProgram();
  StartMainProgram();
  WritePendingRunBackup();
  EXPECT_FALSE(fs::exists(area / "QN7_BackUp.qn7"));
  EXPECT_TRUE(AreaEntries().empty());
}

// A window that cannot take the backup for later (its event not posted) has it written at once,
// and the run goes on.
TEST_F(RunBackupTest, ABackupThatCannotBeLeftForLaterIsWrittenAtOnce) {
  RunBackupWriteLater() = []() -> bool { throw std::runtime_error("not posted"); };
  Bv().Bv_Totalyta = 321.0f;
  const std::string before = ProjectBytes();
  EXPECT_NO_THROW(BackupRun());
  EXPECT_TRUE(Holds(area / "QN7_BackUp.qn7", before));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RunBackupTest, RecalculationClearsTheCarriedTablesThenRunsWithTheSameArguments) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  for (int u = 1; u <= 2; ++u) {
    for (int dp = 1; dp <= 2; ++dp) {
      rt.Lv_ClassIndoorTemp.at(u, dp, -100) = 5.0f;
      rt.Lv_ClassIndoorTemp.at(u, dp, 100) = 5.0f;
      bt.Lv_BalansTemp.at(u, dp, 7) = 3.0f;
      bt.Lv_GainRise.at(u, dp, 7) = 3.0f;
      bt.Lv_PowerSet.at(u, 0, dp, 7) = 3.0f;
      rt.Bv_MeanFlow(u, dp, 5) = 3.0f;
      rt.Lv_MeanIndoorTemp(dp, 5, u) = 3.0f;
    }
  }
  // Kept as they were: other kinds, slots and periods.
  bt.Lv_PowerSet.at(1, 2, 1, 7) = 4.0f;
  rt.Lv_ClassIndoorTemp.at(1, 0, 7) = 4.0f;
  rt.Lv_MeanIndoorTemp(1, 6, 1) = 4.0f;
  rt.Bv_MeanFlow(0, 1, 0) = 4.0f;
  rt.VentTransmissionSnapshot.at(12, 2, -2) = 3.0f;
  rt.VentTransmissionSnapshot.at(0, 0, 24) = 3.0f;
  // The backup object clears its stale latest file.
  fs::create_directories(area);
  test::WriteFile(area / kLatestBackupFile, "stale");

  Primärenergi* supply = nullptr;
  int runs = 0;
  runDriverHook() = [&](const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                        Integer aggregate, Integer last) {
    ++runs;
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_TRUE(show);
    EXPECT_EQ(&heatSupply, &supply);
    EXPECT_EQ(aggregate, 1);
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(fs::exists(area / kLatestBackupFile));
    for (int u = 1; u <= 2; ++u) {
      for (int dp = 1; dp <= 2; ++dp) {
        EXPECT_EQ(runTables().Lv_ClassIndoorTemp.at(u, dp, -100), 20.0f);
        EXPECT_EQ(runTables().Lv_ClassIndoorTemp.at(u, dp, 100), 20.0f);
        EXPECT_EQ(balanceTables().Lv_BalansTemp.at(u, dp, 7), 0.0f);
        EXPECT_EQ(balanceTables().Lv_GainRise.at(u, dp, 7), 0.0f);
        EXPECT_EQ(balanceTables().Lv_PowerSet.at(u, 0, dp, 7), 0.0f);
        EXPECT_EQ(runTables().Bv_MeanFlow(u, dp, 5), 0.0f);
        EXPECT_EQ(runTables().Lv_MeanIndoorTemp(dp, 5, u), 0.0f);
      }
    }
    EXPECT_EQ(balanceTables().Lv_PowerSet.at(1, 2, 1, 7), 4.0f);
    EXPECT_EQ(runTables().Lv_ClassIndoorTemp.at(1, 0, 7), 4.0f);
    EXPECT_EQ(runTables().Lv_MeanIndoorTemp(1, 6, 1), 4.0f);
    EXPECT_EQ(runTables().Bv_MeanFlow(0, 1, 0), 4.0f);
    EXPECT_EQ(runTables().VentTransmissionSnapshot.at(12, 2, -2), 0.0f);
    EXPECT_EQ(runTables().VentTransmissionSnapshot.at(0, 0, 24), 0.0f);
  };
  BackupAndRecalculate(Variant(), Variant(), true, supply, 1, 0);
  runDriverHook() = nullptr;
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace qn7
