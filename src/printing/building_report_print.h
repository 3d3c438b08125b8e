#pragma once
// The shape editor's text report of the drawn building (the bodies with their facade data, the
// facade-data records and the constructions of the plan's document), printed on the program's
// form sheets, 40 lines a page. A report of more than one page goes out as one print document
// per page, each titled with the number of pages.
namespace qn7 {

class PlanModel;

// Prints at once on the current printer, prepared first (a cancelled printer dialog prints
// nothing). An error in the report is raised before anything is printed; an error while printing
// abandons the page being drawn.
void PrintBuildingReport(PlanModel& plan);

}  // namespace qn7
