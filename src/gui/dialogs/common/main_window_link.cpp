/*
 * Gives the message boxes one shared access point to the main window, looked up anew on each call,
 * so a window that is closed or replaced is not held on to. The helper functions are stored as
 * replaceable function objects, filled with the program's own in the constructor.
 */
#include "gui/dialogs/common/main_window_link.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"

namespace qn7::gui {

MainWindowLink::MainWindowLink() {
  // The gui:: prefix is needed because the members of the same names hide the free functions here.
  TranslateForm = [](QWidget* window) { gui::TranslateForm(window); };
  SetActiveForm = [](QWidget* window) { gui::SetActiveForm(window); };
  ActiveChildNameOf = [this]() -> QString {
    QWidget* w = Window();
    if (w == nullptr) return {};
    auto* area = w->findChild<QMdiArea*>();
    if (area == nullptr || area->activeSubWindow() == nullptr) return {};
    QMdiSubWindow* sub = area->activeSubWindow();
    // Prefers the name of the form inside the sub-window frame, and uses the frame's own name only
    // when it holds no form.
    return sub->widget() != nullptr ? sub->widget()->objectName() : sub->objectName();
  };
}

MainWindowLink& MainWindowLink::Instance() {
  static MainWindowLink link;
  return link;
}

// window_ is a QPointer and turns null when the set window is destroyed, so the lookup then falls
// back to the loaded main window.
QWidget* MainWindowLink::Window() const { return window_.isNull() ? MainWindow() : window_.data(); }

QWidget* MainWindowLink::ClientArea() const {
  QWidget* w = Window();
  if (auto* main = qobject_cast<QMainWindow*>(w); main != nullptr && main->centralWidget() != nullptr)
    return main->centralWidget();
  return w;
}

// Created at first use but not started; the waiting caller starts it. If the application has
// already deleted it, the QPointer is null and a new one is made.
QTimer& MainWindowLink::TimerShutdown() {
  if (timerShutdown_.isNull()) {
    // Owned by the application, so that it goes with it.
    timerShutdown_ = new QTimer(QCoreApplication::instance());
    timerShutdown_->setObjectName("TimerShutdown");
    timerShutdown_->setSingleShot(true);
    timerShutdown_->setInterval(20000);
    QObject::connect(timerShutdown_.data(), &QTimer::timeout, [this] {
      timerShutdown_->stop();
      Go = 1;
    });
  }
  return *timerShutdown_;
}

void MainWindowLink::MousePointerDefault() {
  if (QWidget* w = Window()) w->unsetCursor();
}

QString MainWindowLink::ActiveChildName() const { return ActiveChildNameOf ? ActiveChildNameOf() : QString(); }

}  // namespace qn7::gui
