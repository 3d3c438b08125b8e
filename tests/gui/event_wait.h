#pragma once
// Waits of the window tests that end on an event, never on the clock: a loaded machine makes
// them later, not failed. The one timer left is a safety limit far beyond any wait, so that a
// test whose event never comes fails instead of hanging.
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace qn7::test {

inline constexpr int kHangGuardMs = 60000;

// Runs the event loop until `sender` emits `signal`; false if the safety limit ended the wait.
template <class Sender, class Signal>
bool WaitForSignal(const Sender* sender, Signal signal) {
  QEventLoop loop;
  bool emitted = false;
  QObject::connect(sender, signal, &loop, [&] {
    emitted = true;
    loop.quit();
  });
  QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
  loop.exec();
  return emitted;
}

// Runs the event loop until the running `timer` times out, restarted to time out at once, then
// gives it back its interval: for the checks of what a window's timeout does, not of how long the
// window waits for it (a wait of seconds on an idle processor). False when the timer is not running.
inline bool WaitForTimeoutNow(QTimer* timer) {
  if (!timer->isActive()) return false;
  const int interval = timer->interval();
  timer->start(0);
  const bool emitted = WaitForSignal(timer, &QTimer::timeout);
  timer->setInterval(interval);
  return emitted;
}

// Runs the event loop until `object` is deleted (at once if it is gone already).
inline bool WaitUntilDestroyed(QObject* object) {
  QPointer<QObject> watched = object;
  if (watched.isNull()) return true;
  QEventLoop loop;
  QObject::connect(watched.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
  loop.exec();
  return watched.isNull();
}

}  // namespace qn7::test
