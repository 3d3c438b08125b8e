#pragma once
// The main window's project menus: shown or hidden as a whole, and locked together with the
// result window while a large editing dialog is open. Lock and unlock are not counted: one
// unlock undoes any number of locks. Menus the main window does not have are left alone, and
// nothing happens to a window that is not loaded.

namespace qn7::gui {

// True shows MNULoc, MNUBuilding, MNUVkv, MNUPrint, MNU11, MNUFile_save, MNUFile_save_as,
// MNUData, MNUFile, MNUFile_id, MNUEDit_m15, MNUHelp_aboat and MNUFileExport; false hides them
// and MNUEdit too (which true does not show again). Then MNUHelp_ShowEnergy is shown exactly
// when DiagramType is 0.
void EnableMainMenus(bool show = true);

// Disables the result window, gives the main window the hourglass pointer, greys MNUFile,
// MNUFile_id, MNULoc, MNUBuilding and MNUData, and unloads the start-up window.
void LockMainWindow();

// Enables the result window and those menus again, makes the main window visible and shows
// MNUHelp_ShowEnergy exactly when DiagramType is 0. The mouse pointer stays as it is.
void UnlockMainWindow();

}  // namespace qn7::gui
