#pragma once
// Drives a modal dialog from a test: once a dialog of the given type is the active modal widget,
// `act` runs on it. If none appears within the time limit every modal dialog is closed, so a
// test that shows a dialog never hangs; the test then sees TimedOut().
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qn7::test {

template <class Dialog>
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(Dialog*)> act, int timeoutMs = 5000) : act_(std::move(act)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      poll_.stop();
      acted_ = true;
      act_(dialog);
    });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      timedOut_ = true;
      poll_.stop();
      for (int i = 0; i < 10; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) break;
        if (auto* d = qobject_cast<QDialog*>(modal)) {
          d->reject();
        } else {
          modal->close();
        }
      }
    });
    poll_.start();
    watchdog_.start(timeoutMs);
  }

  bool Acted() const { return acted_; }
  bool TimedOut() const { return timedOut_; }

 private:
  std::function<void(Dialog*)> act_;
  QTimer poll_;
  QTimer watchdog_;
  bool acted_ = false;
  bool timedOut_ = false;
};

}  // namespace qn7::test
