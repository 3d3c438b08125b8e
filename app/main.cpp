// The program qn7.
#include "app/model_settings_parts.h"
#include "gui/app/app_main.h"
#include "gui/platform/safe_application.h"

int main(int argc, char** argv) {
  // Errors escaping an event handler are shown, never the end of the program.
  qn7::gui::SafeApplication app(argc, argv);
  qn7::InstallModelSettingsParts();
  return qn7::gui::RunProgram(app);
}
