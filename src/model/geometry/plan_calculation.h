#pragma once
// The geometry calculation of the drawn building (the editor's Calculate): height levels and
// body membership, the plan lines split at every crossing and marked, per level the floors, the
// outline walls and the windows per facade direction, then ground and roof, into plan.Results();
// at the end the oblique sketch of the approval dialog (SetPointForDrawing) is ready too.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

// `progress` is told the per cent done after each step (and again at each new scan of the line
// splitting), so that a window can redraw its bar and keep its events running. The outlines of the
// first level are drawn on `picture` when one is given. Returns 0 when the results stand, else
// the number of the language text that says why they do not; plan.Results() then keeps what it
// held before, and nothing may be handed over. A run-time error of a step leaves Results() as it
// was too, and reaches the caller.
Integer CalculatePlan(PlanModel& plan, const std::function<void(Integer percent)>& progress,
                      Canvas* picture = nullptr);

// The texts CalculatePlan answers with.
inline constexpr Integer kPlanNoBodiesText = 9851;
inline constexpr Integer kPlanSplitFailedText = 9850;

}  // namespace qn7
