#pragma once
class QApplication;

namespace qn7::gui {

// Starts the program's windows and runs the event loop until the program ends.
int RunProgram(QApplication& app);

}  // namespace qn7::gui
