#pragma once
// The restore window "Restore_OldRuns_Form": the dated backups of earlier runs, newest first, one
// of which becomes the current project and is calculated again; the days backups are kept
// ("BackUp.ini"); and the reading of a project file as one of two older builds wrote it. Its
// window "ReadFileWhithDate" reads a file as a chosen format version.
//
// A restored run is the project it was, with its name and file: Save writes over that file. It
// counts as changed. A run of a project that had no file of its own has none, and Save asks for
// a name.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kRestoreOperation[] = "Restore oldrun";
// Our own message for a number of days that is no whole number of 0 or more.
inline constexpr Integer kBadDaysText = 9791;
// Our own line that says how many dated backups are kept ("%1" the number).
inline constexpr Integer kKeptBackupsText = 9822;
// Backups the list holds at most (the newest).
inline constexpr int kMaxListedBackups = 9999;

// The list line of a backup name ("QN7_" + "yyyymmdd-hhnnss" + description + ".qnb"):
// "17/11 2020 - 15:30:12 - Fil : Villa - Åtgärd : Energiproduktion". Nothing for a name too short
// to hold its stamp and ending.
std::optional<std::string> RestoreListText(const std::string& name);

// The project's own path that a run's backup holds in its head (the writer's decimal sign and
// the path); empty for a project without a file, or a backup that cannot be read.
std::string BackedUpProjectPath(const std::string& backup);

struct RestoreWindowData {
  std::vector<std::string> Paths;  // the listed backups' paths, in list order
};

void Restore_OldRuns_Form_Load(FormAccess& form, RestoreWindowData& data);
// "Spara": the days of "NumberOfDays_TextBox" into BackUp.ini. False, after a message, when the
// text is no whole number of 0 or more; the file then stays as it was.
bool NumberOfDays_CommandButton_Click(FormAccess& form);
void AllBackupFiles_ListBox_Click(FormAccess& form);
// Restores the chosen backup; "No selection!" when none is chosen. True when the window closes.
bool Ok_CommandButton_Click(FormAccess& form, const RestoreWindowData& data);
// "Läs in fil från version 2016-2-1" (1) and "... 2016-12-2" (2): the Open command with the
// reader taking the file as that build wrote it; the switch holds for that one command.
void ReadAsOlderBuild(Integer build);

// ---- ReadFileWhithDate ----------------------------------------------------------------------

inline constexpr std::array<Long, 31> kKnownFormatVersions = {
    200001, 200101, 200201, 200301, 200401, 200501, 200601, 200701, 200801, 200901, 200902,
    200903, 200904, 200905, 200906, 200907, 200908, 200909, 200910, 201001, 201101, 201201,
    201202, 201203, 201204, 201205, 201301, 201401, 201501, 201601, 201701};

// The format version a project file begins with; nothing when it cannot be read.
std::optional<Single> FileFormatVersion(const std::string& path);

void ReadFileWhithDate_Form_Load(FormAccess& form);
// Selects the file's own version in "VersionPoss"; "Version are " and the number when the table
// lacks it and no line was selected.
void ReadFileWhithDate_ShowVersionOf(FormAccess& form, const std::string& path);
// Enter (13) in "FileName" with a file that is there reads its version; anything else nothing.
void FileName_KeyUp(FormAccess& form, int KeyCode);
// The open dialog; Cancel does nothing.
void SelectFile_Click(FormAccess& form);
void VersionPoss_Click(FormAccess& form);
// Opens the file with the chosen version. False (nothing done) without a chosen line or a file.
bool LoadFile_Click(FormAccess& form);

}  // namespace qn7
