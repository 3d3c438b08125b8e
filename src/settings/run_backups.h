#pragma once
// The backup area of the program: a folder "QN7" in the user's application-data folder holding
// the dated backup copies of the project made before calculation runs ("QN7_" + stamp
// "yyyymmdd-hhnnss" + description + ".qnb"), the backup settings `BackUp.ini` and the running
// flag `QN7_RUNNING.tmp`, present from the start of a session until its normal end.
//
// At start-up StartProgram detects an interrupted session (the flag is still there), prunes old
// backups (never after an interrupted session) and lists the backups a restore steps through;
// QuitSafe removes the flag at a normal end. The dated backups themselves are written by the run
// driver's backup writer; this class names, lists, restores and deletes them.
//
// `BackUp.ini`: CR LF lines, each a quoted tagged value such as "<NumberOfDaysToStore>1</>";
// readers find a tag anywhere in a line, so quoted and unquoted lines read alike.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/memory_file.h"
#include "runtime/types.h"

namespace qn7 {


inline constexpr const char* kBackupFolderName = "QN7";
inline constexpr const char* kRunningFlagFile = "QN7_RUNNING.tmp";
inline constexpr const char* kBackupIniFile = "BackUp.ini";
inline constexpr const char* kLatestBackupFile = "Latest_Backup.qn7";
inline constexpr const char* kBackupExtension = ".qnb";  // exactly, lower case
inline constexpr Long kDefaultBackupDays = 1;
inline constexpr Long kDefaultMinimumFreeStorage = 1000;  // units of 10^6 bytes
// Dated backups kept at most, the newest: a session of many edits writes one a run.
inline constexpr int kKeptDatedBackups = 10;

// The backup area: the application-data folder followed by "QN7".
std::filesystem::path DefaultBackupFileArea();

// True when the bare name is one of a dated backup: it ends in ".qnb" exactly.
bool IsBackupFileName(const std::string& name);

// What the class needs of the rest of the program. Links left empty are skipped (the flag of
// suppressed backups is then kept here).
struct RunBackupLinks {
  // The run driver's flag of suppressed backups (Ps_NoBackup).
  std::function<bool&()> NoBackupFlag;
  // Points the project writer at the project's own path (no measures-analysis copy).
  std::function<void()> WriterToOwnPath;
  // Reads a project file as the current project (QN7module.OpenProjectFile(path, 0)).
  std::function<void(const std::string& path)> OpenProjectFile;
  // One whole calculation of the current project, as after a load (D____M_A_I_N).
  std::function<void()> RunCalculation;
  // The main window's mouse pointer: 11 hourglass, 0 default.
  std::function<void(Integer pointer)> SetMainWindowPointer;
  // Sets the program-wide text naming the operation under way (CurrentOperation).
  std::function<void(const std::string& text)> SetCurrentOperation;
  // StdLang_Class.S_FirstLarge(key, form name): a language text of a window's language file.
  std::function<std::string(const std::string& key, const std::string& form)> S_FirstLarge;
  // The present moment (tests fix it); Now() when empty.
  std::function<Date()> Now;
  // Bytes free on the drive of a folder; GetDiskFreeBytes when empty.
  std::function<double(const std::string& folder)> DiskFreeBytes;
};
RunBackupLinks& runBackupLinks();

// Ps_NoBackup, true while backups of runs are suppressed (a backup being restored, the
// measures-analysis window): the link's flag when one is installed, else the settings state's.
bool& BackupsSuppressed();

// Where a run's backup copy came from: the folder it was written to, the project file open then
// and that project's edit stamp.
struct RunBackupOrigin {
  std::filesystem::path folder;
  std::string project;
  double changeTime = 0;
};

// A run's backup formed before its run and not yet on disk (calc/run_backup.h writes it): the
// project's bytes as they stood then, and where and under what names they go.
struct WaitingRunBackup {
  MemoryFileBytes bytes;
  std::filesystem::path folder;
  std::string datedName;
  RunBackupOrigin origin;
};

class ProgramBackup_Class {
 public:
  // ---- Members -----------------------------------------------------------------------------
  std::string BackupFileArea;                   // full path of the backup area (set by StartProgram)
  bool CrashDetect = false;                     // the running flag was there at StartProgram
  bool FlagMadeHere = false;                    // StartProgram made the running flag of this session
  // Another copy of the program runs beside this one: its running flag and backups are its own,
  // so this copy neither reads the flag as an interrupted session nor removes it.
  bool OtherCopyRunning = false;
  std::vector<std::string> BackUpList;          // bare names of the backups, listing order
  Integer BackUpList_NrOf = 0;
  Integer BackUpList_ActIndex = 0;              // the current backup (newest after StartProgram)
  Long NumberOfDays = kDefaultBackupDays;       // days to keep backups; 0 deletes them all
  bool DeleteWhenStart = true;                  // carried in BackUp.ini, not acted on
  bool DeleteWhenEnd = true;                    // carried in BackUp.ini, not acted on
  Long MinimumFreeStorage = kDefaultMinimumFreeStorage;  // carried in BackUp.ini, not compared
  std::string FileNameOfBackup;                 // Latest_Backup.qn7 in the area (SaveBackup)
  std::string LastAction_Aux_1;                 // comma-separated input actions (SetAux_One)
  std::vector<std::string> WrittenHere;         // bare names of the dated backups this session wrote
  // Formed and not yet written: it goes with the program, as the program's end writes it first.
  std::optional<WaitingRunBackup> WaitingBackup;

