#pragma once
// The program's application object: every event handler runs under a top-level catch, so an
// error that no handler dealt with is shown to the user and the program goes on. A request to end
// the program (ProgramEndRequest) leaves every event loop instead, without closing any window.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>

#include <exception>
#include <string>

namespace qn7::gui {

class SafeApplication : public QApplication {
  Q_OBJECT

 public:
  SafeApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // Qt is placing a widget: a resize or move is being delivered to one. Qt's own objects of that
  // step (the main window's layout, its geometry animations) live on under the handlers, so an
  // event loop run from there could delete them under Qt's feet.
  static bool InGeometryStep();
};

// Runs the pending events, as a long piece of work lets the windows breathe; inside a geometry
// step it does nothing (the events run when the step is over).
void PumpEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// The text shown for an error that reached the top: a RuntimeError gives its number and
// description ("Run-time error '13':" and "Type mismatch"), any other error its message.
std::string UnhandledErrorText(std::exception_ptr error);
// Shows that text through the message-box provider (critical icon, OK button). Never throws; an
// error while reporting goes to the standard error stream.
void ReportUnhandledError(std::exception_ptr error);

// Runs a window's activation handler when the event makes the window active; an error in it is
// reported as an unhandled one and the window's event goes on.
template <class Activate>
void RunOnWindowActivate(const QEvent* e, Activate&& activate) {
  if (e->type() != QEvent::WindowActivate) return;
  try {
    activate();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace qn7::gui
