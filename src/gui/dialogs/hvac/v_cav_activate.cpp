/*
 * Runs Form_Activate through RunOnWindowActivate before QDialog sees the event, giving ActivateCav
 * the form, State and handlers_ to work on.
 */
#include <QEvent>
#include <QTimer>

#include <exception>

#include "dialogs/hvac/v_cav_activate.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"

namespace qn7::gui {

bool V_CAV::event(QEvent* event) {
  RunOnWindowActivate(event, [this] { Form_Activate(); });
  return QDialog::event(event);
}

void V_CAV::Form_Activate() {
  QtFormAccess form(this);
  ActivateCav(form, State, handlers_);
}

}  // namespace qn7::gui
