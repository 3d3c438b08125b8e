#pragma once
// The page "Månadsdrifttider" on the print surface: the page frame, a bar chart per group as a
// picture at the right and the table of the year and month texts.
#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

struct MonthOperationPage;

inline constexpr const char* kMonthOperationPrintTitle = "Månadsdrifttider";
inline constexpr const char* kMonthOperationPrintErrorTitle = "PRINTOUT MONTHOPERATION";

// Group g's chart (0 the whole building, 1..6 the users) as a picture of the chart's size.
Picture MonthOperationChartPicture(const MonthOperationPage& content, int group);

// Draws the page; it stays open for the caller. Errors end it with a message; what was drawn
// stays.
void PrintMonthOperation(const MonthOperationPage& content);

}  // namespace qn7
