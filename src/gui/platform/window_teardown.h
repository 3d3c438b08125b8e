#pragma once
// While the toolkit takes a window apart, its controls still speak: the box that had the focus
// says its editing finished, shown controls are hidden. By then the window's own part is gone,
// so a slot or an event hook of the window would run on what is left of it. A window whose
// controls are wired to it calls this first in its destructor.
#include <QObject>

namespace qn7::gui {

// No signal of the window's controls reaches the window any more.
inline void DisconnectControls(QObject* window) {
  for (QObject* control : window->findChildren<QObject*>()) QObject::disconnect(control, nullptr, window, nullptr);
}

}  // namespace qn7::gui
