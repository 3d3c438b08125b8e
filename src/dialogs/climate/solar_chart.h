#pragma once
// The chart of the last run's solar values against outdoor temperature ("Solinstrålning vid
// olika utetemperaturer") for one direction, on the screen and on paper, and the printed pages of
// direct and diffuse radiation.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Kinds: 0 "Värme i huset", 1 "Total instrålning", 2 "Direkt instrålning", 3 "Diffus
// instrålning". Directions 0 horizontal, 1 south, 2 east, 3 west, 4 north, 5 all together.
// Unit 0 W, 1 W per m² of floor area (kind 0 only).
const std::array<const char*, 6>& SolarChartDirectionNames();
const std::array<const char*, 4>& SolarChartKindNames();
const std::array<const char*, 2>& SolarChartUnitNames();
const std::array<const char*, 6>& SolarChartPageNames();

// The axis maximum for a largest value: the first of 0.02, 0.05, 0.1, 0.2, ... at or above it,
// and its major step.
struct SolarChartAxis {
  double maximum = 0;
  double step = 0;
};
SolarChartAxis SolarChartAxisFor(Single largest);

// Draws the chart on `graf`; `paper` the printed variant (white plot area, the direction's name
// in the unit title, labels closer to the axis). Reads Kv_SolarClass and the climate's class range;
// each class shows its own value.
void DrawSolarChart(Canvas& graf, int kind, int direction, int unit, bool paper);

// Prints the pages ticked in `pages` (0 the overview of all directions, 1..5 one direction
// 0..4), each framed with the title "Solinstrålning". False when nothing is ticked.
bool PrintSolarPages(const std::array<bool, 6>& pages);

}  // namespace qn7
