/*
 * Looks the dialog up afresh at each call and reads GoOn from its logic, without the dialog's
 * class.
 */
#include "gui/results/welcome_window_ref.h"

#include <QVariant>
#include <QWidget>

#include "gui/platform/window_registry.h"
#include "results/welcome/welcome_dialog.h"

namespace qn7::gui {

QWidget* WelcomeWindow() { return WindowRegistry::Instance().Find(QString::fromLatin1(kWelcomeWindowName)); }

int WelcomeGoOn() { return welcome::Welcome().GoOn; }

}  // namespace qn7::gui
