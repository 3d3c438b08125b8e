#pragma once
// The older climate-control window V_VAL_I, which the window-airing and window-opening dialogs
// disable while they are open and the window-airing dialog is placed by.
class QWidget;

namespace qn7::gui {

inline constexpr char kClimateDialogName[] = "V_VAL_I";

// The window while it is shown; nullptr otherwise.
QWidget* OpenClimateDialog();
// Disables or enables it again; nothing while it is not open.
void EnableClimateDialog(bool enabled);

}  // namespace qn7::gui
