#pragma once
// The page "Månadsdrifttider": the monthly operating periods of the whole building and six load
// groups as the period dialog shows them, a table of the year and month texts and a bar chart of
// the twelve months per group. It draws on the page the caller has prepared and framed.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct MonthOperationPage {
  // Groups 0..6 (the dialog's rows), texts of the year (0) and the months 1..12 as typed.
  std::array<std::array<std::string, 13>, 7> texts{};
  // " [%]" or " [dagar i månaden]", after the two headings.
  std::string unit;
  // The stored kind that scales the charts: 1 percent, any other days.
  Integer storedKind = 1;
};

// The heading unit of the kind the dialog shows.
std::string MonthOperationUnit(bool percentShown);

// The size of a group's chart, centimetres.
inline constexpr double kMonthChartWidthCm = 3.0;
inline constexpr double kMonthChartHeightCm = 0.8;

// Draws the charts and the texts in centimetres from the page's upper-left corner; the page stays
// open. The scale is put back afterwards.
void DrawMonthOperationPage(Canvas& page, const MonthOperationPage& content);

}  // namespace qn7
