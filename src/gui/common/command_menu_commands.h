#pragma once
// The main window's menu commands that choose, switch or run rather than open one window, and
// the window of the result items' names: registered under their item names at start-up.

namespace qn7::gui {

// Registers MNUBuilding (run when that menu opens: the start-up window is unloaded), MNU_emerge,
// MNUEdit_copy, MNUEdit_cut, MNUEdit_paste, MNUEdit_clear, MNUEdit_delete,
// MNUHelp_ShowResInSiff and MNUbename, and the window-free commands of RegisterRunMenuCommands.
void RegisterCommandMenuCommands();

}  // namespace qn7::gui
