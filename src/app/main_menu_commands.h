#pragma once
// The main window's commands that need no window toolkit, registered in one place so that the
// window finds them when it loads (an item without a command is shown disabled).
namespace qn7 {

// The file, undo, export and run commands, the short result summary, and the window's hooks
// for the undo item and the export items.
void RegisterMainMenuCommands();

}  // namespace qn7
