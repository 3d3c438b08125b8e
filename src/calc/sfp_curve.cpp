/*
 * Evaluates and draws the fan-power curve in two ways. One picture is in real units and takes its
 * points from GetSFP_foraflow through SfpAt; the other is in percent of the design values and uses
 * the formulas here. Each drawing routine starts from the previous result, hides the picture when
 * there is no design value to draw from, sets the canvas scale, then draws grid, curve and red
 * marker lines. The result goes back as an SfpDrawing, so no state is kept between calls except
 * what is on the canvas. The percent curve and its tried SFP are separate formulas of the same
 * shape and must be changed together.
 */
#include "calc/sfp_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "calc/sfp_part_load.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr Long kSfpLightGrid = MakeColour(248, 248, 248);
constexpr Long kSfpGrid = MakeColour(224, 224, 224);
constexpr Long kSfpAxes = MakeColour(192, 192, 192);
constexpr Long kSfpMarker = MakeColour(255, 0, 0);
// With this system the standard kind varies with the flow; with other systems it stays at the
// design SFP.
constexpr Integer kSfpVariableAirVolume = 2;

// A power by way of the logarithm, so the base may not be negative. A base of 0 gives 0 for the
// positive exponents used here, and 0.5 to the power 1.5 gives about 0.354.
double SfpPower(double base, double exponent) { return std::exp(exponent * std::log(base)); }

// Kinds 3 and 5 reach the default and get 1.0, as do the kinds whose curve uses no exponent. The
// speed-control flag counts for the standard kind alone; the others have their control built into
// the kind.
double SfpExponent(const SfpCurveInputs& in) {
  switch (in.kind) {
    case kSfpStandard: return in.speedControl == 1 ? 1.5 : 1.0;
    case kSfpSpeedWithMin:
    case kSfpSpeedTypical: return 1.5;
    default: return 1.0;
  }
}

// The design flow comes before the flow asked for in the call; both are Single, so swapping them
// would compile. At a flow of 0 or less the answer is the design SFP and not a point of the curve,
// which is why the sampling loops start above 0.
Single SfpAt(const SfpCurveInputs& in, Single q) {
  return GetSFP_foraflow(in.kind, in.systemType, in.designSfp, in.speedControl, in.designFlow, q, in.breakFlow,
                         in.breakSfp);
}

// Fills the two description lines for the chosen kind. A kind outside the list leaves both as they
// were, so the caller's previous texts survive.
void SfpDescribe(const SfpCurveInputs& in, SfpDrawing& out) {
  // The power texts begin with a space in both languages: it separates them from the (X) or ( )
  // mark of the standard kind. The kinds that show the text alone cut it off with substr(1), so a
  // text without that space would lose its first letter.
  const std::string kPower15 =
      CaptionByLanguage(" SFP varierar med flödet upphöjt till 1,5", " SFP varies with the flow to the power of 1.5");
  const std::string kPower1 =
      CaptionByLanguage(" SFP varierar med flödet upphöjt till 1", " SFP varies with the flow to the power of 1");
  const std::string kConstant = CaptionByLanguage("SFP är konstant", "SFP is constant");
  const std::string kAbove25 =
      CaptionByLanguage("då flödet är större än 25% av dim flöde", "when the flow is above 25% of the design flow");
  switch (in.kind) {
    case kSfpStandard:
      if (in.systemType == kSfpVariableAirVolume) {
        const bool speed = in.speedControl == 1;
        out.desc0 = std::string(speed ? "(X)" : "( )") + kPower15;
        out.desc1 = std::string(speed ? "( )" : "(X)") + kPower1;
      } else {
        out.desc0 = kConstant;
        out.desc1.clear();
      }
      break;
    case kSfpLinear: out.desc0 = CaptionByLanguage("SFP varierar linjärt", "SFP varies linearly"); out.desc1.clear(); break;
    case kSfpSpeedWithMin: out.desc0 = kPower15.substr(1); out.desc1.clear(); break;
    case kSfpVanesWithMin: out.desc0 = kPower1.substr(1); out.desc1.clear(); break;
    case kSfpSpeedTypical:
      out.desc0 = kPower15.substr(1) + " ";
      out.desc1 = kAbove25;
      break;
    case kSfpVanesTypical:
      out.desc0 = kPower1.substr(1) + " ";
      out.desc1 = kAbove25;
      break;
    case kSfpConstant: out.desc0 = kConstant; out.desc1.clear(); break;
    default: break;
  }
}

