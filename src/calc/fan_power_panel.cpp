/*
 * Reads the typed figures, samples the curve for its vertical range, and only then clears, scales
 * and draws the picture, so a figure that fails early leaves the old picture standing. Powers pass
 * through a range check that throws; the single try block turns that into a plain return with the
 * flags set so far.
 */
#include "calc/fan_power_panel.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {
// Named apart: the unity build joins this folder's files.
namespace fan_panel {

constexpr Long kGrey = MakeColour(192, 192, 192);
constexpr double kFlatRange = 1e-6;

// A value no Single holds stops the drawing as an overflow would.
struct Overflow {};

// NaN and infinity stop the drawing too. The test must come before the cast in Held, since
// converting a double beyond the Single range is undefined.
double Checked(double v) {
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) throw Overflow{};
  return v;
}
double Held(double v) { return static_cast<Single>(Checked(v)); }

double Number(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// x^V2 as exp(V2 log x), x above 0.
double Share(double V1, double V2, double x) { return V1 + (1.0 - V1) * std::exp(V2 * std::log(x)); }

void PrintAt(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text);
}

std::string AxisText(double v) { return PrintedNumberText(Variant(static_cast<Single>(v))); }

// The hygienic flow's own SFP: a vertical line at its flow and its power level from the axis to
// that line, so that the two meet at the typed point.
void Marker(Canvas& canvas, double Q0, double q, double sfp, double low, double high) {
  // Both figures are checked before either line is drawn, so an overflow leaves no half marker.
  // Full flow 1.4, hygienic flow 0.35 and SFP 1.5 meet at 25 % and 0.525 W/m².
  const double x = Held(100.0 * q / Q0);
  const double level = Held(sfp * q);
  canvas.Line(x, low, x, high, kGrey);
  canvas.Line(0, level, x, level, kGrey);
}

}  // namespace fan_panel
}  // namespace

FanPowerPanelDrawing DrawFanPowerPanel(Canvas& canvas, const FanPowerPanelInputs& in) {
  using namespace fan_panel;
  FanPowerPanelDrawing out;
  try {
    const double S = Held(Number(in.sfpText));
    const double V1 = Held(Number(in.zeroFlowText));
    const double V2 = Held(Number(in.exponentText));
    const double Q0 = in.flows[0];
    auto P = [&](double x) { return Held(S * Q0 * Share(V1, V2, x)); };

    double high = Held(S * Q0);
    double low = Held(S * V1 * Q0);
    // The two ends need not bound the curve: a negative exponent lifts it at small flows, and V1
    // above 1 puts zero flow above full flow. The scan starts at 1 % because Share takes the
    // logarithm of x.
    for (int i = 1; i <= 100; ++i) {
      const double p = P(i / 100.0);
      if (p > high) high = p;
      if (p < low) low = p;
    }
    // A level curve has no height to scale by: at 3 W/m² throughout, the range becomes 2.7 to 3.3
    // before rounding.
    if (std::fabs(high - low) < kFlatRange) {
      high = Held(1.1 * high);
      low = Held(0.9 * low);
    }
    high = RoundAtLeadingDigit(high, "MAX");
    low = RoundAtLeadingDigit(low, "MIN");
    const double R = high - low;

    canvas.Cls();
    // The negated test also returns on a NaN range, before it can reach Scale.
    if (!(0.05 * R > 0)) return out;
    out.drawn = true;
    canvas.Scale(-5, high + 0.05 * R, 105, low - 0.05 * R);
    canvas.Line(-4, low - 0.04 * R, 104, high + 0.04 * R, kColourWhite, LineForm::FilledBox);
    const double middle = (high + low) / 2.0;
    canvas.Line(0, high, 100, high, kGrey);
    canvas.Line(0, middle, 100, middle, kGrey);
    canvas.Line(0, low, 100, low, kGrey);
    canvas.Line(0, high, 0, low, kGrey);
    canvas.Line(0, low, 0, low + 0.04 * R, kGrey);
    PrintAt(canvas, -2, low + 0.2 * R, "0");
    for (int i = 0; i <= 100; i += 10) canvas.Line(i, low, i, low + 0.04 * R, kGrey);
    PrintAt(canvas, 60, low + 0.2 * R, " " + in.flowCaption);
    PrintAt(canvas, -5, low + 0.06 * R, AxisText(low));
    PrintAt(canvas, -5, middle + 0.06 * R, AxisText(middle));
    PrintAt(canvas, -5, high + 0.06 * R, AxisText(high) + " [W/m²]");

    std::vector<CanvasPoint> curve;
    curve.reserve(101);
    curve.push_back({0, Held(S * V1 * Q0)});
    for (int i = 1; i <= 100; ++i) curve.push_back({static_cast<double>(i), P(i / 100.0)});
    canvas.Polyline(curve, kColourBlack);

    for (int k = 1; k <= 2; ++k)
      if (in.followsEquation[k] == 0) Marker(canvas, Q0, in.flows[k], Number(in.hygienicSfpText[k]), low, high);

    constexpr double kParts[3] = {0.5, 0.25, 0.1};
    for (int i = 0; i < 3; ++i) out.labels[i] = Format(Checked(S * Share(V1, V2, kParts[i])), "0.0");
    out.labels[3] = Format(Checked(S * V1), "0.0");
    // Set after the last label, so labels returned without this flag may be incomplete.
    out.labelsFilled = true;
  } catch (const Overflow&) {
  } catch (const RuntimeError&) {
  }
  return out;
}

}  // namespace qn7
