#pragma once
// Program-wide values of the settings start-up and the waiting convention of the start-up
// windows; the program's SettingsState holds them.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The backup area as the start leaves it: Folder is the application-data folder followed by
// "QN7"; File is its first rotating project copy "QN7_BackUp.qn7".
struct BackupAreaRecord {
  std::string Folder;
  std::string File;
};

struct SettingsStartupState {
  // Set to 0 by a caller that waits for a window, to 1 by the window when the user has answered.
  Integer DialogAnswered = 0;
  // The program's temporary folder, ending in a separator; set by the start-up window. Empty:
  // the system's temporary folder.
  std::string Ps_TempFolder;
  BackupAreaRecord BackupArea;
};

SettingsStartupState& settingsStartupState();
void resetSettingsStartupState();

// The registry key and value names the settings keep under the program key.
inline constexpr const char* kAppPathKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qn7_2017.exe";
inline constexpr const char* kProgramFileName = "QN7_2017.EXE";
inline constexpr const char* kInternationalKey = "Control Panel\\International";

// The settings file's version code: its first two bytes as a little-endian 16-bit number;
// 0 when the file is shorter or cannot be read.
Integer SettingsFileVersionCode(const std::string& path);

// The folder of the user's settings file QN7.INI: the user's configuration folder, beside the
// registry store. The program folder holds none of the user's settings, so that an installed
// program never writes into its own folder; a settings file shipped there is only the first copy
// of a user who has none yet.
std::string UserSettingsFolder();

// Today as the settings keep dates: "yyyy/mm/dd".
std::string SettingsDateText();

class ProgramSettings;

// Start-up text n of the settings' language object; empty while it has none.
std::string LStringsText(const ProgramSettings& settings, int n);

}  // namespace qn7