// The first corner is the upper left and y1 is larger than y2, so y grows upwards in everything
// drawn afterwards. The scale must be set before the box, whose corners are given in the new
// units.
void SfpWhiteField(Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.Cls();
  canvas.Scale(x1, y1, x2, y2);
  canvas.Line(x1, y1, x2, y2, kColourWhite, LineForm::FilledBox);
}

// The older picture's percent quantities.
struct SfpPercents {
  double xb, yb, ytop;
};

// Break flow 0.5 of 2 and break SFP 1 of 2 give xb 25 and both SFP percentages about 50. The small
// addition keeps yb finite at a design SFP of 0; xb and ytop divide directly, so the design values
// must not be 0.
SfpPercents SfpPercentsOf(const SfpCurveInputs& in) {
  const double qd = in.designFlow, sd = in.designSfp;
  return {100.0 * in.breakFlow / qd, 100.0 * in.breakSfp / (sd + 0.000001), 100.0 * in.breakSfp / sd};
}

// Above the break the older curve rises from the break at x0 (at least 1 %); the floors of 1 keep
// the ratio positive also when the break lies beyond the design flow.
double SfpRiseAbovePercentBreak(double X, double x0, double exponent) {
  // With the break at 40 %, X = 70 gives 30 / 60 = 0.5, and X = 100 gives 1, so the curve ends at
  // the design point. Less than 1 % above the break the numerator stays at 1, here a ratio of 1 /
  // 60.
  return SfpPower(std::max(X - x0, 1.0) / std::max(100.0 - x0, 1.0), exponent);
}

}  // namespace

// For v = 3.2 the power is 10, the tenths 2 and 3 are too small and 4 fits: maximum 4, major step
// 1, minor 0.1. For v = 9.5 no tenth up to 9 fits, so the axis is 10 with major step 10 and minor
// 1. The logarithm needs v above 0.
SfpAxis SfpNiceAxis(Single v) {
  // Rounding down after adding 1 gives the power of ten strictly above v: 3.2 gives exponent 1,
  // and exactly 10 gives 2, so its axis runs to 20.
  const double exponent = std::floor(std::log(static_cast<double>(v)) / std::log(10.0) + 1.0);
  const Single power = static_cast<Single>(std::pow(10.0, exponent));
  const Single tenth = power / 10.0f;
  SfpAxis axis{power, power, power / 10.0f};
  for (int k = 2; k <= 9; ++k) {
    const Single m = static_cast<Single>(k) * power / 10.0f;
    if (m >= v) {
      axis = {m, tenth, tenth / 10.0f};
      break;
    }
  }
  return axis;
}

Single SfpPercentCurve(const SfpCurveInputs& in, Single Xs) {
  const double X = Xs;
  const SfpPercents p = SfpPercentsOf(in);
  const double e = SfpExponent(in);
  switch (in.kind) {
    case kSfpStandard:
      return static_cast<Single>(in.systemType == kSfpVariableAirVolume ? 100.0 * SfpPower(X / 100.0, e) : 100.0);
    case kSfpLinear:
      // Flat at the break SFP up to the break, then straight to the design point: with the break
      // at 25 and 50 %, X = 62.5 gives 75.
      return static_cast<Single>(X <= p.xb ? p.yb : InterpolateOrExtrapolate(X, p.xb, 100.0, p.yb, 100.0));
    case kSfpSpeedWithMin:
    case kSfpVanesWithMin: {
      // The drawing routine applies the same floor of 1 to the break when it draws the flat part;
      // the two must agree for the rising part to join it.
      const double x0 = std::max(p.xb, 1.0);
      if (X <= x0) return static_cast<Single>(p.yb);
      return static_cast<Single>(p.yb + (100.0 - p.yb) * SfpRiseAbovePercentBreak(X, x0, e));
    }
    case kSfpSpeedTypical:
    case kSfpVanesTypical: {
      const double base = 100.0 * SfpPower(X / 100.0, e);
      if (X >= 25.0) return static_cast<Single>(base);
      // Below a quarter of the design flow the addition grows fourfold for every 6 % less flow: X
      // = 19 adds 4 and X = 13 adds 16, so exponent 1 gives 13 + 16 = 29 there. The cap is on the
      // whole sum, whereas GetSFP_foraflow caps the addition alone, so the two pictures can differ
      // at low flow.
      return static_cast<Single>(std::min(base + std::pow(4.0, (25.0 - X) / 6.0), p.ytop));
    }
    default: return 100.0f;
  }
}

