#pragma once
// The activation of the constant-air-volume dialog: each time it becomes the active window it
// brings its panels, its copies and the fan schedule of USERDAY_I back in line with the working
// set, unless DoNotActivate asks it to skip once.
#include <string>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"

namespace qn7 {

class FormAccess;

// The window-airing note of the exhaust-air and natural-draught kinds; empty when no opening
// degree is set.
std::string CavWindowAiringText();

void ActivateCav(FormAccess& form, VCavFormState& state, const VCavHandlers& handlers);

}  // namespace qn7
