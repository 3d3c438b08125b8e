#pragma once
// The result window's layout pass (Res.Form_Resize): places the view buttons, the figures, the
// chart holder, the duration diagrams and their choice panel, the climate label, the scroll bar
// and the cover from the window's size and the display mode. Lengths in twips. The window's
// members live in namespace res, apart from the other windows' handlers of the same names.
#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7::res {

// The layout pass over the window `res`.
void Form_Resize(FormAccess& res);

// Gives the control the left edge, width, top edge and bold state, and the window's font size.
void SetObjectText(FormAccess& res, const ControlId& control, Single Left, Single Width, Single Top, bool Bold);
// Places the duration diagrams: Mode 0 side by side from Left, Mode 1 stacked to the right.
void setsizeforvarak(FormAccess& res, Single Top, Single Left, Integer Mode);
// Scrolls the figures: their top becomes minus the scroll bar's value.
void VScroll_Change(FormAccess& res);

// The window's view buttons row is shown (the hidden switch ShowButton).
bool ShowButtonOn(const FormAccess& res);

}  // namespace qn7::res