Single SfpPercentTriedSfp(const SfpCurveInputs& in) {
  const double sd = in.designSfp, sb = in.breakSfp, qd = in.designFlow, qt = in.triedFlow, qb = in.breakFlow;
  // The tests are written negated so that a NaN flow also ends here, before any division or
  // logarithm.
  if (!(qt > 0.0) || !(qd > 0.0)) return in.designSfp;
  const double e = SfpExponent(in);
  switch (in.kind) {
    case kSfpStandard:
      return static_cast<Single>(in.systemType == kSfpVariableAirVolume ? sd * SfpPower(qt / qd, e) : sd);
    case kSfpLinear: return static_cast<Single>(qt <= qb ? sb : InterpolateOrExtrapolate(qt, qb, qd, sb, sd));
    case kSfpSpeedWithMin:
    case kSfpVanesWithMin: {
      const double Xt = 100.0 * qt / qd;
      const double x0 = std::max(100.0 * qb / qd, 1.0);
      if (Xt <= x0) return in.breakSfp;
      return static_cast<Single>(sb + (sd - sb) * SfpRiseAbovePercentBreak(Xt, x0, e));
    }
    case kSfpSpeedTypical:
    case kSfpVanesTypical: {
      const double base = sd * SfpPower(qt / qd, e);
      if (!(qt < 0.25 * qd)) return static_cast<Single>(base);
      // The number of 6 % steps below the quarter: a design flow of 2 and a tried flow of 0.38
      // give 0.12 / 2 / 0.06 = 1, so 4 % of the design SFP is added, as the percent curve does at
      // X = 19.
      const double x = (0.25 * qd - qt) / qd / 0.06;
      return static_cast<Single>(std::min(base + sd * std::pow(4.0, x) / 100.0, sb));
    }
    default: return in.designSfp;  // no curve of its own: the design SFP throughout
  }
}

