#pragma once
// How the main window reaches the input/presentation mode window: it is the open window named
// "Welcome". Its public value GoOn is read as the property "GoOn"; its resize handler is the
// invokable Form_Resize.
class QWidget;

namespace qn7::gui {

inline constexpr char kWelcomeWindowName[] = "Welcome";

// The mode window; nullptr while it is not loaded.
QWidget* WelcomeWindow();
// The dialog's GoOn: 1 once a presentation mode is chosen; it outlives the dialog.
int WelcomeGoOn();

}  // namespace qn7::gui
