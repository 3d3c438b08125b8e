/*
 * Draws the bar chart from scratch on each call, one slot of width 1 per calculation, with a
 * separator line before the bar where its climate or building differs from the preceding entry's.
 */
#include "economy/batch/scenario_chart.h"

#include <algorithm>

#include "platform/canvas.h"

namespace qn7 {

void DrawScenarioChart(Canvas& canvas, double total, const std::vector<ScenarioCalculation>& done) {
  canvas.Cls();
  // A total of 0 would give a scale of no width.
  canvas.Scale(0, kScenarioChartTop, std::max(1.0, total), 0);
  for (std::size_t i = 0; i < done.size(); ++i) {
    const ScenarioCalculation& c = done[i];
    const double x = static_cast<double>(i);
    const bool firstOfPair = i == 0 || done[i - 1].climate != c.climate || done[i - 1].building != c.building;
    if (firstOfPair && (i == 0 || done[i - 1].climate != c.climate))
      canvas.Line(x, kScenarioChartTop, x, 0, kScenarioClimateLine);
    else if (firstOfPair && c.building > 1)
      canvas.Line(x, kScenarioChartTop, x, 0, kScenarioBuildingLine);
    if (c.heat)
      canvas.Line(x, std::min(static_cast<double>(*c.heat), kScenarioChartTop), x + 1, 0, kScenarioBar,
                  LineForm::FilledBox);
  }
}

}  // namespace qn7
