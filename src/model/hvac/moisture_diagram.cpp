/*
 * Paints the result of one moisture update in layers, where later layers cover earlier ones: hour
 * cells, grid, axes, curves and finally the state dots with the cooling path. It calculates no
 * states itself but takes them from the MoistureResult, so the hours and the result should belong
 * to the same update.
 */
#include "model/hvac/moisture_diagram.h"

#include <algorithm>
#include <cmath>

#include "model/hvac/moisture_handling.h"

namespace qn7 {

namespace {

constexpr Long kMoistureGridColour = 0xE0E0E0;
constexpr Long kMoistureStateColour = 0x0000FF;  // red, &H00BBGGRR
constexpr double kMoistureDotRadius = 0.1;

void DrawMoistureAxes(Canvas& c) {
  c.Line(0, 0, 30, 0, kColourBlack);
  c.Line(0, 0, 0, 50, kColourBlack);
}

}  // namespace

Long MoistureCellColour(Long n, Long nMax) {
  if (nMax <= 0) return kColourWhite;
  // The busiest cell gets 105, so it never turns black. Half of the maximum gives 255 − 75 = 180,
  // which is packed into all three colour bytes as 0xB4B4B4.
  const double g = std::nearbyint(255.0 - 150.0 * static_cast<double>(n) / static_cast<double>(nMax));
  const Long grey = static_cast<Long>(std::clamp(g, 0.0, 255.0));
  return grey + 256 * grey + 65536 * grey;
}

void DrawMoistureDiagram(Canvas& c, const MoistureHours& hours, const MoistureResult& r) {
  c.Cls();
  c.Scale(-1, 50, 31, -1);

  // The maximum covers all moisture columns, also those to the right of the visible scale, but
  // only rows 0..49. Without hours it stays 0 and no cell is painted.
  Long nMax = 0;
  for (int i = 0; i <= 49; ++i)
    for (int j = 0; j <= kMoistureXHigh; ++j) nMax = std::max(nMax, hours.at(i, j));
  if (nMax > 0)
    for (int i = 0; i <= 49; ++i)
      for (int j = 0; j <= kMoistureXHigh; ++j)
        c.Line(j, i, j + 1, i + 1, MoistureCellColour(hours.at(i, j), nMax), LineForm::FilledBox);

  c.Line(0, 0, 30, 0, kColourBlack);
  for (int x = 0; x <= 30; ++x) c.Line(x, 0, x, -0.2, kColourBlack);
  c.Line(0, 0, 0, 50, kColourBlack);
  for (int y = 0; y <= 50; ++y) c.Line(0, y, -0.2, y, kColourBlack);
  for (int y = 0; y <= 50; ++y) c.Line(0, y, 30, y, kMoistureGridColour);
  for (int x = 0; x <= 30; ++x) c.Line(x, 0, x, 50, kMoistureGridColour);
  // Again over the grid.
  DrawMoistureAxes(c);

  c.Line(0, r.Ts, 30, r.Ts, kColourBlack);
  // Each segment joins two whole degrees, the first one 4 to 5 °C. At 30 °C the curve reaches
  // about 27 g/kg and so ends inside the grid.
  for (int t = 5; t <= 30; ++t)
    c.Line(SaturationMoisture(static_cast<Single>(t - 1)), t - 1, SaturationMoisture(static_cast<Single>(t)), t,
           kColourBlack);
  c.Line(r.xc, r.Tc, r.xs, r.Ts, kColourBlack);

  c.SetFillColor(kMoistureStateColour);
  c.SetFillStyle(fill_style::Solid);
  c.Circle(r.xc, r.Tc, kMoistureDotRadius, kMoistureStateColour);
  c.Circle(r.xs, r.Ts, kMoistureDotRadius, kMoistureStateColour);
  c.Circle(r.xL, r.tL, kMoistureDotRadius, kMoistureStateColour);
  c.Circle(r.xk, r.Tk, kMoistureDotRadius, kMoistureStateColour);

  if (r.drying)
    c.Line(r.xk, r.Tk, r.xL, r.tL, kColourBlack);
  else
    c.Line(r.xL, r.Tk, r.xL, r.tL, kColourBlack);
}

}  // namespace qn7
