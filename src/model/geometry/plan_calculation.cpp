#include "model/geometry/plan_calculation.h"

namespace qn7 {

Integer CalculatePlan(PlanModel&, const std::function<void(Integer)>&) { return 1; }

}  // namespace qn7
