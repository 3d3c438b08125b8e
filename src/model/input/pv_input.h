#pragma once
// Input variables of the Pv_ family (project values).
#include "common/runtime/types.h"

namespace qn7 {

struct PvInput {
  // Members are added by the subsystems that specify them.
};

PvInput& Pv();

}  // namespace qn7
