#pragma once
// The update window "CheckUpdate": this program's release against the latest one the maker's
// site names, up to twenty releases offered for download (upgrade or downgrade), the download of
// the chosen installer, which is started only once the maker's signature on it is verified, and
// the update log.
//
// The window owns the controls: the label grid "Label"(0..13), "INfolab", "Command1"(0..19),
// "ListOfUpdate", "SelectedUnit" and the timer "Timer1" that closes it. The present moment comes
// from versionCheckServices().Now.
#include <filesystem>
#include <string>
#include <vector>

#include "settings/version_information.h"

namespace qn7 {

class FormAccess;

// Our own message for an installer without the maker's signature.
inline constexpr Integer kUnsignedInstallerText = 9790;

// What the update window keeps while it is open.
struct UpdateWindowData {
  OfferedRelease Latest;
  std::vector<UpdateLogRecord> Log;
};

// Where the update window keeps its copies: TMP followed by "QN7 2017".
std::filesystem::path UpdateCheckFolder();

// An installer name from the site names a file of the release folder: no folder, no "..", no
// character that would change the address.
bool IsPlainInstallerName(const std::string& name);

// The whole check as the window loads, the log last on every path. A fault while reading starts
// the check over once; a second one is shown and the window keeps what it has.
void CheckUpdate_Form_Load(FormAccess& form, UpdateWindowData& data);
// Downloads the installer of offer slot Index + 1 and starts it when its signature is the
// maker's; an unsigned one is removed and reported.
void CheckUpdate_Command1_Click(FormAccess& form, const UpdateWindowData& data, int Index);

// Fetches the log into the local copy and lists it; false when nothing arrived (the list and the
// label then keep what they showed). Raises when the copy cannot be prepared or read.
bool LoadUpdateLog(FormAccess& form, std::vector<UpdateLogRecord>& log, const std::filesystem::path& copy);
// The clicked record's details in "SelectedUnit"; no line chosen shows nothing new.
void ListOfUpdate_Click(FormAccess& form, const std::vector<UpdateLogRecord>& log);

}  // namespace qn7
