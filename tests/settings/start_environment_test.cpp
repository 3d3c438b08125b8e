/*
 * Runs the program's start-up steps against a scratch folder tree and checks the traces they
 * leave: the current directory, the files in the backup area, the shared start-up state and the
 * message boxes shown. A test first lays out marker files, an ini file or registry values, then
 * calls a step such as PrepareStartEnvironment, PrepareBackupArea or ReadCommandLine, and looks at
 * what changed. The system folders, registry, clock and current directory belong to the whole
 * process, so the fixture redirects them before a test and puts them back after it. The end of the
 * program shows up as a thrown ProgramEndRequest, which lets a test go on after it.
 */
#include "settings/start_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "runtime/date.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A scratch world: start folder "start", program folder "prog", configuration folder (the
// drive C: of the Windows program), application data with the backup area, temporary folder;
// its own registry, scripted boxes and a fixed "now" of 10 March 2024, 08:00.
class StartEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"start", "prog", "config", "data", "temp", "home"}) fs::create_directories(root_ / f);
    // Saved before the change to "start", or TearDown would bring the process back to a scratch
    // folder.
    savedCwd_ = fs::current_path();
    fs::current_path(root_ / "start");
    SystemFolders folders;
    folders.home = root_ / "home";
    folders.config = root_ / "config";
    folders.appData = root_ / "data";
    folders.temp = root_ / "temp";
    folders.program = root_ / "prog";
    SetSystemFolders(folders);
    ResetRegistry();
    resetProgramBackup();
    resetSettingsStartupState();
    // The links are put back to their defaults first, so that the clock is the one link a test
    // runs with replaced.
    runBackupLinks() = RunBackupLinks{};
    runBackupLinks().Now = [] { return DateSerial(2024, 3, 10) + TimeSerial(8, 0, 0); };
  }
  // Runs while root_ still exists, as members are destroyed after TearDown; the process has
  // therefore left the scratch tree by the time root_ goes.
  void TearDown() override {
    runBackupLinks() = RunBackupLinks{};
    resetProgramBackup();
    resetSettingsStartupState();
    fs::current_path(savedCwd_);
    ResetRegistry();
    ResetSystemFolders();
  }

  // Root and Cwd are both made canonical, because the temporary folder may be reached through a
  // symbolic link and the two spellings of one folder would then compare unequal. fs::canonical
  // needs an existing path, so Area, which may not be made yet, is left as it is.
  fs::path Root() const { return fs::canonical(root_.path()); }
  fs::path Area() const { return root_ / "data" / "QN7"; }
  static fs::path Cwd() { return fs::canonical(fs::current_path()); }

  // A file in the backup area last changed at the given local day and hour.
  void Backup(const std::string& name, int day, int hour) const {
    // A test may place backups before PrepareBackupArea has made the folder.
    fs::create_directories(Area());
    test::WriteFile(Area() / name, "x");
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2 is March; day 10 and hour 7 give 10
    // March 2024, 07:00 local time. The -1 in tm_isdst leaves it to mktime to find out whether
    // summer time applies.
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_isdst = -1;
    const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // Set after the file is written, since writing stamps it with the real present time and the
    // pruning would then see a file from the future of the fixed clock.
    fs::last_write_time(Area() / name, std::chrono::file_clock::from_sys(sys));
  }
  bool InArea(const std::string& name) const { return fs::exists(Area() / name); }

  test::ScratchFolder root_;
  fs::path savedCwd_;
  ScriptedMessageBoxes boxes;
};

