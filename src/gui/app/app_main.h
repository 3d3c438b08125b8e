#pragma once
#include <string>

class QApplication;

namespace qn7::gui {

// Starts the program's windows and runs the event loop until the program ends: the program
// folder entered, the program made, its services installed and the start run.
int RunProgram(QApplication& app);

// The program's platform services, window links and menu commands.
void InstallProgramServices();
// The menu commands alone, as InstallProgramServices registers them before the main window loads.
void RegisterProgramMenuCommands();
// The start form's load with the command line's text (the whole start), then the event loop
// while a window is open; a program end asked for before the loop arrives as ProgramEndRequest.
int RunStart(QApplication& app, const std::string& commandLine);

}  // namespace qn7::gui
