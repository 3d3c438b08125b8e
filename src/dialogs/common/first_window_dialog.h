#pragma once
// The logic of the first-start window FirstWindow: the drive field that follows the root-folder
// field, the folder the drive field points the folder list at, the start-up language that its
// flags switch, and what its OK takes into the settings and the registry. The waiting itself is
// the start-up's (settings/first_window.h).
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ProgramSettings;

// Outcomes of the window as the start-up reads them in FirstWindowAnswer::StatusString.
inline constexpr char kFirstWindowWaiting[] = "Start";
inline constexpr char kFirstWindowSelected[] = "Selected";
inline constexpr char kFirstWindowEnd[] = "End";

// The registered default place of the program that the window's default box writes.
inline constexpr char kFirstWindowAppPathKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qn7.exe";
inline constexpr char kFirstWindowProgramFile[] = "QN7.EXE";

// The drive field for a root-folder text: the drive letter of "D:\work", the share of
// "\\srv\share\dir"; nothing when the field keeps its text ("\\srv", a folder without a drive).
std::optional<std::string> FirstWindowDriveOf(const std::string& rootDir);

// The drive field typed: a network path ("\\" or "//") opens the network panel; otherwise the
// folder the folder list is pointed at, when it can be listed ("C" gives "C:\"; a folder of this
// system's own, such as "/", serves as it stands).
struct FirstWindowDriveTyped {
  bool network = false;
  std::optional<std::string> folder;
};
FirstWindowDriveTyped FirstWindowDriveTypedAt(const std::string& driveText);

// The network panel's "apply": the folder to list, or nothing when it cannot be listed (the panel
// then shows start-up text 40 and stays open).
std::optional<std::string> FirstWindowNetworkFolder(const std::string& driveText);

// The start-up text of a network path that cannot be listed.
inline constexpr Integer kFirstWindowFailedPathText = 40;

// The flag of index 0 (British) or 1 (Swedish) was clicked: switches the start-up texts when the
// other language is in use. True when the language changed (the window then loads again).
bool FirstWindowFlagClick(ProgramSettings& settings, int index);
// The Swedish frame is the visible one.
bool FirstWindowSwedishInUse(const ProgramSettings& settings);

// The window's OK: with the default box ticked the folder becomes the settings' program folder
// and the registered place of the program file. Gives the status "Selected".
// The language the window shows becomes the program's, whichever of its OK buttons is taken.
void FirstWindowAcceptShownLanguage(ProgramSettings& settings);
std::string FirstWindowOk(ProgramSettings& settings, const std::string& rootDir, bool makeDefault);

}  // namespace qn7
