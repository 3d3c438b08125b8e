#include "gui/common/main_window_link_install.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include "common/app_state.h"
#include "common/program_end.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/form_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/platform/safe_application.h"
#include "settings/main_window_services.h"
#include "storage/storage_links.h"

namespace qn7::gui {

namespace {

// True when the loaded main window has the method and ran it.
bool CallMainWindow(const char* method) {
  QWidget* window = MainWindow();
  return window != nullptr && QMetaObject::invokeMethod(window, method);
}

}  // namespace

void InstallMainWindowServices() {
  MainWindowServices& services = mainWindowServices();
  services.SetMousePointer = [](Integer pointer) {
    QWidget* window = MainWindow();
    if (window == nullptr) return;
    if (pointer == kPointerHourglass) {
      window->setCursor(Qt::WaitCursor);
    } else {
      window->unsetCursor();
    }
  };
  services.Resize = [] { CallMainWindow("Resize"); };
  services.MDIForm_Activate = [] { CallMainWindow("MDIForm_Activate"); };
  services.End_Program_Execute = [] {
    if (!CallMainWindow("End_Program_Execute")) EndProgram("End_Program_Execute");
  };
  services.EnableMainMenus = [](bool show) { EnableMainMenus(show); };
  services.DoEvents = [] { PumpEvents(); };
  services.WaitForEvents = [] { QApplication::processEvents(QEventLoop::WaitForMoreEvents); };
  // The batch-list commands close a start window that is still open.
  storageLinks().CloseStartForm = [] { UnloadForm(WindowOf(appState().StartForm)); };
}

}  // namespace qn7::gui
