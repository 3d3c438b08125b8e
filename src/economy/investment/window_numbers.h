#pragma once
// The calculation window's numbers per measure, whatever control holds them: a text box its
// text (a comma read as a point), a label its caption, a list its chosen entry, anything else
// its value. A missing element of an array reads 0 (a window with fewer rows than the panel).
#include <string>

#include "platform/form_access.h"

namespace qn7 {

double WindowNumber(FormAccess& W, const ControlId& id);
void SetWindowNumber(FormAccess& W, const ControlId& id, double value);
// A word of the window: a label's caption, any other control's text.
std::string WindowText(FormAccess& W, const ControlId& id);
// On when a check box is ticked (1) or an option button set (-1).
bool WindowSwitch(FormAccess& W, const ControlId& id);

}  // namespace qn7
