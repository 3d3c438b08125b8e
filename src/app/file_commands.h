#pragma once
// The project commands of the File menu: a new project (general, or from the type buildings of an
// office, a residence and a school), open, the recent projects, save, save as, and the exit with
// its save question and the settings file QN7.INI.
//
// The project-file names (AppState): Ps_AktuelProjectFile is the full path of the project's own
// file, or empty for a project without one; Ps_ProjectFileName is the name shown (and language
// text 222 for an unnamed project); Ps_SaveFile the path Save writes to. A project without a file
// of its own is saved through the save dialog on every path. Every command that reads a file
// changes names, recent list and stamps only after the read succeeded; a failed read leaves the
// project, its names and its saved-or-not state as they were and runs nothing. A project counts
// as saved only once the writer reports success.
#include <functional>

#include "runtime/types.h"
#include "platform/dialogs.h"

namespace qn7 {

// The version code in the first line of the settings file the exit writes.
inline constexpr Integer kExitIniFileVersion = 20171;

// What the commands need of the windows; an empty entry does nothing.
struct FileCommandLinks {
  // The result window stores the next run as a new result bar (Res.Witch_do = 1).
  std::function<void()> StoreNextRunAsNewBar;
};
FileCommandLinks& fileCommandLinks();

// The result window's caption names the project by Ps_ProjectFileName.
void ShowProjectNameInResultWindow();

// A new project of `type` (0 general, 1 office, 2 residence, 3 school) after the save question
// (language text 221); activated and calculated.
void MNU_File_new_(Integer type);
// A new project from type building `k` (1 office, 2 residence, 3 school): read from its file and
// calculated, named by its display text and counting as unsaved; the general path of the type
// when the type building has no display name.
void MNUFile_new_TypeBuilding(Integer k);
// A type building without a standard climate site of its own gets Göteborg's (site 63 of the
// test-year sites) with the climate loaded again, and the regulation check in the category given
// (1 a multi-dwelling building, 2 premises) and at least at its start version.
inline constexpr Integer kDefaultRegulationSite = 63;
inline constexpr char kDefaultRegulationSiteName[] = "Göteborg";
inline constexpr Integer kDwellingBuilding = 1;
inline constexpr Integer kPremisesBuilding = 2;
void SetTypeBuildingRegulationDefaults(Integer buildingIndex = kPremisesBuilding);
void MNUFile_new1_Click();
void MNUFile_new2_Click();
void MNUFile_new3_Click();
// Open: the save question, the open dialog, then the file read, registered, activated and
// calculated. Cancel ends the command without a word.
void MNUFile_load_Click();
// The open dialog of a project file: "*.qn7", language texts 215 and 220, Cancel an error, the
// file must exist.
FileDialogRequest ProjectOpenRequest();
// Opens recent project `index` (1..15); the start form calls it with 1.
void MNUFile_last_Click(Integer index);
// Saves to the current file; an unnamed project, a missing file or a type-building placeholder
// gets a beep and the save-as dialog. The result window's caption ends with " Uppdaterad kl:" and
// the time of the save.
void MNUFile_save_Click();
void MNUFile_save_as_Click();
// The exit: the save question when there are unsaved changes, the settings file, the material
// library and the end of the program (EndProgram). Cancel, or a save that fails, keeps the
// program running with the project as it was.
void MNUEXIT_Click();

// Writes QN7.INI in the user's settings folder with the exit's version code.
void WriteExitSettingsFile();

// Registers the commands of the File menu's project items, the exit, the recent entries (under
// "MNUFile_last(1)" .. "MNUFile_last(15)"), the undo item and the manual.
void RegisterFileMenuCommands();

}  // namespace qn7
