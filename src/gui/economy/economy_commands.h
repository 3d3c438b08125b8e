#pragma once
// The main window's commands of the economy windows.
namespace qn7::gui {

void RegisterEconomyMenuCommands();

}  // namespace qn7::gui
