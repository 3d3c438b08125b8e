/*
 * Works out how the air change of a building grows with the temperature difference from two
 * measurements, and draws the result. CalcLeakFactors takes the box texts through
 * ReadLeakMeasurements and SolveLeakFactors and rounds what comes out. DrawLeakFactors takes those
 * rounded results together with the measurements as typed. Nothing is kept here between calls, so
 * the caller must pass results and measurements that belong together.
 */
#include "model/envelope/leak_factors.h"

#include <cmath>
#include <exception>
#include <vector>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Driving forces below this many kelvin count as nil, which keeps the divisions by their square
// roots away from 0.
constexpr double kLeakNoDrive = 0.0001;
constexpr Integer kLeakAxisSuffixText = 7541;
constexpr Long kLeakGrey = 0xC0C0C0;
constexpr Long kLeakRed = 0x0000FF;
constexpr Long kLeakBlue = 0xFF0000;

double LeakTyped(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// The figure as the window holds it: three decimals, read back as typed text is.
Single LeakThreeDecimals(double x) {
  return static_cast<Single>(CDbl(NumValue(std::string_view(Format(x, "0.000")))));
}

}  // namespace

LeakDataTexts DefaultLeakDataTexts() { return {"10", "22", "-10", "22", "0.34", "0.38", "0", "0"}; }

LeakMeasurements ReadLeakMeasurements(const LeakDataTexts& data) {
  return {LeakTyped(data[0]), LeakTyped(data[1]), LeakTyped(data[2]),
          LeakTyped(data[3]), LeakTyped(data[4]), LeakTyped(data[5])};
}

// With the default boxes the driving forces are 12 and 32 K, so f = 3.464 / 5.657 = 0.612, N0 =
// (0.34 - 0.612 * 0.38) / 0.388 = 0.277, k = 6.59 and N20 = 0.358.
std::optional<LeakSolution> SolveLeakFactors(const LeakMeasurements& m) {
  const double d1 = std::abs(m.Ti1 - m.To1);
  const double d2 = std::abs(m.Ti2 - m.To2);
  const double s1 = std::sqrt(d1);
  const double s2 = std::sqrt(d2);
  LeakSolution r;
  if (d1 < kLeakNoDrive && d2 < kLeakNoDrive) {
    // Without driving force both measurements are N0 itself, so their mean is taken and k cannot
    // be told.
    r.N0 = (m.N1 + m.N2) / 2;
    r.k = 0;
  } else if (d1 < kLeakNoDrive) {
    if (m.N1 == 0) return std::nullopt;
    // A measurement at nil driving force is N0 directly, and the other gives k: 0.30 at 0 K and
    // 0.36 at 25 K make k = 100 * 0.2 / 5 = 4.
    r.N0 = m.N1;
    r.k = 100 * (m.N2 / m.N1 - 1) / s2;
  } else if (d2 < kLeakNoDrive) {
    if (m.N2 == 0) return std::nullopt;
    r.N0 = m.N2;
    r.k = 100 * (m.N1 / m.N2 - 1) / s1;
  } else {
    // The measurement with the larger driving force fixes k once N0 is known.
    const bool firstLarger = s1 > s2;
    const double f = firstLarger ? s2 / s1 : s1 / s2;
    if (1 - f == 0) return std::nullopt;
    // Taking f times the larger measurement from the smaller cancels the k term and leaves N0 (1 -
    // f).
    r.N0 = firstLarger ? (m.N2 - f * m.N1) / (1 - f) : (m.N1 - f * m.N2) / (1 - f);
    if (r.N0 == 0) return std::nullopt;
    r.k = firstLarger ? 100 * (m.N1 / r.N0 - 1) / s1 : 100 * (m.N2 / r.N0 - 1) / s2;
  }
  r.N20 = r.N0 * (1 + r.k * std::sqrt(20.0) / 100);
  if (!std::isfinite(r.N0) || !std::isfinite(r.k) || !std::isfinite(r.N20)) return std::nullopt;
  return r;
}

