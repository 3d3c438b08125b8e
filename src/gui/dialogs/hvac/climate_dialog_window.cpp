#include "gui/dialogs/hvac/climate_dialog_window.h"

#include <QString>
#include <QWidget>

#include "gui/platform/window_registry.h"

namespace qn7::gui {

QWidget* OpenClimateDialog() { return WindowRegistry::Instance().Find(QString::fromLatin1(kClimateDialogName)); }

void EnableClimateDialog(bool enabled) {
  if (QWidget* dialog = OpenClimateDialog()) dialog->setEnabled(enabled);
}

}  // namespace qn7::gui
