#pragma once
// The shape editor's text report of the drawn building, printed on form sheets.
namespace qn7 {

class PlanModel;

void PrintBuildingReport(PlanModel& plan);

}  // namespace qn7
