#pragma once
// Drives a modal dialog from a test: `act` runs once on the first dialog of the given type that
// is the active modal widget, when its event loop has started and is about to wait for more, and
// after the events already queued (those its showing posted among them). The dialog's own events
// decide the moment, never the clock, so a loaded machine makes the act later, not different.
// A test still held by a modal dialog after the safety limit (none came, or the act left it
// open) has every modal dialog closed, so that it fails with TimedOut() instead of hanging.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "gui/event_wait.h"

namespace qn7::test {

// Runs `run` when it receives the event posted to it.
class PostedAction : public QObject {
 public:
  std::function<void()> run;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    run();
    return true;
  }
};

template <class Dialog>
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(Dialog*)> act) : act_(std::move(act)) {
    action_.run = [this] { Act(); };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &action_,
                     [this] { Offer(); });
    guard_.setSingleShot(true);
    QObject::connect(&guard_, &QTimer::timeout, [this] {
      timedOut_ = true;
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
    guard_.start(kHangGuardMs);
  }

  bool Acted() const { return acted_; }
  bool TimedOut() const { return timedOut_; }

 private:
  static Dialog* Shown() {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  }
  // A posted event of low priority is delivered after everything queued before it.
  void Offer() {
    if (acted_ || offered_ || timedOut_ || Shown() == nullptr) return;
    offered_ = true;
    QCoreApplication::postEvent(&action_, new QEvent(QEvent::User), Qt::LowEventPriority);
  }
  void Act() {
    offered_ = false;
    Dialog* dialog = Shown();
    if (acted_ || timedOut_ || dialog == nullptr) return;
    acted_ = true;
    act_(dialog);
  }

  std::function<void(Dialog*)> act_;
  PostedAction action_;
  QTimer guard_;
  bool offered_ = false;
  bool acted_ = false;
  bool timedOut_ = false;
};

}  // namespace qn7::test