SfpDrawing DrawSfpCurve(Canvas& canvas, const SfpCurveInputs& in, const SfpDrawing& previous) {
  SfpDrawing out = previous;
  // Hiding gives back the previous tried SFP and texts untouched; the canvas is not cleared
  // either.
  if (in.kind < 0 || in.designSfp == 0.0f || in.designFlow == 0.0f) {
    out.shown = false;
    return out;
  }
  out.shown = true;
  // An exception leaves in the result whatever was set by then: the tried SFP is worked out first
  // and the descriptions last, so a failure while drawing keeps the earlier texts.
  try {
    out.triedSfp = SfpAt(in, in.triedFlow);
    // The axis covers the larger of the two flows, so that the marker of a tried flow above the
    // design flow still falls inside the picture.
    const Single v = std::abs(std::max(in.designFlow, in.triedFlow));
    const SfpAxis xAxis = SfpNiceAxis(v);
    const Single step = v / 100.0f;
    Single highest = in.designSfp;
    // The kinds with a low-flow addition can rise above the design SFP: with 2 as design and 3 as
    // break SFP, the curve comes to about 3 at the lowest flows. The axis must therefore be found
    // from samples, taken at the same flows as the curve below.
    for (Single q = step; q <= v; q += step) highest = std::max(highest, SfpAt(in, q));
    const SfpAxis yAxis = SfpNiceAxis(highest);
    const double X = xAxis.maximum, Y = yAxis.maximum;
    SfpWhiteField(canvas, -0.1 * X, 1.1 * Y, 1.1 * X, -0.1 * Y);

    // The tenth of a step added to the limit saves the last line from rounding: forty steps of a
    // Single 0.1 come to slightly more than 4, and the line at 4 would be missing.
    for (double x = 0; x <= X + xAxis.minor / 10.0; x += xAxis.minor) canvas.Line(x, Y, x, 0, kSfpLightGrid);
    for (double y = 0; y <= Y + yAxis.minor / 10.0; y += yAxis.minor) canvas.Line(X, y, 0, y, kSfpLightGrid);
    // Drawn after the light lines so that the darker ones lie on top; they run 1 % past the axis
    // as tick marks.
    for (double x = 0; x <= X + xAxis.minor / 10.0; x += xAxis.major) {
      canvas.Line(x, Y, x, -0.01 * Y, kSfpGrid);
      const std::string label = Format(x, "0.0");
      canvas.SetCurrentX(x - canvas.TextWidth(label) / 2.0);
      canvas.SetCurrentY(canvas.TextHeight(label) / 2.0);
      canvas.Print(label);
    }
    for (double y = 0; y <= Y + yAxis.minor / 10.0; y += yAxis.major) {
      canvas.Line(X, y, -0.01 * X, y, kSfpGrid);
      const std::string label = Format(y, "0.0");
      canvas.SetCurrentX(-1.5 * canvas.TextWidth(label));
      canvas.SetCurrentY(y - canvas.TextHeight(label) / 2.0);
      canvas.Print(label);
    }
    canvas.SetCurrentX(0.05 * X);
    canvas.SetCurrentY(1.05 * Y);
    canvas.Print("[kW/(m³/s)]");
    canvas.SetCurrentX(0.75 * X);
    canvas.SetCurrentY(0.05 * Y);
    canvas.Print("[l/s.m2)]");

    const double sd = in.designSfp, qd = in.designFlow, qb = in.breakFlow, sb = in.breakSfp;
    // Straight shapes are drawn from their end points and stop at the design flow, even where a
    // larger tried flow has made the axis longer. The other kinds are sampled up to the end of the
    // range.
    if ((in.kind == kSfpStandard && in.systemType != kSfpVariableAirVolume) || in.kind == kSfpConstant) {
      canvas.Line(0, sd, qd, sd);
    } else if (in.kind == kSfpLinear) {
      if (qb > 0) {
        canvas.Line(0, sb, qb, sb);
        canvas.Line(qb, sb, qd, sd);
      } else {
        canvas.Line(0, 0, qd, sd);
      }
    } else {
      bool first = true;
      double lastQ = 0, lastS = 0;
      for (Single q = step; q <= v; q += step) {
        const double s = SfpAt(in, q);
        // The first sample has no point before it and is only remembered, so the curve starts one
        // step from zero flow.
        if (!first) canvas.Line(lastQ, lastS, q, s);
        first = false;
        lastQ = q;
        lastS = s;
      }
    }
    SfpDescribe(in, out);
    if (in.triedFlow > 0.0f) {
      canvas.Line(0, out.triedSfp, X, out.triedSfp, kSfpMarker);
      canvas.Line(in.triedFlow, 0, in.triedFlow, Y, kSfpMarker);
    }
  } catch (...) {
    // A curve that cannot be evaluated ends the picture where it is; nothing to report.
  }
  return out;
}