// The folder comes back in upper case, without quotes, without the "%1" argument and without the
// backslash before the file name. The name QN7_2017.exe is recognised in either letter case; with
// a different program name the whole path is returned as if it were the folder. An empty command
// gives an empty folder.
TEST(ProgramFolderFromOpenCommand, TakesTheFolderOutOfTheAssociationsOpenCommand) {
  struct Case {
    const char* command;
    const char* folder;
  };
  const Case cases[] = {
      {R"("C:\Program Files\QN7 2017\QN7_2017.exe" "%1")", R"(C:\PROGRAM FILES\QN7 2017)"},
      {R"(c:\qn7\qn7_2017.EXE %1)", R"(C:\QN7)"},
      // Another program file's name is not cut off.
      {R"("D:\QN7\Qn7.exe" "%1")", R"(D:\QN7\QN7.EXE)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramFolderFromOpenCommand(c.command), c.folder) << c.command;
}

// A path on drive C: lands below the configuration folder with its remaining parts kept, while the
// QN7 folder under either Program Files name stands for the program folder itself, whatever the
// letter case or a closing backslash. Another drive, or a name without a drive, has no counterpart
// and gives an empty path.
TEST_F(StartEnvironmentTest, FixedWindowsPlacesMapToTheConfigurationAndProgramFolders) {
  EXPECT_EQ(WindowsFixedPath("C:\\ChdirInQN7.not"), root_ / "config" / "ChdirInQN7.not");
  EXPECT_EQ(WindowsFixedPath("c:\\QN7_Engelsk\\Sub"), root_ / "config" / "QN7_Engelsk" / "Sub");
  EXPECT_EQ(WindowsFixedPath("c:\\Program Files (x86)\\QN7"), root_ / "prog");
  EXPECT_EQ(WindowsFixedPath("C:\\PROGRAM FILES\\qn7\\"), root_ / "prog");
  EXPECT_EQ(WindowsFixedPath("Y:\\qn7\\Engelska"), fs::path());
  EXPECT_EQ(WindowsFixedPath("QN7"), fs::path());
  // With no program folder known the answer is empty; the path does not fall through to the
  // general rule and become config/program files/qn7.
  SystemFolders unknownProgram;
  unknownProgram.config = root_ / "config";
  SetSystemFolders(unknownProgram);
  EXPECT_EQ(WindowsFixedPath("C:\\program files\\qn7"), fs::path());
}

// Both calls see the same association, and the marker in the current folder alone decides between
// them. With it the process stays in "start"; without it the process moves to the folder of the
// open command.
TEST_F(StartEnvironmentTest, TheFileAssociationChoosesTheFolderUnlessTheMarkerKeepsTheStartFolder) {
  fs::create_directories(root_ / "QN7 Prog");
  // The association gives the folder in upper case: found in its own spelling on disk.
  SetRegString(HKEY_CURRENT_USER, kOpenCommandKey, "",
               "\"" + (root_ / "qn7 prog").string() + "\\QN7_2017.exe\" \"%1\"");
  test::WriteFile(root_ / "start" / kStayInFolderMarker, "");
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "start");

  fs::remove(root_ / "start" / kStayInFolderMarker);
  fs::current_path(root_ / "start");
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "QN7 Prog");
}

// The first call finds no association at all, as SetUp empties the registry; the second finds one
// whose folder does not exist. Neither may fail or move the process.
TEST_F(StartEnvironmentTest, MissingAssociationOrFolderKeepsTheCurrentFolder) {
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "start");
  SetRegString(HKEY_CURRENT_USER, kOpenCommandKey, "", "\"/no/such/folder/QN7_2017.exe\" \"%1\"");
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "start");
}

// The marker that keeps the start folder lies in "start" throughout, so the test also shows that a
// marker on drive C: overrides it. Either of the two file names is enough.
TEST_F(StartEnvironmentTest, MarkersOnDriveCEnterTheProgramFolder) {
  test::WriteFile(root_ / "start" / kStayInFolderMarker, "");
  test::WriteFile(root_ / "config" / "ChdirInQN7.not", "");
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "prog");

  // Removed so that the second marker has to do the work alone; the process must also go back to
  // "start", as the first call has moved it to "prog".
  fs::remove(root_ / "config" / "ChdirInQN7.not");
  fs::current_path(root_ / "start");
  test::WriteFile(root_ / "config" / "cfdjdfdsfjgsdifgsd.ttt", "");
  PrepareStartEnvironment();
  EXPECT_EQ(Cwd(), Root() / "prog");
}

