#pragma once
// The bar chart of the extremes table window: for each indoor-temperature level from 20 to 30 °C
// in steps of 0.1 °C the hours of the run's class table in which the indoor temperature lies above
// it, night hours at the bottom and day hours on top, with the read-out under the pointer.
#include <string>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

struct ExtremesChartChoice {
  // The week of two kinds of day: figures scaled to the weekdays (0, 5/7) or the holidays (1, 2/7).
  bool weekSplit = false;
  Integer dayType = 0;
  std::string dayTypeText;  // printed in the chart while split
};

// Hours of day part 1 (day) or 2 (night) whose indoor temperature of `userDay` is above `level`
// (strictly), counted in whole hours as the classes are walked down, then scaled by the day type.
Long SetHr(Integer dayPart, Single level, Integer userDay, const ExtremesChartChoice& choice);

// The y scale of a maximum: top, labelled step, fine step.
struct ExtremesScale {
  double top = 100, major = 10, minor = 1;
};
ExtremesScale ExtremesScaleFor(Long maximum);

// Draws the chart on `picture` in its own scale: x the level less 20 °C, y hours.
void DrawStaples(Canvas& picture, const ExtremesChartChoice& choice);

// The read-out at (x, y) of the chart's scale: total, day and night hours, the level, the height.
struct ExtremesReadOut {
  std::string total, day, night, level, height;
};
ExtremesReadOut ReadOutAt(double x, double y, const ExtremesChartChoice& choice);

}  // namespace qn7
