#pragma once
// Input variables of the Ps_ family that the project file stores (project state flags).
#include "common/runtime/types.h"

namespace qn7 {

struct PsInput {

  // 1 when the current architecture document holds a set-up for the graphical building input.
  Long Ps_ArchSetMade = 0;
};

PsInput& Ps();

}  // namespace qn7
