#pragma once
// Where the program works and what it was asked to do, settled at start before the settings
// exist: the marker files, the program folder from the file association of the program file,
// the backup area with the pruning of old run backups, the temporary folder, the language name
// of the user's locale and the command line, which may also reset the program's registrations.
//
// Marker files and the Windows program's fixed folders on drive C: are found through
// WindowsFixedPath (platform/system_values.h). A folder that cannot be entered keeps the current
// one, which is already the program folder.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The open command of the program file in the file association.
inline constexpr const char* kOpenCommandKey = "Software\\Classes\\Applications\\QN7_2017.exe\\shell\\open\\command";
inline constexpr const char* kNoInternetMarker = "NoCheckInternet";
inline constexpr const char* kStayInFolderMarker = "cordinot.dll";
inline constexpr const char* kProgramFilesX86Marker = "C:\\ChdirInQN7.not";
inline constexpr const char* kProgramFilesMarker = "C:\\cfdjdfdsfjgsdifgsd.ttt";
inline constexpr const char* kBackupCopy1 = "QN7_BackUp.qn7";
inline constexpr const char* kBackupCopy2 = "QN7_BackUp_2.qn7";

// What the environment steps leave for the rest of the start.
struct StartEnvironment {
  // The marker "NoCheckInternet" was in the start folder: the version check does nothing.
  bool NoInternetCheck = false;
  // Project files (".qn7") in the backup area; the restore item shows only when there is one.
  Integer BackupCount = 0;
  // The language name of the user's locale; compared in lower case with "svenska".
  std::string LocaleLanguage;
};

// The command line as the start understood it.
struct StartCommand {
  // Handed to the settings: empty, the developer project, or the project file given.
  std::string CommandFile;
  // A project file was given, and it exists; GivenFile is its trimmed path.
  bool FileGiven = false;
  bool FileFound = false;
  std::string GivenFile;
};

// The program folder in the open command of the file association: quotes and "%1" blanked, the
// program file's name cut off, trimmed, in upper case as the association gives it. Empty for an
// empty command.
std::string ProgramFolderFromOpenCommand(const std::string& command);

// Enters the folder (its letters matched without regard to case); false, the current folder
// kept, when it is empty or cannot be entered.
bool EnterStartFolder(const std::string& folder);

// The marker files, the program folder, the backup area and its pruning, the marker of the
// install folder, the locale's language name and the temporary folder (Ps_TempFolder), in the
// start's order. Nothing here stops the start: a step that fails leaves its place as it was.
StartEnvironment PrepareStartEnvironment();

// The backup area (BackupArea of the start-up state) made and pruned by the days of
// BackUp.ini; the number of project files in it. A session that did not end normally keeps
// every backup, and a damaged BackUp.ini deletes nothing.
Integer PrepareBackupArea();

// The temporary folder "QN7" in the system's one, made when missing, into Ps_TempFolder with a
// closing separator; left empty (the system's folder serves) when it cannot be made.
void PrepareTempFolder();

// The command line, compared in lower case: "internal test 1" and "internal test 2" (developer
// folders and project), "reset" (asks, then resets and ends the program), empty, or a project
// file, whose quotes are removed and which is reported when missing. An error asks whether to go
// on with an empty command (the question in the locale's language); No ends the program.
StartCommand ReadCommandLine(const std::string& commandLine, const std::string& localeLanguage);

// The reset without a question: the registrations of program versions 1 to 5 and the user's
// settings file "qn7.ini" removed (a copy shipped in the program folder stays), the running flag this session made removed, then the end of the
// program.
[[noreturn]] void ResetProgramAndEnd();
// Asks, in the language in use, whether to reset, saying what the reset removes, what it keeps
// and that the program ends; true on Yes (No is the default answer).
bool ConfirmProgramReset();

// Deletes the App Paths keys of the older program files; reports nothing.
void DeleteReg_Click();

}  // namespace qn7
