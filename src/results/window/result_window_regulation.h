#pragma once
// The result window's regulation frame: the check of the last run against the chosen regulation
// version, brought up to date after every run and on a click of its option labels, with the help
// box over its values, and shown 2 s after the window opens.
#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7::res {

// Computes the check and fills the frame, its heading and the main window's menu item. The
// program-wide Bl_BBRIdle is false while it runs and true after it.
void BBR_Calc(FormAccess& res);
// BBR_Calc with Bl_BBRIdle cleared before and set after (the main window's activation).
void SETBBR(FormAccess& res);
// A click on one of the frame's option labels: an update, unless one runs or none has finished.
void BBR_OptionLabel_Click(FormAccess& res);
// The pointer over a computed value or a requirement of row Index, or over the frame elsewhere.
void BBR_Simulated_MouseMove(FormAccess& res, Integer Index);
void BBR_Demand_MouseMove(FormAccess& res, Integer Index);
void BBR_Frame_MouseMove(FormAccess& res);
void TimerToViewBBR_Timer(FormAccess& res);

}  // namespace qn7::res
