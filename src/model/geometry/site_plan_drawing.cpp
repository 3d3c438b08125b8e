#include "model/geometry/site_plan_drawing.h"

namespace qn7 {

void DrawAll(PlanModel&, Canvas&) {}

}  // namespace qn7
