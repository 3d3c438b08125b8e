#pragma once
// How the shared window helpers reach the main window: it is the open window named "Grunden"
// (it registers itself with the window registry when it loads), and its menus and menu entries
// carry their names (MNUFile, MNUFile_id, MNULoc, ...) as object names.
class QWidget;

namespace qn7::gui {

inline constexpr char kMainWindowName[] = "Grunden";

// The main window; nullptr while it is not loaded.
QWidget* MainWindow();

}  // namespace qn7::gui
