#pragma once
// Connects the result window's output commands to the program's project activation and main
// window commands.
namespace qn7 {

void InstallResultOutputLinks();

// The main window's command that writes the result window's table text to a file
// (MNUFileExportResultat).
void RegisterResultOutputMenuCommands();

}  // namespace qn7
