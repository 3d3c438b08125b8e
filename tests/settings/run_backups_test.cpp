/*
 * Runs the program's backup keeper through sessions in a scratch folder: start, normal end,
 * interrupted end, pruning, restoring and saving. StartProgram works from the files it finds in
 * the backup area (flag, settings and backups), so a test lays these out first and then looks at
 * the return value, the members and the files left behind. QuitSafe stands for a normal end, while
 * resetProgramBackup without it stands for a session that broke off. The object, its links and the
 * storage state are shared by the whole process, so the tests must put them back.
 */
#include "settings/run_backups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/system_values.h"
#include "settings/storage_state.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A local moment, as the file system and the program's clock see it.
struct Moment {
  // The year is written in full and the month counts from 1; MakeBackup shifts both to the bases
  // std::tm uses.
  int year, month, day, hour, minute;
};

// The backup area in a scratch application-data folder, a fixed "now" (10 March 2024, 08:00)
// and links that record what a restore asks of the rest of the program.
class RunBackupsTest : public ::testing::Test {
 protected:
  // The folders are set before the first use of programBackup(), so that the backup area lies in
  // the scratch folder and not among the user's own data.
  void SetUp() override {
    SystemFolders f;
    f.appData = folder_ / "data";
    f.config = folder_ / "config";
    f.temp = folder_ / "temp";
    f.home = folder_ / "home";
    SetSystemFolders(f);
    resetProgramBackup();
    runBackupLinks() = RunBackupLinks{};
    // A fixed clock keeps the age of each backup the same on whatever day the tests run.
    runBackupLinks().Now = [] { return DateSerial(2024, 3, 10) + TimeSerial(8, 0, 0); };
    // Hands out a reference, not a copy: the code under test switches the fixture's own flag, and
    // the tests can see it change.
    runBackupLinks().NoBackupFlag = [this]() -> bool& { return noBackup; };
  }
  // The links hold lambdas that point into this fixture, so they are replaced before it goes away.
  void TearDown() override {
    runBackupLinks() = RunBackupLinks{};
    resetProgramBackup();
    ResetSystemFolders();
  }

  fs::path Area() const { return folder_ / "data" / "QN7"; }

  void MakeBackup(const std::string& name, Moment m) const {
    fs::create_directories(Area());
    test::WriteFile(Area() / name, "project");
    std::tm tm{};
    tm.tm_year = m.year - 1900;
    tm.tm_mon = m.month - 1;
    tm.tm_mday = m.day;
    tm.tm_hour = m.hour;
    tm.tm_min = m.minute;
    // Leaves it to the C library to find out whether summer time held at that moment, so the local
    // hour comes out as given.
    tm.tm_isdst = -1;
    const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    fs::last_write_time(Area() / name, std::chrono::file_clock::from_sys(sys));
  }
  void WriteIni(const std::string& text) const {
    fs::create_directories(Area());
    test::WriteFile(Area() / kBackupIniFile, text);
  }
  bool Exists(const std::string& name) const { return fs::exists(Area() / name); }

  // Today, late yesterday and early the day before.
  void ThreeBackups() const {
    MakeBackup("QN7_20240310-071500&Today.qnb", {2024, 3, 10, 7, 15});
    MakeBackup("QN7_20240309-233000&Yesterday.qnb", {2024, 3, 9, 23, 30});
    MakeBackup("QN7_20240308-001000&Older.qnb", {2024, 3, 8, 0, 10});
  }

