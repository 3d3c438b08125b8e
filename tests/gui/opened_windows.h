#pragma once
// Deleting the windows a test opened. A control's own pop-up (a combo box's list, a menu) is a
// top-level window too, but its control owns it and keeps a plain pointer to it: deleting it from
// outside leaves the control to use freed memory when its window hides it later. Such pop-ups go
// with their control.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace qn7::test {

inline bool OwnedPopup(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return w->parentWidget() != nullptr && (type == Qt::Popup || type == Qt::ToolTip);
}

// Deletes every top-level window for which `wasOpen` is false, but no control's own pop-up.
template <class WasOpen>
void DeleteWindowsOpenedSince(WasOpen wasOpen) {
  std::vector<QPointer<QWidget>> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!wasOpen(w) && !OwnedPopup(w)) opened.emplace_back(w);
  for (const QPointer<QWidget>& w : opened) delete w.data();
}

}  // namespace qn7::test