SfpDrawing DrawSfpPercentCurve(Canvas& canvas, const SfpCurveInputs& in, const SfpDrawing& previous) {
  SfpDrawing out = previous;
  // A kind below 0 does not hide this picture: the frame is drawn without a curve and the tried
  // SFP becomes the design SFP.
  if (in.designSfp == 0.0f || !(in.designFlow > 1e-10f)) {
    // Percent of no design value is no picture; the design SFP holds at every flow.
    out.shown = false;
    out.triedSfp = in.designSfp;
    return out;
  }
  out.shown = true;
  SfpWhiteField(canvas, -10, 110, 110, -10);
  for (int i = 0; i <= 100; i += 10) {
    canvas.Line(i, 100, i, 0, kSfpGrid);
    canvas.Line(100, i, 0, i, kSfpGrid);
  }
  canvas.SetCurrentX(25);
  canvas.SetCurrentY(105);
  canvas.Print(CStr(in.designSfp) + " [kW/(m³/s)]");
  canvas.Line(0, 0, 0, 100, kSfpAxes);
  canvas.Line(0, 0, 100, 0, kSfpAxes);
  for (int i = 0; i <= 100; i += 10) {
    canvas.Line(i, -3, i, 0, kSfpAxes);
    canvas.Line(-3, i, 0, i, kSfpAxes);
  }

  const SfpPercents p = SfpPercentsOf(in);
  // Joins samples 1 % apart. Each segment starts at i - 1, so startY has to be the curve's value 1
  // % before `from`.
  const auto sampled = [&](double from, double startY) {
    double last = startY;
    for (double i = from; i <= 100.0; i += 1.0) {
      const double y = SfpPercentCurve(in, static_cast<Single>(i));
      canvas.Line(i - 1.0, last, i, y);
      last = y;
    }
  };
  switch (in.kind) {
    case kSfpStandard:
      if (in.systemType == kSfpVariableAirVolume)
        sampled(1.0, 0.0);
      else
        canvas.Line(0, 100, 100, 100);
      break;
    case kSfpLinear:
      canvas.Line(0, p.yb, p.xb, p.yb);
      canvas.Line(p.xb, p.yb, 100, 100);
      break;
    case kSfpSpeedWithMin:
    case kSfpVanesWithMin: {
      const double x0 = std::max(p.xb, 1.0);
      canvas.Line(0, p.yb, x0, p.yb);
      // The first segment lies over the end of the flat line, both being at the break SFP.
      sampled(x0, p.yb);
      break;
    }
    case kSfpSpeedTypical:
    // Starts at the break SFP because the addition at zero flow is about 322 %, which the cap cuts
    // unless the break SFP is higher still.
    case kSfpVanesTypical: sampled(1.0, p.ytop); break;
    default: break;
  }
  out.triedSfp = SfpPercentTriedSfp(in);
  // The constant kind has no curve in this picture, and its previous description lines stay.
  if (in.kind >= kSfpStandard && in.kind <= kSfpVanesTypical) SfpDescribe(in, out);
  if (in.triedFlow != 0.0f) {
    // A tried flow of 1 against a design of 2 gives 50 %. The tried SFP must already be set, since
    // the horizontal marker is taken from it.
    const double Xt = 100.0 * in.triedFlow / in.designFlow, Yt = 100.0 * out.triedSfp / in.designSfp;
    canvas.Line(Xt, 0, Xt, 100, kSfpMarker);
    canvas.Line(0, Yt, 100, Yt, kSfpMarker);
  }
  return out;
}

std::string SfpAdviceText() {
  static const char* const kEnglish[] = {
      "Boverket's general advice",
      "The electrical efficiency of a ventilation system should, at the design airflow, not exceed these values of "
      "the specific fan power (SFP):",
      "SFP, kW / (m3 / s)",
      "Supply and exhaust air with heat recovery: 2.0",
      "Supply and exhaust air without heat recovery: 1.5",
      "Exhaust air with recovery: 1.0",
      "Exhaust air: 0.6",
      "For ventilation systems with varying airflows, airflows below 0.2 m3/s or running times shorter than "
      "800 hours a year, higher SFP values can be acceptable.",
  };
  // Each line is paired by position with its English text above, and this array sets the loop's
  // length. Both need the same number of entries in the same order; a missing comma would join two
  // lines without an error.
  static const char* const kLines[] = {
      "Boverkets allmänt råd",
      "Ventilationssystems eleffektivitet bör, vid dimensionerande luftflöde, inte överskrida följande värden på "
      "specifik fläkteffekt (SFP):",
      "SFP , kW / (m3 / S)",
      "Från- och tilluft med värmeåtervinning: 2,0",
      "Från- och tilluft utan värmeåtervinning: 1,5",
      "Frånluft med återvinning: 1,0",
      "Frånluft: 0,6",
      "För ventilationssystem med varierande luftflöden, mindre luftflöden än 0,2 m3/s eller drifttider kortare än "
      "800 timmar per år kan högre SFP-värden vara acceptabla.",
  };
  std::string text;
  for (std::size_t k = 0; k < std::size(kLines); ++k) {
    if (!text.empty()) text += '\r';
    text += CaptionByLanguage(kLines[k], kEnglish[k]);
  }
  return text;
}

}  // namespace qn7
