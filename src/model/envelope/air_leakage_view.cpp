/*
 * Turns typed figures into texts of equivalent flow per area, and draws leakage against outdoor
 * temperature. For the texts, the boxes are parsed, the envelope is summed from the pending set,
 * and zero areas become 1 before the division. For the picture, a square-root curve is fitted and
 * its rounded limits set the canvas scale, so the limits must be settled before anything is drawn.
 */
#include "model/envelope/air_leakage_view.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model/envelope/construction_work_set.h"
#include "platform/canvas.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kAxisFigureSuffixText = 7541;
constexpr Long kGridGrey = 0xC0C0C0;
constexpr int kFirstT = -25;
constexpr int kLastT = 25;
// One point per degree with both ends included, 51 in all.
constexpr std::size_t kCurvePoints = kLastT - kFirstT + 1;

double Typed(std::string_view box) { return CDbl(NumValue(box)); }

// Roof and walls of the pending set, with the slab and the basement walls below ground when the
// floor counts as envelope.
Single EnvelopeArea(bool flAsSurr) {
  const ConstructionWorkSet& work = Work();
  Single s = work.Bvtt_Roof.at(0);
  for (int d = 0; d <= 3; ++d) s += work.Bvtt_Wall.at(d, 0);
  if (flAsSurr) {
    s += work.Bvtt_Base.at(0);
    s += work.Bvtt_Base_Wall.at(0);
  }
  return s;
}

// Air changes an hour times the volume is m3/h; by 3.6 it is l/s.
std::string EquivalentText(double x, double volume, double envelope, double floor) {
  constexpr std::string_view kFormat = "(0.00 l/s";
  const bool english = IsEnglishLanguage();
  // With 0.5 changes an hour, 360 m³, 250 m² envelope and 100 m² floor, the flows are 0.2 and 0.5
  // l/s per m².
  return (english ? "equals " : "motsvarar ") + Format(x * volume / envelope / 3.6, kFormat) +
         (english ? ",m² envelope area) or " : ",m² omslutarea) eller ") + Format(x * volume / floor / 3.6, kFormat) +
         ",m² ATemp)";
}

}  // namespace

LeakageEquivalentTexts PrintOfriVent(const std::string& leaking, const std::string& leakfakt,
                                     const std::string& voltext, const std::string& totyta, bool flAsSurr) {
  double floor = Typed(totyta);
  if (floor == 0) floor = 1;
  double envelope = EnvelopeArea(flAsSurr);
  if (envelope == 0) envelope = 1;
  const double volume = Typed(voltext);
  return {EquivalentText(Typed(leaking), volume, envelope, floor),
          EquivalentText(Typed(leakfakt), volume, envelope, floor)};
}

void DrawLeaking(Canvas& leakingPicture, Single n, Single f) {
  try {
    // q(20) = n and q(0) = f: the 20 K difference to a 20 degree inside.
    const double k = 100.0 * (f / (std::abs(n) > 0.0001f ? n : 0.0001f) - 1.0) / std::sqrt(20.0);
    std::array<CanvasPoint, kCurvePoints> curve{};
    double max = 0;
    double min = 99999;
    for (int t = kFirstT; t <= kLastT; ++t) {
      // The root is zero at 20 degrees, leaving n, and cancels the root in k at 0 degrees, leaving
      // f. With n = 0.1 and f = 0.3, k is 44.7 and the curve reaches 0.4 at -25.
      const double q = std::abs(n * (1.0 + k * std::sqrt(std::abs(20.0 - t)) / 100.0));
      curve[static_cast<std::size_t>(t - kFirstT)] = {static_cast<double>(t), q};
      if (q > max) max = q;
      if (q < min) min = q;
    }
    // A flat curve has no height to scale, so it is given a band around it: 0.5 throughout becomes
    // 0.45 to 0.55.
    if (std::abs(max - min) < 0.000001) {
      max *= 1.1;
      min *= 0.9;
    }
    max = RoundAtLeadingDigit(max, "MAX");
    min = RoundAtLeadingDigit(min, "MIN");
    if (min < 0.1) min = 0;
    const double r = max - min;

    // Cleared only after the curve is computed, so an error raised before this point leaves the
    // previous picture standing.
    leakingPicture.Cls();
    // A zero, negative or NaN range leaves the picture empty. The negated test is what catches
    // NaN.
    if (!(0.05 * r > 0)) return;
    // The larger value is passed as the top edge, so leakage grows upwards. The margins are 5
    // units at the sides and 5 % of the range above and below.
    leakingPicture.Scale(-30, max + 0.05 * r, 30, min - 0.05 * r);
    leakingPicture.Line(-29, min - 0.04 * r, 29, max + 0.04 * r, kColourWhite, LineForm::FilledBox);

    const Single mid = (static_cast<Single>(min) + static_cast<Single>(max)) / 2;
    leakingPicture.Line(-25, max, 25, max, kGridGrey);
    leakingPicture.Line(-25, mid, 25, mid, kGridGrey);
    leakingPicture.Line(-25, min, 25, min, kGridGrey);
    leakingPicture.Line(0, max, 0, min, kGridGrey);
    leakingPicture.Line(-25, min, -25, min + 0.04 * r, kGridGrey);
    leakingPicture.Line(25, min, 25, min + 0.04 * r, kGridGrey);

    // Positions are in the units set by Scale; the vertical offsets are fractions of r, so labels
    // keep their relative place whatever the range.
    auto text = [&leakingPicture](double x, double y, const std::string& s) {
      leakingPicture.SetCurrentX(x);
      leakingPicture.SetCurrentY(y);
      leakingPicture.Print(s);
    };
    text(-27, min + 0.2 * r, "-25°C");
    text(20, min + 0.2 * r, "+25°C");
    const std::string suffix = popt().Language().Strings(kAxisFigureSuffixText);
    text(-5, min + 0.06 * r, PrintedNumberText(Variant(static_cast<Single>(min))) + suffix);
    text(-5, mid + 0.06 * r, PrintedNumberText(Variant(mid)) + suffix);
    text(-5, max + 0.06 * r, PrintedNumberText(Variant(static_cast<Single>(max))) + suffix);

    // Drawn last so that the grid does not cover the curve.
    leakingPicture.Polyline(curve, kColourBlack);
  } catch (const RuntimeError&) {
    // Extreme figures end the picture where it stands, without a message.
  }
}

}  // namespace qn7
