/*
 * Formats an air-change rate as a flow per floor area and plots the leakage rate over the outdoor
 * temperature. DrawCavLeakage gets its factor from CavLeakageFactor, samples the curve once per
 * degree while tracking the extremes, and derives the scale from them. Grid, labels and curve are
 * then drawn in that scale, so the sampling has to be finished first.
 */
#include "model/hvac/cav_leakage_diagram.h"

#include <array>
#include <cmath>

#include "platform/canvas.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCavLeakAxisUnitText = 7541;
constexpr Long kCavLeakGrey = 0xC0C0C0;
constexpr int kCavLeakFirstT = -25;
constexpr int kCavLeakLastT = 25;
constexpr double kCavLeakIndoor = 20;

void CavLeakText(Canvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

}  // namespace

std::string CavLeakageFlowText(double n, double volume, double floorArea) {
  // The test keeps the division below from running with an area of 0.
  if (floorArea == 0) return "-";
  // Air changes an hour times the volume is m3/h; by 3.6 it is l/s.
  return Format(n * volume / floorArea / 3.6, "(= 0.00 l/s") + ",m²)";
}

double CavLeakageFactor(double n0, double n20) {
  // Solves the curve's equation for f at a 20 K difference: rates of 0.1 and 0.2 give 1 / 4.472 *
  // 100, about 22.36.
  if (std::fabs(n0) > 0.0001) return (n20 / n0 - 1.0) / std::sqrt(20.0) * 100.0;
  return n20 * 225000.0;
}

void DrawCavLeakage(Canvas& picture, double n0, double n20) {
  const double f = CavLeakageFactor(n0, n20);
  std::array<CanvasPoint, kCavLeakLastT - kCavLeakFirstT + 1> curve{};
  double max = 0;
  double min = 99999;
  for (int t = kCavLeakFirstT; t <= kCavLeakLastT; ++t) {
    // With that factor the curve passes 0.1 at 20 degrees and 0.2 at 0 degrees, apart from the
    // tiny addition, which keeps the product from vanishing when n0 is 0.
    const double n = (n0 + 0.00001) * (1.0 + f * std::sqrt(std::fabs(kCavLeakIndoor - t)) / 100.0);
    curve[static_cast<std::size_t>(t - kCavLeakFirstT)] = {static_cast<double>(t), n};
    if (n > max) max = n;
    if (n < min) min = n;
  }
  if (max < 0.1) {
    max = 0.1;
    min = 0;
  } else {
    // A nearly flat curve gets a wider range before rounding: a constant 0.5 becomes 0.55 and
    // 0.45.
    if (max - min < 0.1) {
      max *= 1.1;
      min *= 0.9;
    }
    max = RoundAtLeadingDigit(max, "MAX");
    min = RoundAtLeadingDigit(min, "MIN");
  }
  const double r = max - min;
  picture.Cls();
  // Written as a negation so that a NaN range is rejected too, not just one of 0 or less.
  if (!(0.05 * r > 0)) return;
  picture.Scale(-30, max + 0.05 * r, 30, min - 0.05 * r);
  picture.Line(-29, min - 0.04 * r, 29, max + 0.04 * r, kColourWhite, LineForm::FilledBox);
  const double mid = (min + max) / 2;
  for (double y : {max, mid, min}) picture.Line(-25, y, 25, y, kCavLeakGrey);
  picture.Line(0, max, 0, min, kCavLeakGrey);
  picture.Line(-25, min, -25, min + 0.04 * r, kCavLeakGrey);
  picture.Line(25, min, 25, min + 0.04 * r, kCavLeakGrey);
  CavLeakText(picture, -27, min + 0.2 * r, "-25°C");
  CavLeakText(picture, 20, min + 0.2 * r, "+25°C");
  const std::string unit = popt().Language().Strings(kCavLeakAxisUnitText);
  for (double y : {min, mid, max}) CavLeakText(picture, -5, y + 0.06 * r, PrintedNumberText(Variant(y)) + unit);
  // Drawn last, so the curve lies over the grid lines and the labels.
  picture.Polyline(curve, kColourBlack);
}

}  // namespace qn7