TEST_F(StartEnvironmentTest, NoInternetMarkerAndLocaleAndTemporaryFolder) {
  HostLocale locale;
  locale.languageName = "svenska";
  // A fixed locale makes the expected language independent of the machine. The override outlives
  // the fixture, which does not reset it, so the test takes it away at its end.
  SetHostLocaleOverride(locale);
  test::WriteFile(root_ / "start" / kStayInFolderMarker, "");
  StartEnvironment env = PrepareStartEnvironment();
  EXPECT_FALSE(env.NoInternetCheck);
  EXPECT_EQ(env.LocaleLanguage, "svenska");
  // The stored folder ends with a slash, unlike the folder in the backup area's record.
  EXPECT_EQ(settingsStartupState().Ps_TempFolder, (root_ / "temp" / "QN7").string() + "/");
  EXPECT_TRUE(fs::is_directory(root_ / "temp" / "QN7"));

  test::WriteFile(root_ / "start" / kNoInternetMarker, "");
  env = PrepareStartEnvironment();
  EXPECT_TRUE(env.NoInternetCheck);
  SetHostLocaleOverride(std::nullopt);
}

// A plain file already has the name QN7, so the folder cannot be created. The "stale" value shows
// that the setting is actively emptied and not merely left alone.
TEST_F(StartEnvironmentTest, TemporaryFolderThatCannotBeMadeLeavesTheSystemsFolder) {
  test::WriteFile(root_ / "temp" / "QN7", "a file where the folder should be");
  settingsStartupState().Ps_TempFolder = "stale";
  PrepareTempFolder();
  EXPECT_EQ(settingsStartupState().Ps_TempFolder, "");
}

// Age is counted in day boundaries and not in hours. The copy of 9 March, 23:00 is nine hours old
// at 08:00 but counts as one day; the copy of 8 March, 00:00 is 56 hours old, counts as two and is
// still kept when the ini says 2. Zero removes today's copies as well, and a value that is no
// number works like a missing file, which means one day.
TEST_F(StartEnvironmentTest, PruningFollowsTheDaysOfBackUpIni) {
  struct Case {
    const char* ini;  // nullptr: no file
    bool keepsToday, keepsYesterday, keepsOlder;
  };
  // Now is 10 March: yesterday is one day boundary back, 8 March two.
  const Case cases[] = {
      {nullptr, true, true, false},
      {"\"<NumberOfDaysToStore>1</>\"\r\n", true, true, false},
      {"\"<NumberOfDaysToStore>2</>\"\r\n", true, true, true},
      {"\"<NumberOfDaysToStore>0</>\"\r\n", false, false, false},
      {"\"<NumberOfDaysToStore>x</>\"\r\n", true, true, false},
  };
  for (const Case& c : cases) {
    // Each case needs an empty area, as the previous one has left its ini file and the backups it
    // did not prune.
    fs::remove_all(Area());
    if (c.ini) {
      fs::create_directories(Area());
      test::WriteFile(Area() / kBackupIniFile, c.ini);
    }
    Backup("QN7_20240310-071500&Today.qnb", 10, 7);
    Backup("QN7_20240309-233000&Yesterday.qnb", 9, 23);
    Backup("QN7_20240308-001000&Older.qnb", 8, 0);
    // Nine day boundaries old, beyond every limit in the table, so that its survival can come from
    // the spelling of the extension alone.
    Backup("QN7_20240301-001000&Upper.QNB", 1, 0);
    PrepareBackupArea();
    const std::string label = c.ini ? c.ini : "no BackUp.ini";
    EXPECT_EQ(InArea("QN7_20240310-071500&Today.qnb"), c.keepsToday) << label;
    EXPECT_EQ(InArea("QN7_20240309-233000&Yesterday.qnb"), c.keepsYesterday) << label;
    EXPECT_EQ(InArea("QN7_20240308-001000&Older.qnb"), c.keepsOlder) << label;
    // Only ".qnb" in lower case is a dated backup.
    EXPECT_TRUE(InArea("QN7_20240301-001000&Upper.QNB")) << label;
  }
}

