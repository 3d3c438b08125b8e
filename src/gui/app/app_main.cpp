#include "gui/app/app_main.h"

#include <QApplication>
#include <QDir>

#include "app/init_program.h"
#include "app/main_menu_commands.h"
#include "app/program.h"
#include "common/program_end.h"
#include "common/runtime/locale_signs.h"
#include "gui/app/grunden.h"
#include "gui/app/present_about_2017.h"
#include "gui/common/command_menu_commands.h"
#include "gui/common/main_window_link_install.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/qt_message_windows.h"
#include "gui/platform/install_qt_platform.h"
#include "gui/platform/qt_printer.h"
#include "gui/results/res.h"
#include "gui/results/welcome.h"
#include "gui/results/welcome_window_ref.h"
#include "platform/system_values.h"
#include "settings/program_settings.h"

namespace qn7::gui {

namespace {
// The program folder is the folder of the shipped data: data/ beside the program in the build
// tree, share/qn7 when installed. The settings start-up takes the current folder as that folder.
void EnterProgramFolder() {
  const QDir exe(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {exe.filePath("data"), exe.filePath("../share/qn7")}) {
    if (QDir(candidate).exists()) {
      QDir::setCurrent(candidate);
      return;
    }
  }
}
}  // namespace

int RunProgram(QApplication& app) {
  QApplication::setApplicationName("QN7");
  QApplication::setOrganizationName("Tellvara");
  EnterProgramFolder();
  StartMainProgram();
  int code = 0;
  try {
    InstallQtPlatform();
    InstallQtPrinting();
    InstallMessageWindows();
    InstallMainWindowServices();
    InstallResultWindowLinks();
    InstallWelcomeLinks();
    setLocaleSigns(RuntimeLocaleSigns(CurrentHostLocale()));
    StoreScreenSizeTwips();
    // The settings (first start, settings file, language), then the data files, the start
    // values and a default project on the default site.
    popt().Initialize("");
    InitProgram();
    RegisterWindowMenuCommands();
    RegisterMainMenuCommands();
    RegisterCommandMenuCommands();
    RegisterAboutMenuCommands();

    // Until the start-up window exists, the main window opens on the default project with the
    // exit pending, as the start-up window leaves it.
    auto* grunden = new Grunden;
    grunden->SetQuitingFace(true);
    grunden->show();
    // The welcome dialog opens over the main window at start; a kept choice closes it at once.
    LoadWelcomeWindow();
    if (WelcomeGoOn() == 1) grunden->Resize();
    code = app.exec();
    delete grunden;
  } catch (const ProgramEndRequest&) {
    // Ended before or between event loops: nothing more to close.
  }
  EndMainProgram();
  return code;
}

}  // namespace qn7::gui
