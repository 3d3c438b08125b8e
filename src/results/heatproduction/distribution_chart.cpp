/*
 * Scales the monthly heat figures to the largest month and draws them as bars, then sets the
 * legend to match. The maximum is worked out first, by the same stacking rule the drawing uses,
 * and without a positive one nothing is touched. The number of unit names decides how many units
 * are stacked, so the names must be in unit order and agree with the values.
 */
#include "results/heatproduction/distribution_chart.h"

#include "common/hatched_box.h"
#include "platform/canvas.h"
#include "results/heatproduction/distribution_values.h"

namespace qn7 {

namespace {

constexpr Long kRed = 0x0000FF;
// Indexed by unit number less one; the first entry equals kRed, the colour of an unstacked bar.
constexpr Long kUnitColour[4] = {0x0000FF, 0x00FFFF, 0x0040C0, 0x404080};
constexpr Single kBarWidth = 0.9f;

}  // namespace

// When units are stacked a month counts with the sum of its units: 300 and 200 give 500, the
// height the whole stack needs. Otherwise the selected unit is read, or slot 0 when there is at
// most one unit.
double DistributionChartMaximum(const DistributionValues& v, Integer U, Integer n) {
  const bool stacked = U == 0 && n > 1;
  const int w = n > 1 ? U : 0;
  double maximum = -9999.0;
  for (int m = 1; m <= 12; ++m) {
    if (stacked) {
      Single s = 0.0f;
      for (int u = 1; u <= n; ++u) s = static_cast<Single>(s + static_cast<Single>(v.at(0, u, 0, 0, m)));
      if (s > maximum) maximum = s;
    } else if (v.at(0, w, 0, 0, m) > maximum) {
      maximum = v.at(0, w, 0, 0, m);
    }
  }
  return maximum;
}

bool DrawDistributionChart(Canvas& picture, const DistributionValues& v, Integer U, Integer C,
                           const std::vector<std::string>& unitNames, DistributionLegend& legend) {
  const Integer n = static_cast<Integer>(unitNames.size());
  const bool stacked = U == 0 && n > 1;
  const int w = n > 1 ? U : 0;
  const double maximum = DistributionChartMaximum(v, U, n);
  // Leaves before the picture is cleared and before p divides by the maximum.
  if (!(maximum > 0.0)) return false;
  picture.Cls();
  // The upper edge is 110 and the lower -10, so y grows upwards and the tallest bar, at 100, keeps
  // a margin above it.
  picture.Scale(-1, 110, 13, -10);
  picture.Line(0, 0, 12, 0);
  const auto p = [&](int k, int u, int m) { return static_cast<Single>(v.at(k, u, 0, 0, m) / maximum * 100.0); };
  const auto box = [&](Integer pattern, Single y, Single height, int m, Single spacing, Long colour) {
    // Month m ends at x = m and starts 0.9 to the left: January covers 0.1 to 1.0 and December
    // 11.1 to 12.0, which leaves a gap of 0.1 between bars.
    DrawHatchedBox(picture, pattern, y, height, static_cast<Single>(m) - kBarWidth, kBarWidth, spacing, colour, 0, 1.0f);
  };
  for (int m = 1; m <= 12; ++m) {
    if (stacked && C == 0) {
      Single s = 0.0f;
      for (int u = 1; u <= n; ++u) {
        // The fifth unit and those after it share the fourth colour.
        const Long colour = kUnitColour[u <= 4 ? u - 1 : 3];
        box(0, s, p(0, u, m), m, 2.0f, colour);
        box(0, s, p(1, u, m), m, 2.0f, colour);
        box(hatch_pattern::Rising, s + p(1, u, m), p(2, u, m), m, 2.0f, colour);
        box(hatch_pattern::Falling, s + p(1, u, m) + p(2, u, m), p(3, u, m), m, 2.0f, colour);
        // The next unit starts on top of this unit's consumer 0 figure; the three parts are drawn
        // inside that height and do not move the base.
        s += p(0, u, m);
      }
    } else if (C == 0) {
      box(0, 0.0f, p(0, w, m), m, 2.0f, kRed);
      box(0, 0.0f, p(1, w, m), m, 2.0f, kRed);
      box(hatch_pattern::Rising, p(1, w, m), p(2, w, m), m, 2.0f, kRed);
      box(hatch_pattern::Falling, p(1, w, m) + p(2, w, m), p(3, w, m), m, 3.0f, kRed);
    } else {
      const Integer pattern = C == 1 ? 0 : C == 2 ? hatch_pattern::Rising : hatch_pattern::Falling;
      box(pattern, 0.0f, p(0, 0, m), m, 2.0f, kRed);
    }
  }
  const auto name = [&](Integer u) { return u >= 1 && u <= n ? unitNames[static_cast<std::size_t>(u - 1)] : std::string(); };
  legend.names[0] = name(U == 0 ? 1 : U);
  legend.nameVisible[0] = n >= 1;
  // The first name always stands beside its colour: the red of a single unit's bars, or the
  // first unit's in a stack.
  legend.swatchVisible[0] = n >= 1;
  legend.swatchVisible[1] = stacked;
  legend.nameVisible[1] = stacked;
  if (n > 1) legend.names[1] = name(2);
  // The third and fourth names are written only when they are shown, so a hidden slot may still
  // hold an older name and has to be judged by its visibility flag.
  legend.swatchVisible[2] = legend.nameVisible[2] = U == 0 && n > 2;
  if (U == 0 && n > 2) legend.names[2] = name(3);
  legend.swatchVisible[3] = legend.nameVisible[3] = U == 0 && n > 3;
  if (U == 0 && n > 3) legend.names[3] = name(4);
  return true;
}

}  // namespace qn7