  void InstallRestoreLinks() {
    RunBackupLinks& l = runBackupLinks();
    l.OpenProjectFile = [this](const std::string& path) { opened.push_back(path); };
    l.RunCalculation = [this] {
      // Notes the flag at the moment of the run, since a look after the restore could not tell
      // whether backups were off during it.
      runsWithBackupsOff += noBackup ? 1 : 0;
      ++runs;
      // Throws only after counting, so a failed run still shows in runs.
      if (failRuns) throw RuntimeError(Err::Overflow);
    };
    // Keeps the whole sequence of values, which lets a test check that the pointer was set and
    // later cleared.
    l.SetMainWindowPointer = [this](Integer p) { pointers.push_back(p); };
    l.SetCurrentOperation = [this](const std::string& text) { operation = text; };
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  bool noBackup = false;
  std::vector<std::string> opened;
  int runs = 0;
  int runsWithBackupsOff = 0;
  bool failRuns = false;
  std::vector<Integer> pointers;
  std::string operation;
};

// ---- Start of a session -----------------------------------------------------------------------

TEST_F(RunBackupsTest, FirstStartMakesTheAreaTheFlagAndTheSettings) {
  ProgramBackup_Class& b = programBackup();
  EXPECT_FALSE(b.StartProgram());
  EXPECT_EQ(fs::path(b.BackupFileArea), Area());
  EXPECT_FALSE(b.CrashDetect);
  EXPECT_TRUE(Exists(kRunningFlagFile));
  EXPECT_EQ(test::ReadFile(Area() / kBackupIniFile),
            "\"<NumberOfDaysToStore>1</>\"\r\n\"<DeleteWhenStart>True</>\"\r\n\"<DeleteWhenEnd>True</>\"\r\n"
            "\"<MinimumFreeStorage>1000</>\"\r\n");
  EXPECT_EQ(b.NumberOfDays, 1);
  EXPECT_EQ(b.BackUpList_NrOf, 0);
  // Index -1 marks that there is no current entry, which an empty list cannot have.
  EXPECT_EQ(b.BackUpList_ActIndex, -1);

  b.QuitSafe();
  EXPECT_FALSE(Exists(kRunningFlagFile));
  b.QuitSafe();  // nothing left to remove
}

TEST_F(RunBackupsTest, PrunesBackupsOlderThanTheDaysToKeep) {
  struct Case {
    const char* days;
    bool today, yesterday, older;
  };
  const Case cases[] = {
      {"1", true, true, false},  // late yesterday is one day old and stays
      {"2", true, true, true},
      {"0", false, false, false},  // 0 written by the user: keep nothing
  };
  for (const Case& c : cases) {
    // Each case gets a new object and an empty area, so neither the days read before nor files of
    // the case before carry over.
    resetProgramBackup();
    fs::remove_all(Area());
    ThreeBackups();
    WriteIni("\"<NumberOfDaysToStore>" + std::string(c.days) + "</>\"\r\n");
    ProgramBackup_Class& b = programBackup();
    EXPECT_FALSE(b.StartProgram()) << c.days;
    EXPECT_EQ(Exists("QN7_20240310-071500&Today.qnb"), c.today) << c.days;
    EXPECT_EQ(Exists("QN7_20240309-233000&Yesterday.qnb"), c.yesterday) << c.days;
    EXPECT_EQ(Exists("QN7_20240308-001000&Older.qnb"), c.older) << c.days;
    // The three flags add up as 0 or 1: for "1" that is 1 + 1 + 0 = 2 backups listed. The list
    // must therefore be free of the pruned files.
    EXPECT_EQ(b.BackUpList_NrOf, c.today + c.yesterday + c.older) << c.days;
    b.QuitSafe();
  }
}

TEST_F(RunBackupsTest, SettingsWithoutAUsableDaysValueKeepTheDefault) {
  // Neither a missing tag nor a value that is no number may delete every backup.
  struct Case {
    const char* ini;
    Long days;
  };
  const Case cases[] = {
      {"\"<DeleteWhenStart>False</>\"\r\n", 1},
      {"\"<NumberOfDaysToStore>abc</>\"\r\n", 1},
      {"\"<NumberOfDaysToStore></>\"\r\n", 1},
      {"", 1},
      {"<NumberOfDaysToStore> 3 days</>\r\n", 3},  // unquoted, a leading number
      {"\"<NumberOfDaysToStore>2.5</>\"\r\n", 2},  // halves to the even number
      {"\"<NumberOfDaysToStore>99999</>\"\r\n", 32767},
      {"\"<NumberOfDaysToStore>4</>\"\r\n\"<NumberOfDaysToStore>2</>\"\r\n", 2},  // the last one counts
  };
  for (const Case& c : cases) {
    resetProgramBackup();
    fs::remove_all(Area());
    ThreeBackups();
    WriteIni(c.ini);
    ProgramBackup_Class& b = programBackup();
    b.StartProgram();
    EXPECT_EQ(b.NumberOfDays, c.days) << c.ini;
    EXPECT_TRUE(Exists("QN7_20240310-071500&Today.qnb")) << c.ini;
    EXPECT_TRUE(Exists("QN7_20240309-233000&Yesterday.qnb")) << c.ini;
    // The older backup is from 8 March 00:10, two days and nearly eight hours before the fixed
    // now. It stays from a value of 2 on, so the odd hours do not count against it.
    EXPECT_EQ(Exists("QN7_20240308-001000&Older.qnb"), c.days >= 2) << c.ini;
    b.QuitSafe();
  }
}

TEST_F(RunBackupsTest, FlagsAndFreeSpaceAreReadFromTheirTags) {
  struct Case {
    const char* value;
    bool flag;
  };
  // In these cases "True" and -1 switch a flag on. "yes" and "true" read as False and do not leave
  // the member alone: a new object has both flags True, as the first start writes them.
  for (const Case& c : {Case{"True", true}, Case{"False", false}, Case{"0", false}, Case{"-1", true},
                        Case{"yes", false}, Case{"true", false}}) {
    resetProgramBackup();
    // One tag is written within quotes and the other without, so both forms of a line are covered.
    WriteIni(std::string("\"<DeleteWhenStart>") + c.value + "</>\"\r\n<DeleteWhenEnd>" + c.value + "</>\r\n");
    ProgramBackup_Class& b = programBackup();
    b.StartProgram();
    EXPECT_EQ(b.DeleteWhenStart, c.flag) << c.value;
    EXPECT_EQ(b.DeleteWhenEnd, c.flag) << c.value;
    EXPECT_EQ(b.MinimumFreeStorage, 1000);  // absent: unchanged
    b.QuitSafe();
  }
  resetProgramBackup();
  // Text around the tag on the same line must be passed over.
  WriteIni("x \"<MinimumFreeStorage>2500</>\" y\r\n");
  programBackup().StartProgram();
  EXPECT_EQ(programBackup().MinimumFreeStorage, 2500);
}

TEST_F(RunBackupsTest, WrittenSettingsReadBack) {
  WriteIni("\"<NumberOfDaysToStore>1</>\"\r\n\"<DeleteWhenStart>False</>\"\r\n\"<MinimumFreeStorage>42</>\"\r\n");
  ProgramBackup_Class& b = programBackup();
  b.StartProgram();
  b.DeleteWhenEnd = true;  // no line in the file for it: the member's value is written
  b.StoreDaysToKeep(5);
  // Removes the running flag; without this the next start would count as one after an interrupted
  // session.
  b.QuitSafe();

  resetProgramBackup();
  ProgramBackup_Class& again = programBackup();
  // Set against the value in the file, so that the True expected below can come from nowhere but
  // the reading.
  again.DeleteWhenEnd = false;
  again.StartProgram();
  EXPECT_EQ(again.NumberOfDays, 5);
  EXPECT_FALSE(again.DeleteWhenStart);
  EXPECT_TRUE(again.DeleteWhenEnd);
  EXPECT_EQ(again.MinimumFreeStorage, 42);

  // New days keep the other three values the file holds.
  again.StoreDaysToKeep(3);
  EXPECT_EQ(test::ReadFile(Area() / kBackupIniFile),
            "\"<NumberOfDaysToStore>3</>\"\r\n\"<DeleteWhenStart>False</>\"\r\n\"<DeleteWhenEnd>True</>\"\r\n"
            "\"<MinimumFreeStorage>42</>\"\r\n");
}

TEST_F(RunBackupsTest, InterruptedSessionKeepsEveryBackupAndTheFlag) {
  ThreeBackups();
  WriteIni("\"<NumberOfDaysToStore>0</>\"\r\n");
  // A flag file that is there before the start is the trace of a session that did not end
  // normally. With 0 days an ordinary start would delete all three backups, so finding them still
  // listed shows that pruning was skipped.
  test::WriteFile(Area() / kRunningFlagFile, "");
  ProgramBackup_Class& b = programBackup();
  EXPECT_TRUE(b.StartProgram());
  EXPECT_TRUE(b.CrashDetect);
  EXPECT_EQ(b.BackUpList_NrOf, 3);
  EXPECT_TRUE(Exists(kRunningFlagFile));
  // Still interrupted at the next start unless the session ends normally.
  resetProgramBackup();
  // No QuitSafe ran in between, so the flag is still there and the second start reports the
  // interruption again.
  EXPECT_TRUE(programBackup().StartProgram());
  programBackup().QuitSafe();
  resetProgramBackup();
  EXPECT_FALSE(programBackup().StartProgram());
  EXPECT_EQ(programBackup().BackUpList_NrOf, 0);  // days 0: pruned now
}

// Beside a copy that runs, the flag and the backups are that copy's: no interrupted session is
// seen, nothing is pruned, and the end of this copy leaves the flag.
TEST_F(RunBackupsTest, ACopyBesideARunningOneLeavesItsFlagAndBackups) {
  ThreeBackups();
  WriteIni("\"<NumberOfDaysToStore>0</>\"\r\n");
  test::WriteFile(Area() / kRunningFlagFile, "");
  ProgramBackup_Class& b = programBackup();
  // Must be set before StartProgram: the same flag file and 0 days would otherwise be taken for an
  // interrupted session, as in the test above.
  b.OtherCopyRunning = true;
  EXPECT_FALSE(b.StartProgram());
  EXPECT_FALSE(b.CrashDetect);
  EXPECT_FALSE(b.FlagMadeHere);
  EXPECT_EQ(b.BackUpList_NrOf, 3);
  b.QuitSafe();
  EXPECT_TRUE(Exists(kRunningFlagFile));
}

TEST_F(RunBackupsTest, InterruptedSessionWithoutBackupsReportsNothingToRestore) {
  fs::create_directories(Area());
  test::WriteFile(Area() / kRunningFlagFile, "");
  ProgramBackup_Class& b = programBackup();
  // The two answers differ on purpose: CrashDetect says that a flag was found, the return value
  // that there is also a backup to offer.
  EXPECT_FALSE(b.StartProgram());
  EXPECT_TRUE(b.CrashDetect);
  EXPECT_EQ(b.BackUpList_ActIndex, -1);
}

TEST_F(RunBackupsTest, DamagedSettingsLineStopsTheStartBeforePruning) {
  ThreeBackups();
  // The second line opens a tag and lacks the closing "</>". The first line is valid and asks for
  // 0 days, so any pruning before the error would have emptied the area.
  WriteIni("\"<NumberOfDaysToStore>0</>\"\r\n\"<DeleteWhenEnd>True\"\r\n");
  ProgramBackup_Class& b = programBackup();
  EXPECT_THROW(b.StartProgram(), RuntimeError);
  EXPECT_TRUE(Exists(kRunningFlagFile));
  EXPECT_TRUE(Exists("QN7_20240308-001000&Older.qnb"));
  EXPECT_TRUE(Exists("QN7_20240310-071500&Today.qnb"));
}

TEST_F(RunBackupsTest, OnlyLowerCaseQnbFilesAreBackupsListedByName) {
  MakeBackup("QN7_20240310-070000&b.qnb", {2024, 3, 10, 7, 0});
  MakeBackup("qn7_20240309-070000&a.qnb", {2024, 3, 9, 7, 0});
  MakeBackup("QN7_20240310-060000&C.QNB", {2024, 3, 10, 6, 0});
  MakeBackup("QN7_20240310-060000&d.qnbk", {2024, 3, 10, 6, 0});
  MakeBackup("Latest_Backup.qn7", {2024, 3, 10, 6, 0});
  // A folder with the right ending must not be listed as a backup.
  fs::create_directories(Area() / "folder.qnb");
  WriteIni("\"<NumberOfDaysToStore>0</>\"\r\n");
  test::WriteFile(Area() / kRunningFlagFile, "");  // keep them all
  ProgramBackup_Class& b = programBackup();
  b.StartProgram();
  // In plain byte order "Q" comes before "q" and would put b first; the expected order goes by the
  // names without regard to case.
  EXPECT_EQ(b.BackUpList, (std::vector<std::string>{"qn7_20240309-070000&a.qnb", "QN7_20240310-070000&b.qnb"}));
  // The current entry is the last one in the list, here index 1 of two.
  EXPECT_EQ(b.BackUpList_ActIndex, 1);
}

// ---- Restoring ------------------------------------------------------------------------------------

TEST_F(RunBackupsTest, ARestoreRunsTwiceWithBackupsSuppressedUnderItsOperation) {
  InstallRestoreLinks();
  ThreeBackups();
  ProgramBackup_Class& b = programBackup();
  b.StartProgram();
  const fs::path yesterday = Area() / "QN7_20240309-233000&Yesterday.qnb";
  EXPECT_TRUE(b.RestoreRun(yesterday.string(), "Återställning av backup"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(opened[0]), yesterday);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(runsWithBackupsOff, 2);
  EXPECT_FALSE(noBackup);
  // The pointer is set to 11 for the restore and back to 0 at its end.
  EXPECT_EQ(pointers, (std::vector<Integer>{11, 0}));
  EXPECT_EQ(operation, "Återställning av backup");
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(RunBackupsTest, AFailedRestoreLeavesBackupsOnAndRunsNothingItCouldNotRead) {
  InstallRestoreLinks();
  ThreeBackups();
  ProgramBackup_Class& b = programBackup();
  b.StartProgram();
  const std::string older = (Area() / "QN7_20240308-001000&Older.qnb").string();

  failRuns = true;
  // The error must reach the caller, yet the backup flag and the pointer have to be put back on
  // the way out; otherwise the session would go on without backups.
  EXPECT_THROW(b.RestoreRun(older, "x"), RuntimeError);
  EXPECT_FALSE(noBackup);
  EXPECT_EQ(pointers.back(), 0);

  // A backup that did not read is not calculated.
  failRuns = false;
  // The run that failed above was counted, so the count starts again from 0.
  runs = 0;
  // A reader reports a failed reading through the shared Pl_LoadAborted, not by throwing.
  // RestoreRun has to look at it after opening and then give False.
  runBackupLinks().OpenProjectFile = [](const std::string&) { storageState().Pl_LoadAborted = 1; };
  EXPECT_FALSE(b.RestoreRun(older, "x"));
  // The storage state outlives this test, so the mark is taken back by hand.
  storageState().Pl_LoadAborted = 0;
  EXPECT_EQ(runs, 0);

  // Without a project reader nothing can be restored, and nothing pretends it was.
  runBackupLinks().OpenProjectFile = nullptr;
  EXPECT_THROW(b.RestoreRun(older, "x"), RuntimeError);
  EXPECT_EQ(runs, 0);
}

TEST_F(RunBackupsTest, SaveBackupClearsTheStaleLatestBackup) {
  int ownPath = 0;
  runBackupLinks().WriterToOwnPath = [&] { ++ownPath; };
  ProgramBackup_Class& b = programBackup();
  b.StartProgram();
  test::WriteFile(Area() / kLatestBackupFile, "old");
  // With backups suppressed SaveBackup has to leave the old file alone and must not call the
  // writer.
  noBackup = true;
  b.SaveBackup();
  EXPECT_TRUE(Exists(kLatestBackupFile));
  EXPECT_EQ(ownPath, 0);
  noBackup = false;
  b.SaveBackup();
  // The writer link here counts and writes nothing, so the file can be gone only because
  // SaveBackup removed the old one itself.
  EXPECT_FALSE(Exists(kLatestBackupFile));
  EXPECT_EQ(fs::path(b.FileNameOfBackup), Area() / kLatestBackupFile);
  EXPECT_EQ(ownPath, 1);
}

TEST_F(RunBackupsTest, AuxiliaryActionsAreRecordedOnce) {
  runBackupLinks().S_FirstLarge = [](const std::string& key, const std::string& form) {
    EXPECT_EQ(form, "Restore_OldRuns_Form");
    if (key == "Ground slab") return std::string("Ändrad grundplatta");
    if (key == "Ground slab_Short") return std::string("Grund");
    if (key == "Window_Short") return std::string("Fönster");
    // Also answers for the plain key "Window", whose long text must not turn up in the result
    // below.
    return std::string("Fönster ändrat");
  };
  ProgramBackup_Class& b = programBackup();
  b.SetAux_One("Ground slab");
  EXPECT_EQ(b.LastAction_Aux_1, "Ändrad grundplatta");
  b.SetAux_One("Window");
  b.SetAux_One("Window");
  b.SetAux_One("Ground slab");
  // The first action is recorded with its long text and later ones with the text of the "_Short"
  // key. Traced: "Ground slab" gives the long text, "Window" adds ",Fönster", the repeated
  // "Window" adds nothing and the last "Ground slab" adds ",Grund".
  EXPECT_EQ(b.LastAction_Aux_1, "Ändrad grundplatta,Fönster,Grund");
}

}  // namespace
}  // namespace qn7
