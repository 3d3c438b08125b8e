#pragma once
// The closing of a run after its last user day: the summed result of the week, the sums per
// component, month, balance row and facade; in the full ending also the result summary, the
// waste hot water, the combined heat supply, the regulation figure and the primary energy.
#include "common/runtime/types.h"

namespace qn7 {

class Primärenergi;

// endingMode 1 is the short ending (sums only); any other value the full ending.
void CloseRun(Integer endingMode, Primärenergi* heatSupply);

}  // namespace qn7
