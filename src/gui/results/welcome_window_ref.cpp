#include "gui/results/welcome_window_ref.h"

#include <QVariant>
#include <QWidget>

#include "gui/platform/window_registry.h"

namespace qn7::gui {

QWidget* WelcomeWindow() { return WindowRegistry::Instance().Find(QString::fromLatin1(kWelcomeWindowName)); }

int WelcomeGoOn() {
  QWidget* welcome = WelcomeWindow();
  return welcome != nullptr ? welcome->property("GoOn").toInt() : 0;
}

}  // namespace qn7::gui
