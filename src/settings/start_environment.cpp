/*
 * Settles the folder the program runs in, its backup and temporary folders, and what the command
 * line asks for. PrepareStartEnvironment does the folder work and reports the host language, which
 * ReadCommandLine then needs to word its prompts. The backup and temporary folders go into the
 * shared settingsStartupState(), while the chosen start folder is the process's current directory,
 * so a later successful change replaces an earlier one. A reset, asked for on the command line or
 * confirmed in a dialog, removes settings and ends in EndProgram.
 */
#include "settings/start_environment.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/path_helpers.h"
#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/form_translation.h"
#include "settings/installed_versions.h"
#include "settings/language_texts.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// An empty mapped path or a failed file query counts as absent; nothing is thrown for the query.
bool FixedMarkerPresent(const char* windowsPath) {
  const fs::path p = WindowsFixedPath(windowsPath);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

bool FixedFolderPresent(const char* windowsPath) {
  const fs::path p = WindowsFixedPath(windowsPath);
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// Case matters here. The length test comes first because the unsigned subtraction would wrap for a
// name shorter than the tail.
bool EndsWithExactly(const std::string& name, const char* tail) {
  const std::string t = tail;
  return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
}

// A folder that cannot be listed gives 0, and an error midway ends the count with what was found
// so far. Each entry's type query has its own error code, so one unreadable entry is skipped
// without stopping the loop. The count stays at 32767, the largest signed 16-bit value, instead of
// overflowing.
Integer CountProjectCopies(const fs::path& area) {
  Integer count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(area, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    // The listing matched "*.qn7" without regard to case; only a lower-case extension counts.
    if (EndsWithExactly(it->path().filename().string(), ".qn7") && count < 32767) ++count;
  }
  return count;
}

bool LocaleIsSwedish(const std::string& localeLanguage) { return LCase(localeLanguage) == "svenska"; }

// "Cant find the file", then each character of the path with its code: a path that looks right
// but holds a stray character shows where.
std::string MissingFileText(const std::string& path) {
  std::string text = "Cant find the file\r";
  std::size_t pos = 0;
  while (pos < path.size()) {
    const std::size_t start = pos;
    const char32_t cp = Utf8Next(path, pos);
    const int code = UnicodeToCp1252(cp);
    // The bytes from start to pos are one whole UTF-8 character. "a b" becomes "a(97) (32)b(98)";
    // a character outside code page 1252 shows its Unicode number instead, as in "α(945)".
    text += path.substr(start, pos - start) + "(" + std::to_string(code >= 0 ? code : static_cast<int>(cp)) + ")";
  }
  return text;
}

void DeleteUserSettingsFile() {
  const fs::path ini = FindFileNoCase(UserSettingsFolder(), "qn7.ini");
  std::error_code ec;
  if (!ini.empty() && fs::is_regular_file(ini, ec)) fs::remove(ini, ec);
}

// The special words count only when they are the entire command line, in any case; other non-empty
// text is taken as a file path. An empty line, or "reset" answered with No, returns the result as
// StartCommand initialises it.
StartCommand ParseCommand(const std::string& commandLine, const std::string& localeLanguage) {
  StartCommand result;
  const std::string lower = LCase(commandLine);
  if (lower == "internal test 1") {
    EnterStartFolder(WindowsFixedPath("C:\\QN7_Engelsk").string());
  } else if (lower == "internal test 2") {
    EnterStartFolder(WindowsFixedPath("Y:\\qn7\\Engelska\\QN7_Engelsk").string());
    result.CommandFile = "Y:\\qn7\\S+S.QN7";
  } else if (lower == "reset") {
    const std::string prompt = LocaleIsSwedish(localeLanguage)
                                   ? "Vill du ta bort inställningarna för programmet och sätta dom till standard?"
                                   : "Do you want to delete the settings for the program and set to defalult?";
    if (MsgBox(prompt, vbYesNo, "ERROR") == vbYes) ResetProgramAndEnd();
  } else if (!commandLine.empty()) {
    result.CommandFile = commandLine;
    // Quotes around a path with spaces would otherwise become part of the file name. CommandFile
    // keeps outer blanks, GivenFile does not, and both stay filled when the file is missing;
    // FileFound tells the difference.
    ReplaceAll(result.CommandFile, "\"", "");
    result.FileGiven = true;
    result.GivenFile = Trim(result.CommandFile);
    result.FileFound = FileExists(result.GivenFile);
    if (!result.FileFound) MsgBox(MissingFileText(result.GivenFile), vbOKOnly);
  }
  return result;
}

}  // namespace

// For example, "C:\Qn7\Qn7_2017.exe" "%1" loses its quotes and placeholder, is upper-cased so that
// the program name matches in any case, and ends as C:\QN7. An empty command gives an empty
// folder, which EnterStartFolder refuses.
std::string ProgramFolderFromOpenCommand(const std::string& command) {
  std::string text = command;
  ReplaceAll(text, "\"", " ");
  ReplaceAll(text, "%1", " ");
  text = UCase(text);
  ReplaceAll(text, "\\QN7_2017.EXE", " ");
  return Trim(text);
}

// Changes the current directory of the whole process, so relative file names resolve there
// afterwards. The case-insensitive lookup is what lets an upper-cased registry path match on a
// case-sensitive file system. On false for an empty or missing folder, the current directory is
// unchanged.
bool EnterStartFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path target = ResolvePathNoCase(ToNativePath(folder));
  if (!fs::is_directory(target, ec)) return false;
  fs::current_path(target, ec);
  return !ec;
}

