#include <QWidget>

#include "gui/dialogs/building/horizon_window_links.h"

namespace qn7 {

QWidget* MakeAngleHelpPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName("AngleHelp");
  panel->hide();
  return panel;
}

}  // namespace qn7
