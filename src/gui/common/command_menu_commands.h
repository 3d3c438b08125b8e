#pragma once
// The main window's menu commands that choose, switch or run rather than open one window:
// registered under their item names at start-up.

namespace qn7::gui {

// Registers MNUBuilding (run when that menu opens: the start-up window is unloaded), MNU_emerge,
// MNUEdit_copy, MNUEdit_cut, MNUEdit_paste, MNUEdit_clear, MNUEdit_delete and
// MNUHelp_ShowResInSiff, and the window-free commands of RegisterRunMenuCommands.
void RegisterCommandMenuCommands();

}  // namespace qn7::gui
