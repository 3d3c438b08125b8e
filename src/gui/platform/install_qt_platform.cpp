/*
 * Creates the Qt services once, as function statics, and hands their addresses to the program-wide
 * setters before windows start registering themselves.
 */
#include "gui/platform/install_qt_platform.h"

#include "gui/platform/qt_clipboard.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/window_registry.h"
#include "platform/shell.h"

namespace qn7::gui {

void InstallQtPlatform() {
  // The providers live until the program ends.
  static QtMessageBoxProvider messageBoxes;
  static QtCommonDialogs dialogs;
  static QtClipboard clipboard;
  static SystemShell shell;
  // Never deleted, so unlike the four objects above it has no destructor run at exit.
  static QtFormsCollection* forms = new QtFormsCollection;

  setMessageBoxProvider(&messageBoxes);
  setCommonDialogs(&dialogs);
  setClipboard(&clipboard);
  setShellService(&shell);
  setForms(forms);
  WindowRegistry::Instance().InstallAutoRegistration();
}

}  // namespace qn7::gui
