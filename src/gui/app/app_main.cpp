#include "gui/app/app_main.h"

#include <QApplication>
#include <QMainWindow>

#include "common/runtime/locale_signs.h"
#include "gui/common/main_window_link_install.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/qt_message_windows.h"
#include "gui/platform/install_qt_platform.h"
#include "gui/platform/qt_printer.h"
#include "platform/system_values.h"

namespace qn7::gui {

int RunProgram(QApplication& app) {
  QApplication::setApplicationName("QN7");
  QApplication::setOrganizationName("Tellvara");
  InstallQtPlatform();
  InstallQtPrinting();
  InstallMessageWindows();
  InstallMainWindowServices();
  setLocaleSigns(RuntimeLocaleSigns(CurrentHostLocale()));
  StoreScreenSizeTwips();

  // Until the start-up window and the main window exist, the program is one empty frame.
  QMainWindow frame;
  frame.setWindowTitle("QN7");
  frame.resize(1024, 700);
  frame.show();
  return app.exec();
}

}  // namespace qn7::gui
