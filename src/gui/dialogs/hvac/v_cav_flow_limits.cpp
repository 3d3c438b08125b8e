/*
 * Follows the full-flow and low-flow boxes of the dialog. A filter on each box reports the focus
 * to CavFlowLimitGotFocus under the box's name, and a text change goes to CavFlowLimitChange with
 * the same State and name. When that returns true, FanPic_Click runs if it is set.
 */
#include <QEvent>
#include <QLineEdit>

#include <functional>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_flow_limits.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"

namespace qn7::gui {

namespace {

// Tells the dialog which box took the focus.
class CavFlowLimitFocus : public QObject {
 public:
  CavFlowLimitFocus(QObject* parent, std::function<void()> gotFocus) : QObject(parent), gotFocus_(std::move(gotFocus)) {
    MarkCavHook(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) gotFocus_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> gotFocus_;
};

}  // namespace

void V_CAV::WireFlowLimits() {
  for (QLineEdit* box : {MaxFlowExc, MinFlowExc}) {
    if (box == nullptr) continue;
    const std::string name = box->objectName().toStdString();
    // The box is the filter's parent, so Qt deletes the filter with it. `name` is captured by
    // value because it ends with this pass of the loop.
    box->installEventFilter(new CavFlowLimitFocus(box, [this, name] { CavFlowLimitGotFocus(State, name); }));
    connect(box, &QLineEdit::textChanged, this, [this, name] {
      try {
        QtFormAccess form(this);
        if (CavFlowLimitChange(form, State, name) && handlers_.FanPic_Click) handlers_.FanPic_Click();
      } catch (...) {
        ReportUnhandledError(std::current_exception());
      }
    });
  }
}

}  // namespace qn7::gui
