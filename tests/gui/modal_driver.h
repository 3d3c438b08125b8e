#pragma once
// Drives a modal dialog from a test: once a dialog of the given type is the active modal widget,
// `act` runs on it. A busy machine can leave a dialog still busy with its own start (a file dialog
// reads its folder in the background) when `act` runs, so the same dialog still open half a
// second later is acted on again; no other dialog is. If none appears within the time limit
// every modal dialog is closed, so a test that shows a dialog never hangs; the test then sees
// TimedOut().
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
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
      if (acted_ && (dialog != target_ || sinceAct_.elapsed() < kRetryMs)) return;
      acted_ = true;
      target_ = dialog;
      sinceAct_.start();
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
  static constexpr int kRetryMs = 500;
  std::function<void(Dialog*)> act_;
  QElapsedTimer sinceAct_;
  QPointer<Dialog> target_;  // the one dialog this driver acts on
  QTimer poll_;
  QTimer watchdog_;
  bool acted_ = false;
  bool timedOut_ = false;
};

}  // namespace qn7::test
