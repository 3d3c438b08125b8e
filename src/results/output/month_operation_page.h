#pragma once
// What the page "Månadsdrifttider" shows: the monthly operating periods of the whole building and
// six load groups as the period dialog shows them, a table of the year and month texts and a bar
// chart of the twelve months per group.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct MonthOperationPage {
  // Groups 0..6 (the dialog's rows), texts of the year (0) and the months 1..12 as typed.
  std::array<std::array<std::string, 13>, 7> texts;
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

// Draws one group's chart on a picture of the chart's size in centimetres: a bar a month, of the
// month's value over its full month (100 % or its days) of the height, standing on the bottom;
// a group whose months make the full year is one box over the whole chart. The scale is put back.
void DrawMonthOperationChart(Canvas& chart, const std::array<std::string, 13>& texts, Integer storedKind);

}  // namespace qn7
