#include "gui/common/form_ref.h"

#include <QWidget>

#include <set>

#include "common/app_state.h"
#include "gui/platform/qt_form_access.h"
#include "platform/form_access.h"

namespace qn7::gui {

namespace {

// Form accesses whose window's destruction already clears the program-wide references.
std::set<const FormAccess*>& Watched() {
  static std::set<const FormAccess*> watched;
  return watched;
}

QtFormsCollection& Collection() {
  if (auto* installed = dynamic_cast<QtFormsCollection*>(&Forms())) return *installed;
  // Before the Qt platform is installed (tools, tests) the references get their own collection.
  static auto* own = new QtFormsCollection;
  return *own;
}

void ForgetReferencesTo(const FormAccess* form) {
  AppState& state = appState();
  for (FormAccess** ref : {&state.CurrentForm, &state.PreviousForm, &state.StartForm, &state.VentForm})
    if (*ref == form) *ref = nullptr;
}

}  // namespace

FormAccess* FormRef(QWidget* window) {
  if (window == nullptr) return nullptr;
  QtFormAccess* access = &Collection().AccessFor(window);
  if (Watched().insert(access).second) {
    QObject::connect(window, &QObject::destroyed, [access] {
      Watched().erase(access);
      ForgetReferencesTo(access);
    });
  }
  return access;
}

QWidget* WindowOf(const FormAccess* form) {
  const auto* access = dynamic_cast<const QtFormAccess*>(form);
  return access != nullptr ? access->window() : nullptr;
}

void UnloadForm(QWidget* window) {
  if (window == nullptr) return;
  window->close();
  // A deletion posted from inside the work's own event pumping may never be delivered, and the
  // toolkit ignores every later request once one is posted: the window is not asked at all.
  if (auto* deferred = dynamic_cast<DeferredUnload*>(window); deferred != nullptr && deferred->DeferUnload()) return;
  window->deleteLater();
}

}  // namespace qn7::gui
