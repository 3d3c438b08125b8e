/*
 * Looks up the open main window by name in the window registry.
 */
#include "gui/app/main_window_ref.h"

#include "gui/platform/window_registry.h"

namespace qn7::gui {

QWidget* MainWindow() { return WindowRegistry::Instance().Find(QString::fromLatin1(kMainWindowName)); }

}  // namespace qn7::gui
