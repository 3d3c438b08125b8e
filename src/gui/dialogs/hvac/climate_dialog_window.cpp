#include "gui/dialogs/hvac/climate_dialog_window.h"

#include <QString>
#include <QWidget>

#include "gui/platform/window_registry.h"

namespace qn7::gui {

// The window is kept hidden between its showings: only a shown one counts as open.
QWidget* OpenClimateDialog() {
  for (QWidget* dialog : WindowRegistry::Instance().Windows())
    if (dialog->isVisible() && dialog->objectName().compare(QLatin1String(kClimateDialogName), Qt::CaseInsensitive) == 0)
      return dialog;
  return nullptr;
}

void EnableClimateDialog(bool enabled) {
  if (QWidget* dialog = OpenClimateDialog()) dialog->setEnabled(enabled);
}

}  // namespace qn7::gui
