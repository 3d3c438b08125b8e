#pragma once
// The geometry calculation of the drawn building (the editor's Calculate): height levels and
// body membership, the plan lines split at every crossing and marked, per level the floors, the
// outline walls and the windows per facade direction, then ground and roof, into plan.Results().
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class PlanModel;

// `progress` is told the per cent done after each step. Returns 0 when the results stand, else
// the number of the language text that says why they do not (nothing is handed over then).
Integer CalculatePlan(PlanModel& plan, const std::function<void(Integer percent)>& progress);

}  // namespace qn7
