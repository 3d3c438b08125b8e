#include "gui/app/app_main.h"

#include <QApplication>
#include <QMainWindow>

namespace qn7::gui {

int RunProgram(QApplication& app) {
  QApplication::setApplicationName("QN7");
  QApplication::setOrganizationName("Tellvara");
  // Until the start-up window and the main window exist, the program is one empty frame.
  QMainWindow frame;
  frame.setWindowTitle("QN7");
  frame.resize(1024, 700);
  frame.show();
  return app.exec();
}

}  // namespace qn7::gui
