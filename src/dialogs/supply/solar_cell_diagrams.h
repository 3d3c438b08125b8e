#pragma once
// The solar-cell production window's two diagrams: per month the shown unit's production beside
// the consumer categories stacked in the order of their priorities, and per outdoor-temperature
// class the production of every solar-cell unit stacked.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class SolarCellProductionView;

struct SolarCellAxis {
  Single top = 1.0f;
  Single major = 0.1f;
  Single minor = 0.01f;
};

// The rounded top that holds `largest`, with its labelled and its grid step.
SolarCellAxis SolarCellAxisFor(Single largest);

// Clears the canvas and draws the value grid and its label; typ 1 the class diagram (with the
// class range and the temperature axis), 2 the month diagram.
SolarCellAxis DrawSolarCellAxis(Canvas& canvas, const SolarCellProductionView& view, Integer typ);
void DrawSolarCellMonths(Canvas& canvas, const SolarCellProductionView& view);
void DrawSolarCellClasses(Canvas& canvas, const SolarCellProductionView& view);

}  // namespace qn7