  // ---- Operations --------------------------------------------------------------------------
  // Removes the running flag (a normal end).
  void QuitSafe();
  // Once per start: area and running flag, BackUp.ini, pruning, the list of backups. True when
  // the previous session was interrupted and at least one backup exists.
  bool StartProgram();
  // The days to keep as the first line of BackUp.ini gives them (no tag or no number: the
  // default); a missing file is made with that one line. Makes the area when it is missing.
  Long DaysToStoreFromIni();
  // Deletes the dated backups whose last change lies more than `days` calendar days back; 0
  // deletes them all.
  void PruneBackups(Long days);
  // Keeps the newest kKeptDatedBackups dated backups (by their stamps) and deletes the older
  // ones. After an interrupted session, or beside another running copy, only those this session
  // wrote count: the others may be all that is left of the lost work, or are not its own.
  void KeepNewestBackups();
  // A dated backup of this session (bare name) has been written: notes it and keeps the newest.
  void BackupWritten(const std::string& name);
  // The running flag of a session that has not ended normally is in the area.
  bool RunningFlagPresent();
  // Clears a stale Latest_Backup.qn7 before a run and points the writer at the project's path.
  void SaveBackup();
  // Records an input action: the first in full, later ones by their short texts, each once.
  void SetAux_One(const std::string& idtext);
  // Rewrites BackUp.ini with these days to keep; the other three values stay as the file holds
  // them (as the members hold them where the file lacks one).
  void StoreDaysToKeep(Long days);
  // Reads the backup at path as the current project and, when that read succeeded, calculates it
  // twice with backups suppressed, naming the operation. False when the read failed: nothing ran.
  bool RestoreRun(const std::string& path, const std::string& operation);

  // The full path of the backup area.
  const std::string& Area();
  // Bare names of the backups of the area, in listing order (by name, so oldest first).
  std::vector<std::string> ListBackups();

 private:
  void EnsureArea();
  // Reads the four values of BackUp.ini (all lines, or only the first).
  void ReadIni(bool firstLineOnly);
  static Long FirstLineDays(const std::filesystem::path& ini);
  void WriteIniLines(int lines);
  bool& NoBackup();
  Date Moment() const;
};

// The program's one backup object, made on first use.
ProgramBackup_Class& programBackup();
void resetProgramBackup();

}  // namespace qn7
