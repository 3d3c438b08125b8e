// The program qn7.
#include <QApplication>

#include "gui/app/app_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return qn7::gui::RunProgram(app);
}
