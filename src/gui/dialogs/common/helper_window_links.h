#pragma once
// Installs the openers of the choice, file-utility and input-helper windows: the main window's
// items, the start-up's settings-file question and the dialogs' helper buttons.
namespace qn7::gui {

void InstallHelperWindowLinks();
// The main window's items of these windows.
void RegisterHelperWindowMenuCommands();

}  // namespace qn7::gui