LeakFactorsView CalcLeakFactors(const LeakDataTexts& data) {
  LeakFactorsView view;
  const std::optional<LeakSolution> s = SolveLeakFactors(ReadLeakMeasurements(data));
  if (!s) return view;
  view.solved = true;
  // Judged on the unrounded figures: an N0 of 0.0004 counts as above 0 although its box shows 0.
  view.realistic = s->k > 0 && s->N0 > 0;
  view.results = {LeakThreeDecimals(s->N0), LeakThreeDecimals(s->k), LeakThreeDecimals(s->N20)};
  view.n0Text = CStr(view.results.N0);
  view.n20Text = CStr(view.results.N20);
  return view;
}

void DrawLeakFactors(Canvas& picture, const LeakResults& results, const LeakMeasurements& m) {
  try {
    const double n0 = results.N0;
    const double k = results.k;
    auto leak = [n0, k](double t) { return std::abs(n0 * (1 + k * std::sqrt(std::abs(20 - t)) / 100)); };
    double hi = 0;
    double lo = 99999;
    for (int t = -25; t <= 25; ++t) {
      const double v = leak(t);
      if (v > hi) hi = v;
      if (v < lo) lo = v;
    }
    // A flat curve (k = 0) would give the axis no height, so the limits are spread by a tenth each
    // way.
    if (std::abs(hi - lo) < 0.000001) {
      hi *= 1.1;
      lo *= 0.9;
    }
    hi = RoundAtLeadingDigit(hi, "MAX");
    lo = RoundAtLeadingDigit(lo, "MIN");
    if (lo < 0.1) lo = 0;
    const double t = hi - lo;
    const double c = 0.05 * t, g = 0.04 * t, h = 0.2 * t, l = 0.06 * t;

    picture.Cls();
    // Written as a negation so that a NaN height also stops here, with the picture already
    // cleared.
    if (!(c > 0)) return;
    // The larger value is the top edge, so adding to y moves a text upwards.
    picture.Scale(-30, hi + c, 30, lo - c);
    picture.Line(-29, lo - g, 29, hi + g, kColourWhite, LineForm::FilledBox);
    const double mid = (lo + hi) / 2;
    for (double y : {hi, mid, lo}) picture.Line(-25, y, 25, y, kLeakGrey);
    picture.Line(0, hi, 0, lo, kLeakGrey);
    picture.Line(-25, lo, -25, lo + g, kLeakGrey);
    picture.Line(25, lo, 25, lo + g, kLeakGrey);

    const std::string suffix = popt().Language().Strings(kLeakAxisSuffixText);
    auto text = [&picture](double x, double y, const std::string& s) {
      picture.SetCurrentX(x);
      picture.SetCurrentY(y);
      picture.Print(s);
    };
    auto figure = [&suffix](double v) { return PrintedNumberText(Variant(static_cast<Single>(v))) + suffix; };
    text(-27, lo + h, "-25°C");
    text(20, lo + h, "+25°C");
    for (double y : {lo, mid, hi}) text(-5, y + l, figure(y));

    // Tenths counted whole, so that the last step lands on 25 exactly.
    std::vector<CanvasPoint> curve;
    curve.reserve(492);
    curve.push_back({-24.1, leak(-25)});
    for (int i = 0; i <= 490; ++i) {
      const double at = -24 + i / 10.0;
      curve.push_back({at, leak(at)});
    }
    picture.Polyline(curve, kColourBlack);

    picture.Line(-25, n0, 25, n0, kLeakGrey);
    text(-20, n0 + l, figure(n0));

    // Shifts the measurement to 20 degrees indoors with its difference kept: 10 outdoors and 22
    // indoors lands at 8, still 12 K apart.
    const double x1 = m.To1 + 20 - m.Ti1;
    picture.Line(x1, lo, x1, hi, kLeakRed);
    picture.Line(x1 - 2, m.N1, x1 + 2, m.N1, kLeakRed);
    const double x2 = m.To2 + 20 - m.Ti2;
    picture.Line(x2, lo, x2, hi, kLeakBlue);
    picture.Line(x2 - 2, m.N2, x2 + 2, m.N2, kLeakBlue);
  } catch (const std::exception&) {
    // What is drawn so far stays.
  }
}

}  // namespace qn7
