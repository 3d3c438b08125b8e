#pragma once
// What the message and information boxes use of the main window: its widget (parent of the
// boxes shown inside it, reference of their placement), its waiting flag Go with the 20-second
// timer TimerShutdown, its mouse pointer and its active child window, and the program's form
// translation and active-form bookkeeping. Without a main window the boxes work on their own
// (top-level, placed on the screen).
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "runtime/types.h"

namespace qn7::gui {

class MainWindowLink {
 public:
  static MainWindowLink& Instance();

  // The window set here, else the loaded main window "Grunden"; nullptr when there is none.
  QWidget* Window() const;
  void SetWindow(QWidget* window) { window_ = window; }
  // The main window's client area: the central widget of a main window, else the window itself.
  QWidget* ClientArea() const;

  // A waiting caller sets Go to 0 and yields until it is 1.
  Integer Go = 1;
  // One-shot, 20000 ms: its tick stops it and sets Go to 1, so that no wait can hang.
  QTimer& TimerShutdown();

  // The main window's pointer back to the default (MousePointer 0).
  void MousePointerDefault();
  // The name of the main window's active child window; empty when there is none.
  QString ActiveChildName() const;

  // The program's shared window helpers (TranslateForm, SetActiveForm), replaceable in tests.
  std::function<void(QWidget*)> TranslateForm;
  std::function<void(QWidget*)> SetActiveForm;
  std::function<QString()> ActiveChildNameOf;

 private:
  MainWindowLink();
  QPointer<QWidget> window_;
  QPointer<QTimer> timerShutdown_;
};

}  // namespace qn7::gui
