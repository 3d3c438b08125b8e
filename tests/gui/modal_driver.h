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

// What a driver does whatever its dialog's type: compiled once, not once for each of the some
// sixty types the tests drive.
class ModalDriverBase {
 public:
  ModalDriverBase(const ModalDriverBase&) = delete;
  ModalDriverBase& operator=(const ModalDriverBase&) = delete;

  bool Acted() const { return acted_; }
  bool TimedOut() const { return timedOut_; }

 protected:
  explicit ModalDriverBase(const QMetaObject& dialogType);
  ~ModalDriverBase() = default;
  // Runs the test's act on `dialog`, a visible modal dialog of the driver's type.
  virtual void Run(QObject* dialog) = 0;

 private:
  QWidget* Shown() const;
  void Offer();
  void Act();

  const QMetaObject& dialogType_;
  PostedAction action_;
  QTimer guard_;
  bool offered_ = false;
  bool acted_ = false;
  bool timedOut_ = false;
};

template <class Dialog>
class ModalDriver final : public ModalDriverBase {
  static_assert(QtPrivate::HasQ_OBJECT_Macro<Dialog>::Value, "a driven dialog's type declares Q_OBJECT");

 public:
  explicit ModalDriver(std::function<void(Dialog*)> act)
      : ModalDriverBase(Dialog::staticMetaObject), act_(std::move(act)) {}

 private:
  void Run(QObject* dialog) override { act_(static_cast<Dialog*>(dialog)); }

  std::function<void(Dialog*)> act_;
};

}  // namespace qn7::test
