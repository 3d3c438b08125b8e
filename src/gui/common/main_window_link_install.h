#pragma once
// Fills the main-window services that the shared project and diagram helpers use with the
// window layer's own: the main window's pointer, its Resize, MDIForm_Activate and
// End_Program_Execute methods (called by name when the loaded main window has them), the
// project menus, the processing of pending events and the closing of the start window. Called once the application runs.

namespace qn7::gui {

void InstallMainWindowServices();

}  // namespace qn7::gui
