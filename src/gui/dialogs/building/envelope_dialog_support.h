#pragma once
// What the construction summary and its envelope dialogs share: telling a focus move between a
// window's own controls from one that comes with activating the window or a popup, telling a
// real activation from the one that ends one of the window's own message boxes, and the event
// handling built on these.
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>

#include "gui/platform/reported_handler.h"

namespace qn7::gui {

// Focus that moves between the window's controls, not the window's own activation or a popup.
inline bool EnvelopeFocusMove(const QEvent* event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The window's own message boxes do not count as leaving it: the activation that ends one is not
// acted on.
class OwnMessageActivation {
 public:
  // Before the window handles `e`, with the number of its own message boxes open.
  void Note(const QEvent* e, int ownMessages) {
    if (e->type() == QEvent::WindowDeactivate && ownMessages > 0) skip_ = true;
  }
  // After the window has handled `e`: true for an activation it acts on, `live` telling that it
  // is loaded and not unloaded.
  bool ActsOn(const QEvent* e, bool live) { return e->type() == QEvent::WindowActivate && live && Acts(); }
  // For a WindowActivate: true when the window acts on it.
  bool Acts() {
    if (!skip_) return true;
    skip_ = false;
    return false;
  }

 private:
  bool skip_ = false;
};

// A box's text is selected as focus moves into it, and `lostFocus(box)` runs as focus moves out;
// for focus that comes with activating the window or a popup, neither.
template <class LostFocus>
void EnvelopeBoxFocus(QObject* watched, const QEvent* event, LostFocus&& lostFocus) {
  const QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return;
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || !EnvelopeFocusMove(event)) return;
  if (type == QEvent::FocusIn) {
    QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
  } else {
    lostFocus(box);
  }
}

// A window's event(): `base()` handles `e` as the dialog does, then an activation the window acts
// on runs `activate()` while `live()` (loaded, not unloaded) holds, an error of it shown.
template <class Base, class Live, class Activate>
bool EnvelopeEvent(QEvent* e, OwnMessageActivation& activation, int ownMessages, Base&& base, Live&& live,
                   Activate&& activate) {
  // The dialog deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return base();
  activation.Note(e, ownMessages);
  const bool handled = base();
  if (activation.ActsOn(e, live())) RunReported(activate);
  return handled;
}

}  // namespace qn7::gui
