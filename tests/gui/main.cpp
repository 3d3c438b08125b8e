// Gui tests run headless: one application object for the whole test program, the same kind the
// program runs with (errors escaping an event handler are reported, not fatal).
#include <QApplication>
#include <gtest/gtest.h>

#include "app/model_settings_parts.h"
#include "gui/platform/safe_application.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qn7::gui::SafeApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  qn7::test::InstallIsolatedUserFolders();
  qn7::InstallModelSettingsParts();
  return RUN_ALL_TESTS();
}
