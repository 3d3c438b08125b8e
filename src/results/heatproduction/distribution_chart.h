#pragma once
// The heat-production distribution's monthly bar chart: one bar per month of the selection's whole
// week and whole day, the largest month at 100, stacked per unit when all of several units are
// shown and divided into radiators (solid), ventilation heating and hot water (hatched).
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class DistributionValues;

// The unit legend beside the selectors, as the chart leaves it.
struct DistributionLegend {
  std::array<bool, 4> swatchVisible{true, true, true, true};
  std::array<bool, 4> nameVisible{};
  std::array<std::string, 4> names{};
};

// The largest monthly bar; the chart is drawn only when it is above 0.
double DistributionChartMaximum(const DistributionValues& v, Integer U, Integer n);

// Draws the chart on `picture` (scale (-1, 110)-(13, -10)) and updates `legend`; gives false, and
// draws nothing and leaves the legend, when no month is above 0 (the picture is then hidden).
bool DrawDistributionChart(Canvas& picture, const DistributionValues& v, Integer U, Integer C,
                           const std::vector<std::string>& unitNames, DistributionLegend& legend);

}  // namespace qn7
