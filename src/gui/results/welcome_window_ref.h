#pragma once
// How the main window reaches the input/presentation mode window: it is the open window named
// "Welcome". Its public value GoOn is read as the property "GoOn"; its resize handler is the
// invokable Form_Resize.
class QWidget;

namespace qn7::gui {

inline constexpr char kWelcomeWindowName[] = "Welcome";

// The mode window; nullptr while it is not loaded.
QWidget* WelcomeWindow();
// The window's GoOn; 0 while it is not loaded.
int WelcomeGoOn();

}  // namespace qn7::gui
