#pragma once
// The scenario's bar chart: x from 0 to the number of calculations, y from 600000 at the top to 0;
// a blue line where a climate starts, a light grey one where a second or later type building
// starts, and a red filled bar per calculation in its own slot (none for a calculation without a
// result).
#include <vector>

#include "economy/batch/scenario_run.h"

namespace qn7 {

class Canvas;

inline constexpr double kScenarioChartTop = 600000;
inline constexpr Long kScenarioClimateLine = 0xFF0000;   // blue
inline constexpr Long kScenarioBuildingLine = 0xE0E0E0;  // light grey
inline constexpr Long kScenarioBar = 0x0000FF;           // red

// Draws the chart anew for `total` calculations with those done so far.
void DrawScenarioChart(Canvas& canvas, double total, const std::vector<ScenarioCalculation>& done);

}  // namespace qn7
