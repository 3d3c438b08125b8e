#pragma once
// A new project in place of the open one.
#include "common/runtime/types.h"

namespace qn7 {

class FormAccess;

// The site every new project starts on.
inline constexpr Long kNewProjectSiteNr = 37405;

// Sets up a new project; template type 0 is the general default project. `Window` is the window
// that asked for it, handed back.
//
// This form gives the project its climate site and loads that climate; the rest of the
// project keeps its values.
void NewProject(FormAccess*& Window, Integer TemplateType);

}  // namespace qn7
