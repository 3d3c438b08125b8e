#pragma once
// Input variables of the Bv_ family (building values).
#include "common/runtime/types.h"

namespace qn7 {

struct BvInput {
  // Members are added by the subsystems that specify them.

  // The building's heated floor area, m²: values per m² are converted to whole-building values
  // with it.
  Single Bv_Totalyta = 0.0f;
};

BvInput& Bv();

}  // namespace qn7
