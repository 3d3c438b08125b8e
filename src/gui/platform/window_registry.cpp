/*
 * Keeps a list of guarded pointers to the program's open form windows and hooks the application's
 * events to fill it. A shown widget passes the form test, joins the list once and, if top-level,
 * is fitted to the screen; key presses in a form's window go to the Escape handling. Destruction
 * leads back to the removal code, which announces the loss by signal. Lookups walk the same list
 * in joining order.
 */
#include "gui/platform/window_registry.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWidget>

#include "gui/platform/escape_cancel.h"
#include "gui/platform/screen_fit.h"

namespace qn7::gui {

WindowRegistry& WindowRegistry::Instance() {
  // Never deleted, so a window destroyed late in the program's exit can still unregister here.
  static WindowRegistry* registry = new WindowRegistry;  // lives as long as the program
  return *registry;
}

bool WindowRegistry::CountsAsForm(const QWidget* widget) {
  if (widget == nullptr) return false;
  // The property wins over every later test: such a widget needs neither a name nor to be
  // top-level.
  if (widget->property("Form").toBool()) return true;
  if (!widget->isWindow() || widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
    return false;
  return qobject_cast<const QMenu*>(widget) == nullptr && qobject_cast<const QMessageBox*>(widget) == nullptr &&
         qobject_cast<const QInputDialog*>(widget) == nullptr && qobject_cast<const QFileDialog*>(widget) == nullptr &&
         qobject_cast<const QColorDialog*>(widget) == nullptr && qobject_cast<const QFontDialog*>(widget) == nullptr &&
         qobject_cast<const QAbstractPrintDialog*>(widget) == nullptr &&
         qobject_cast<const QProgressDialog*>(widget) == nullptr;
}

void WindowRegistry::Register(QWidget* window) {
  if (window == nullptr || Contains(window)) return;
  windows_.append(QPointer<QWidget>(window));
  // When destroyed is emitted the QPointer is already null, so the raw pointer is captured to name
  // the window in the signal.
  connect(window, &QObject::destroyed, this, [this, window] { Unregister(window); });
}

void WindowRegistry::Unregister(QWidget* window) {
  bool removed = false;
  // Walks backwards because removeAt shifts only entries already visited: with A, a cleared entry
  // and C, unregistering C removes index 2, then index 1.
  for (qsizetype i = windows_.size() - 1; i >= 0; --i) {
    if (!windows_[i].isNull() && windows_[i].data() == window) {
      // A window unregisters from its destructor, before its children go: a box that loses the
      // focus while they go would otherwise call into the half-destroyed window.
      for (QLineEdit* box : window->findChildren<QLineEdit*>())
        QObject::disconnect(box, &QLineEdit::editingFinished, window, nullptr);
    }
    // Entries already cleared by their window's destruction go too.
    if (windows_[i].isNull() || windows_[i].data() == window) {
      windows_.removeAt(i);
      removed = true;
    }
  }
  // Emitted after the loop, so slots see a list without the window; a repeated call that removes
  // nothing stays silent.
  if (removed) emit windowRemoved(window);
}

QList<QWidget*> WindowRegistry::Windows() const {
  QList<QWidget*> list;
  for (const QPointer<QWidget>& w : windows_)
    if (!w.isNull()) list.append(w.data());
  return list;
}

QWidget* WindowRegistry::Find(const QString& name) const {
  for (const QPointer<QWidget>& w : windows_)
    if (!w.isNull() && w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w.data();
  return nullptr;
}

bool WindowRegistry::Contains(const QWidget* window) const {
  for (const QPointer<QWidget>& w : windows_)
    if (w.data() == window) return true;
  return false;
}

void WindowRegistry::InstallAutoRegistration() {
  // Without an application object the flag stays false, so a later call can still install the
  // filter.
  if (autoInstalled_ || qApp == nullptr) return;
  qApp->installEventFilter(this);
  autoInstalled_ = true;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (CountsAsForm(widget)) Register(widget);
    // Every window, however it is shown, opens within the screen.
    if (widget->isWindow() && CountsAsForm(widget)) FitToScreen(widget);
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // Returning true stops the key from reaching the control; otherwise it is delivered as usual.
    if (CountsAsForm(window)) return EscapeAsCancel(window, static_cast<const QKeyEvent&>(*event));
  }
  return false;
}

void ShowInFront(QWidget* window) {
  // The window must not be null. Fitting here also covers windows the event filter does not
  // handle.
  window->show();
  // Once shown, the window has its laid-out size to fit.
  FitToScreen(window);
  window->raise();
  window->activateWindow();
}

}  // namespace qn7::gui

#include "moc_window_registry.cpp"
