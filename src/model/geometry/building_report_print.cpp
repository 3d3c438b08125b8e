/*
 * Defines a report call that returns at once, leaving the plan untouched.
 */
#include "model/geometry/building_report_print.h"

namespace qn7 {

void PrintBuildingReport(PlanModel&) {}

}  // namespace qn7
