#pragma once
// What the construction summary and its envelope dialogs share: telling a focus move between a
// window's own controls from one that comes with activating the window or a popup, telling a
// real activation from the one that ends one of the window's own message boxes.
#include <QEvent>
#include <QFocusEvent>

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

}  // namespace qn7::gui
