#pragma once
// A new project in place of the open one.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The site every new project starts on (outside the Estonian language).
inline constexpr Long kNewProjectSiteNr = 37405;

// Replaces the open project by a new one of the template type (1 office, 2 dwelling, 3 school,
// anything else the general project), with user day 2 a copy of user day 1. Returns false when
// its defaults failed (reported there); the open project is then unchanged, run tables included.
// A new project also brings back the export menu's default shape.
//
// The new project is set up on a copy of the open one and takes its place only when complete:
// the start-up values that live in the project (the solar-load table, the hot-water settings,
// the climate-control settings) carry over, as they did when a new project was a sequence of
// assignments over the old one.
bool NewProject(FormAccess*& Window, Integer TemplateType);

}  // namespace qn7