Integer PrepareBackupArea() {
  // Both paths are stored before anything below can throw, so the backup area is known even when
  // pruning fails.
  BackupAreaRecord& area = settingsStartupState().BackupArea;
  const fs::path folder = DefaultBackupFileArea();
  area.Folder = folder.string();
  area.File = (folder / kBackupCopy1).string();
  ProgramBackup_Class& backups = programBackup();
  try {
    const Long days = backups.DaysToStoreFromIni();
    // A running flag holds back pruning, so the copies an interrupted session may resume from are
    // kept.
    if (!backups.RunningFlagPresent()) backups.PruneBackups(days);
  } catch (const std::exception&) {
    // An area that cannot be made or a damaged BackUp.ini: nothing is deleted, the start goes on.
  }
  // Counted after pruning, so deleted copies are not included.
  return CountProjectCopies(folder);
}

void PrepareTempFolder() {
  std::string& temp = settingsStartupState().Ps_TempFolder;
  // Cleared first, so that each early return leaves it empty, which stands for the system's
  // temporary folder.
  temp.clear();
  const std::string system = GetTempFolder();
  if (system.empty()) return;
  const fs::path folder = fs::path(system) / "QN7";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return;
  temp = folder.string() + "/";
}

// The folder attempts run in rising priority, and one that fails leaves the folder reached before
// it. The stay-in-folder marker holds back only the registry step; the fixed-folder steps still
// apply.
StartEnvironment PrepareStartEnvironment() {
  StartEnvironment env;
  env.NoInternetCheck = FileExists(kNoInternetMarker);
  if (!FileExists(kStayInFolderMarker))
    EnterStartFolder(ProgramFolderFromOpenCommand(GetRegString(HKEY_CURRENT_USER, kOpenCommandKey, "")));
  if (FixedMarkerPresent(kProgramFilesX86Marker))
    EnterStartFolder(WindowsFixedPath("c:\\Program Files (x86)\\QN7").string());
  env.BackupCount = PrepareBackupArea();
  if (FixedMarkerPresent(kProgramFilesMarker) && FixedFolderPresent("C:\\program files\\qn7"))
    EnterStartFolder(WindowsFixedPath("C:\\program files\\qn7").string());
  env.LocaleLanguage = HostLanguageName();
  PrepareTempFolder();
  return env;
}

// Errors from parsing become a question instead of stopping the start: No ends the program, Yes
// goes on as with an empty command line.
StartCommand ReadCommandLine(const std::string& commandLine, const std::string& localeLanguage) {
  std::string error;
  try {
    return ParseCommand(commandLine, localeLanguage);
  } catch (const RuntimeError& e) {
    error = e.Description();
  } catch (const std::exception& e) {
    error = e.what();
  }
  const std::string prompt =
      LocaleIsSwedish(localeLanguage)
          ? "Fel i kommando strängen!(" + error + "),(Command$=" + commandLine + ")\rVill du fortsätta med en tom kommando sträng?"
          : "Error in commandstring!(" + error + "),(Command$=" + commandLine +
                ")\rDo you whant to continue with an empty commandstring?";
  if (MsgBox(prompt, vbYesNo, "ERROR") == vbNo) EndProgram("command line");
  return {};
}

// Asks nothing itself, so confirmation belongs before the call. EndProgram comes last, after the
// registrations, the settings file and this session's running flag are dealt with.
void ResetProgramAndEnd() {
  QN7_Enviroment environment;
  for (Integer index = 1; index <= 5; ++index) environment.ProgramVersionDelete(index, 3);
  DeleteUserSettingsFile();
  // A reset is a normal end: the next start must not offer to resume. A flag left by an earlier,
  // interrupted session stays with its offer.
  ProgramBackup_Class& backups = programBackup();
  if (backups.FlagMadeHere) {
    try {
      backups.QuitSafe();
    } catch (const std::exception&) {
      // The program ends all the same; the next start offers a resume it need not.
    }
  }
  EndProgram("reset");
}

bool ConfirmProgramReset() {
  // Says what the reset does: the registry settings of this version are not among what it removes.
  const std::string prompt = CaptionByLanguage(
      "Återställ tar bort din inställningsfil (QN7.INI) och äldre programversioners registreringar, och programmet "
      "avslutas. Programmets övriga registerinställningar, projekt, klimatfiler och säkerhetskopior finns kvar.\r\r"
      "Vill du återställa inställningarna och avsluta programmet?",
      "Reset removes your settings file (QN7.INI) and the registrations of older program versions, and ends the "
      "program. The program's other registry settings, projects, climate files and backups stay.\r\r"
      "Do you want to reset the settings and end the program?");
  // The second button, No, is the default, so pressing Enter by reflex resets nothing.
  return MsgBox(prompt, vbYesNo + vbQuestion + vbDefaultButton2, CaptionByLanguage("Återställ", "Reset")) == vbYes;
}

// Removes only the listed older registrations; Qn7_2017.exe, the name in kAppPathKey, is not among
// them.
void DeleteReg_Click() {
  static constexpr const char* kOldPrograms[] = {"Qn7.exe", "Qn7_.exe", "Qn7_2007.exe", "Qn7_2010.exe", "Qn7_2012.exe"};
  for (const char* program : kOldPrograms)
    DeleteRegKey(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + program);
}

}  // namespace qn7