// The ini file is compared byte for byte, with the quotes and the CR LF. The same call fills the
// backup area's record in the start-up state: the folder without a closing separator, and the full
// path of the project copy.
TEST_F(StartEnvironmentTest, AMissingBackUpIniIsMadeWithItsOneQuotedLine) {
  PrepareBackupArea();
  EXPECT_EQ(test::ReadFile(Area() / kBackupIniFile), "\"<NumberOfDaysToStore>1</>\"\r\n");
  const BackupAreaRecord& area = settingsStartupState().BackupArea;
  EXPECT_EQ(area.Folder, Area().string());
  EXPECT_EQ(area.File, (Area() / "QN7_BackUp.qn7").string());
}

// Two separate reasons to delete nothing, tried on a backup nine days old that the one-day default
// would remove. A running flag means that the last session did not end normally, so its backups
// may still be wanted.
TEST_F(StartEnvironmentTest, NothingIsDeletedAfterAnInterruptedSessionOrFromADamagedIni) {
  Backup("QN7_20240301-001000&Old.qnb", 1, 0);
  test::WriteFile(Area() / kRunningFlagFile, "");
  PrepareBackupArea();
  EXPECT_TRUE(InArea("QN7_20240301-001000&Old.qnb"));

  // The flag has to go first, or it would protect the file by itself and hide the effect of the
  // ini. The damaged line lacks its closing "</>"; read as 0 it would delete everything.
  fs::remove(Area() / kRunningFlagFile);
  test::WriteFile(Area() / kBackupIniFile, "\"<NumberOfDaysToStore>0\"\r\n");
  PrepareBackupArea();
  EXPECT_TRUE(InArea("QN7_20240301-001000&Old.qnb"));
}

// The first call makes the area and finds nothing. Of the four entries added afterwards, the one
// with the upper-case extension and the folder named like a project are left out, which gives 2.
TEST_F(StartEnvironmentTest, BackupCountCountsLowerCaseProjectCopies) {
  EXPECT_EQ(PrepareBackupArea(), 0);
  Backup("QN7_BackUp.qn7", 10, 7);
  Backup("QN7_BackUp_2.qn7", 10, 7);
  Backup("Other.QN7", 10, 7);
  fs::create_directories(Area() / "folder.qn7");
  EXPECT_EQ(PrepareBackupArea(), 2);
}

// A pruning of 7 days keeps the run backup of 9 March and deletes the one of 1 March, nine day
// boundaries back; the count is of the project copies only.
TEST_F(StartEnvironmentTest, RunBackupsArePrunedByTheirDays) {
  fs::create_directories(Area());
  test::WriteFile(Area() / kBackupIniFile, "\"<NumberOfDaysToStore>7</>\"\r\n");
  // One day boundary back, well inside the limit of 7.
  Backup("QN7_20240309-120000&Kept.qnb", 9, 12);
  Backup("QN7_20240301-120000&Old.qnb", 1, 12);
  Backup("QN7_BackUp.qn7", 10, 7);
  EXPECT_EQ(PrepareBackupArea(), 1);
  EXPECT_FALSE(InArea("QN7_20240301-120000&Old.qnb"));
  EXPECT_TRUE(InArea("QN7_20240309-120000&Kept.qnb"));
}

// Quotes around a path are dropped from both results, while surrounding spaces are trimmed from
// GivenFile but stay in CommandFile. The two internal test lines do not count as a given file; the
// second still sets a fixed CommandFile.
TEST_F(StartEnvironmentTest, CommandLines) {
  // The file must exist for FileFound to be true, and the space in its name shows that an unquoted
  // line is not split into words.
  test::WriteFile(root_ / "start" / "My Project.QN7", "");
  const std::string given = (root_ / "start" / "My Project.QN7").string();
  struct Case {
    std::string line;
    std::string commandFile;
    bool fileGiven, fileFound;
    std::string givenFile;
  };
  const Case cases[] = {
      {"", "", false, false, ""},
      {"\"" + given + "\"", given, true, true, given},
      {" " + given + " ", " " + given + " ", true, true, given},
      {"internal test 1", "", false, false, ""},
      {"Internal Test 2", "Y:\\qn7\\S+S.QN7", false, false, ""},
  };
  for (const Case& c : cases) {
    const StartCommand r = ReadCommandLine(c.line, "English");
    EXPECT_EQ(r.CommandFile, c.commandFile) << c.line;
    EXPECT_EQ(r.FileGiven, c.fileGiven) << c.line;
    EXPECT_EQ(r.FileFound, c.fileFound) << c.line;
    EXPECT_EQ(r.GivenFile, c.givenFile) << c.line;
  }
  // Checked after the whole table: none of the lines may ask the user something or change the
  // current directory.
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(Cwd(), Root() / "start");
}

