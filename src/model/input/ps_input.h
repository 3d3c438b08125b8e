#pragma once
// Input variables of the Ps_ family that the project file stores (project state flags).
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct PsInput {

  // 1 when the current architecture document holds a set-up for the graphical building input.
  Long Ps_ArchSetMade = 0;

  // ---- Stored by the project file (header, envelope and loads) ----
  // Names of the room types 1..Ll_Max_rumstyper.
  FixedArray<std::string, 0, 100> Ps_Typename{};
  // The formatted notes' working copy: temporary folder, "QN7_Notes_Temp", a time stamp, ".rtf".
  std::string Ps_NotesTempFile;
};

PsInput& Ps();

}  // namespace qn7
