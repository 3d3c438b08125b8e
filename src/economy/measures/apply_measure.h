#pragma once
// The analysis factors that applying measures resets (101 entries, 1.0 when untouched).
#include <array>

#include "runtime/types.h"

namespace qn7 {

std::array<Single, 101>& Pv_TotalAnalysFaktor();

}  // namespace qn7
