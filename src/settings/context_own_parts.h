#pragma once
// What a context that works on another project keeps of its own in place of the program's: the
// schedule group, which the project file carries but the settings object holds. A side run (or a
// read into a scratch project) then reads and writes its own schedules through popt().GS(), and
// the open project's stay as they were.
#include "common/program_context.h"
#include "settings/settings_part.h"

namespace qn7 {

class ShemaGrupp;

struct ContextOwnParts {
  ContextOwnParts();
  ~ContextOwnParts();
  ContextOwnParts(const ContextOwnParts&) = delete;
  ContextOwnParts& operator=(const ContextOwnParts&) = delete;

  // Empty: the program's group serves the context.
  PartPtr<ShemaGrupp> schedules;
};

// The current context's own parts; nullptr for the open project's.
inline ContextOwnParts* CurrentOwnParts() {
  return HasProgramContext() ? CurrentContext().own : nullptr;
}

}  // namespace qn7
