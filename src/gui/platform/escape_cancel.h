#pragma once
// Escape in one of the program's dialogs does what its Cancel button does, or its close box where
// it has none. The toolkit's own Escape only hides a dialog, without the close or Cancel that
// unloads it and gives the main menus back. A window whose Escape is its own (a question that
// Escape does not answer, a window that asks first) says so with SetOwnEscape and keeps it.
class QKeyEvent;
class QWidget;

namespace qn7::gui {

void SetOwnEscape(QWidget* window);

// True when the key was Escape and the dialog was left by its Cancel or its close.
bool EscapeAsCancel(QWidget* window, const QKeyEvent& key);

}  // namespace qn7::gui
