#pragma once
// How the shared window helpers reach the result window: it is the open window named "Res" (it
// registers itself with the window registry when it loads).
class QWidget;

namespace qn7::gui {

inline constexpr char kResultWindowName[] = "Res";

// The result window; nullptr while it is not loaded.
QWidget* ResultWindow();

}  // namespace qn7::gui

namespace qn7::gui {

// The result window, made and loaded on first use (gui/results/res.h).
QWidget* LoadedOrNewResultWindow();

}  // namespace qn7::gui
