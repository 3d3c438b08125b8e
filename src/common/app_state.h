#pragma once
// Program-wide window, project and diagram state.
#include <string>

#include "common/runtime/types.h"

namespace qn7 {

class FormAccess;

struct AppState {
  // Members are added by the subsystems that specify them.

  // 1 while the automatic calculation of the project files of an input folder runs: messages
  // about data files stay silent then.
  Integer AutoCalcActive = 0;
  // The answer of the question boxes: -1 yes, 0 no or cancel, 12 no more checks in the current
  // series. The boxes never reset it; callers may preset it.
  Integer Ps_OkAnswer = 0;

  // Window references are the window's form access; the window layer clears a reference when its
  // window is unloaded, so a reference is either an open window or nullptr.
  // The window the user works in now: the target of the Edit menu's commands.
  FormAccess* CurrentForm = nullptr;
  // The window that was current before the last SetActiveForm.
  FormAccess* PreviousForm = nullptr;
  // The start-up window while it is loaded; locking the main window unloads it.
  FormAccess* StartForm = nullptr;
  // Some input value changed since the project was last marked as changed (SetIfChanged sets it;
  // marking the project changed and reading or writing the project clear it).
  bool Pl_InputChanged = false;
  // The diagram of the main window's diagram-type menu: 1 power, 0 climate temperature,
  // 2 climate power, 3 MNUDiagramtyp_Sens, -1 building temperature by user day, -2 indoor
  // temperature, -3 indoor temperature with natural ventilation, 4 the result window's short
  // climate-temperature diagram.
  Integer DiagramType = 0;
  // The screen's size in twips, set once by the start-up window.
  Single ScreenWidthTwips = 0;
  Single ScreenHeightTwips = 0;
};

AppState& appState();
void resetAppState();

}  // namespace qn7