// GivenFile keeps the name even though the file is not found. The message lists every character
// with its code, so "N" becomes "N(78)" and the blank " (32)", which makes an odd character in a
// path visible. The text is UTF-8 in memory, where "å" takes two bytes; a single entry with 229
// shows that the name is converted before it is listed.
TEST_F(StartEnvironmentTest, AMissingProjectFileIsSpelledOutCharacterByCharacter) {
  const StartCommand r = ReadCommandLine("\"Ny å.qn7\"", "English");
  EXPECT_TRUE(r.FileGiven);
  EXPECT_FALSE(r.FileFound);
  EXPECT_EQ(r.GivenFile, "Ny å.qn7");
  ASSERT_EQ(boxes.Records().size(), 1u);
  // "å" is 229 in the 8-bit code page.
  EXPECT_EQ(boxes.Records()[0].prompt, "Cant find the file\rN(78)y(121) (32)å(229).(46)q(113)n(110)7(55)");
}

// The second argument picks the language of the question. After No the command line counts as
// empty and the settings stay; after Yes the user's file is deleted and ProgramEndRequest is
// thrown, so no StartCommand comes back.
TEST_F(StartEnvironmentTest, ResetAsksInTheLocalesLanguageAndEndsAfterYes) {
  test::WriteFile(root_ / "config" / "QN7.INI", "settings");
  test::WriteFile(root_ / "start" / "QN7.INI", "shipped");
  SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tellvara\\QN7 2010", "x", "y");
  // The answer has to be queued before the call, because the question is asked inside it.
  boxes.QueueAnswer(vbNo);
  const StartCommand no = ReadCommandLine("RESET", "Svenska");
  EXPECT_EQ(no.CommandFile, "");
  EXPECT_FALSE(no.FileGiven);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Vill du ta bort inställningarna för programmet och sätta dom till standard?");
  EXPECT_EQ(boxes.Records()[0].title, "ERROR");
  EXPECT_TRUE(fs::exists(root_ / "config" / "QN7.INI"));

  boxes.QueueAnswer(vbYes);
  EXPECT_THROW(ReadCommandLine("Reset", "English"), ProgramEndRequest);
  // The records add up over the test, so the second question is at index 1.
  EXPECT_EQ(boxes.Records()[1].prompt, "Do you want to delete the settings for the program and set to defalult?");
  // The user's settings file is gone; the program folder's shipped copy is not the user's.
  EXPECT_FALSE(fs::exists(root_ / "config" / "QN7.INI"));
  EXPECT_TRUE(fs::exists(root_ / "start" / "QN7.INI"));
}

TEST_F(StartEnvironmentTest, TheResetEndsLikeANormalEndForTheRunningFlag) {
  // A flag of an earlier, interrupted session keeps its resume offer.
  fs::create_directories(Area());
  // With a flag already on disk StartProgram meets the remains of another session, and the reset
  // must leave that flag alone.
  test::WriteFile(Area() / kRunningFlagFile, "");
  programBackup().StartProgram();
  EXPECT_THROW(ResetProgramAndEnd(), ProgramEndRequest);
  EXPECT_TRUE(InArea(kRunningFlagFile));

  // The flag of this session goes with the reset from the start panel.
  fs::remove(Area() / kRunningFlagFile);
  // A fresh backup object stands for a new program start; the state of the first half must not
  // carry over. With no flag in the area StartProgram now makes its own, which the assertion
  // before the reset confirms.
  resetProgramBackup();
  programBackup().StartProgram();
  ASSERT_TRUE(InArea(kRunningFlagFile));
  EXPECT_THROW(ResetProgramAndEnd(), ProgramEndRequest);
  EXPECT_FALSE(InArea(kRunningFlagFile));
}

}  // namespace
}  // namespace qn7
