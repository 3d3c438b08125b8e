/*
 * Draws a power-duration curve on a canvas and reports what was drawn. DrawDurationChart first
 * settles the spans T (hours) and V (power) with their label and grid steps, sets the canvas scale
 * from them, and then paints from back to front: background, grid, labels, axes, curve or bands,
 * texts. That order matters, since later paint covers earlier paint. Automatic steps come through
 * the shared appState(), while the result carries the spans and the texts and enabled states of
 * the caller's scale boxes.
 */
#include "dialogs/supply/power_duration_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/print_end.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr Long kDurationWhite = 0xFFFFFF;
constexpr Long kDurationGrid = 0xE0E0E0;
constexpr Long kDurationLabelLine = 0xC0C0C0;
constexpr Long kDurationBlack = 0;

Single DurationReadNumber(const std::string& text) {
  return static_cast<Single>(NumValue(std::string_view(text)).ToDouble());
}

// Rounds towards positive infinity by flooring the negated value: 3.2 becomes 4, 3.0 stays 3 and
// -1.5 becomes -1.
Integer DurationRoundUp(double v) { return static_cast<Integer>(-std::floor(-v)); }

void DurationText(Canvas& g, double x, double y, const std::string& text) {
  g.SetCurrentX(x);
  g.SetCurrentY(y);
  g.Print(text, PrintEnd::SameLine);
}

}  // namespace

std::string DurationDesignNote() { return popt().Language().Strings(kDurationDesignNoteText); }

DurationChartResult DrawDurationChart(Canvas& g, const PowerDurationSeries& s, const PowerDurationCurve& c,
                                      const DurationChartInput& in) {
  DurationChartResult out;
  // CurvePoints is the index of the last point; point 0 is read too, as k - 1 when k is 1. Below 1
  // the function returns before it touches the canvas, and the scale texts go back as they came.
  const int n = c.CurvePoints;
  if (n < 1) {
    out.noValues = true;
    out.timescaleText = in.timescaleText;
    out.valuescaleText = in.valuescaleText;
    out.timescaleEnabled = in.fixTimescale;
    out.valuescaleEnabled = in.fixValuescale;
    return out;
  }
  AppState& app = appState();
  auto H = [&](int k) { return c.points[static_cast<std::size_t>(k)].hours; };
  auto P = [&](int k) { return c.points[static_cast<std::size_t>(k)].power; };
  const Single Hn = H(n);

  g.Cls();
  Single T, tLabel, tGrid;
  if (in.showEndPart) {
    T = NiceScaleValue(Hn);
    // The steps are left in appState() by NiceScaleValue, and the call for V below replaces them,
    // so the time steps must be copied out first.
    tLabel = app.ScaleMajorStep;
    tGrid = app.ScaleMinorStep;
  } else {
    // T is a divisor further down and its logarithm is taken on the next line, so a curve of zero
    // length gets a span of 1.
    T = Hn == 0 ? 1.0f : Hn;
    tLabel = static_cast<Single>(std::pow(10.0, DurationRoundUp(std::log(T) / std::log(10.0))));
    tGrid = tLabel / 2;
  }
  Single V = NiceScaleValue(c.maxPower);
  Single vLabel = app.ScaleMajorStep;
  Single vGrid = app.ScaleMinorStep;
  out.timescaleEnabled = in.fixTimescale;
  out.valuescaleEnabled = in.fixValuescale;
  const Single fixedT = in.fixTimescale ? DurationReadNumber(in.timescaleText) : 0.0f;
  // A fixed span is labelled at its half and gridded at its tenths: 5000 gives labels at 0, 2500
  // and 5000 and a line every 500. The typed text is returned untouched, whereas an automatic span
  // is written out as the number drawn.
  if (fixedT > 0) {
    T = fixedT;
    tLabel = T / 2;
    tGrid = T / 10;
    out.timescaleText = in.timescaleText;
  } else {
    out.timescaleText = CStr(T);
  }
  const Single fixedV = in.fixValuescale ? DurationReadNumber(in.valuescaleText) : 0.0f;
  if (fixedV > 0) {
    V = fixedV;
    vLabel = V / 2;
    vGrid = V / 10;
    out.valuescaleText = in.valuescaleText;
  } else {
    out.valuescaleText = CStr(V);
  }
  out.timeSpan = T;
  out.valueSpan = V;

  g.Cls();
  // Leaves a tenth of each span as margin around the plot. The y axis grows upwards, so text
  // heights come out negative in these units.
  g.Scale(-0.1 * T, 1.1 * V, 1.1 * T, -0.1 * V);
  g.Line(-0.1 * T, 1.1 * V, 1.1 * T, -0.1 * V, kDurationWhite, LineForm::FilledBox);
  // A step of 0 would keep the loop from ending, hence the test in front of it.
  if (tGrid > 0 && tGrid < T)
    for (Single x = 0; x <= T; x += tGrid) g.Line(x, 0, x, V, kDurationGrid);
  // The time labels end above the picture's foot, however low the picture.
  const double timeLabelTop = std::max(-0.05 * V, -0.095 * V - g.TextHeight("0"));
  if (tLabel > 0 && tLabel < T)
    for (Single x = 0; x <= T; x += tLabel) {
      g.Line(x, -0.01 * V, x, V, kDurationLabelLine);
      DurationText(g, x, timeLabelTop, WithLanguageDecimalSign(CStr(x)));
    }
  if (vGrid > 0 && vGrid < V)
    for (Single y = 0; y <= V; y += vGrid) g.Line(0, y, T, y, kDurationGrid);
  if (vLabel > 0 && vLabel < V)
    for (Single y = 0; y <= V; y += vLabel) {
      g.Line(-0.01 * T, y, T, y, kDurationLabelLine);
      DurationText(g, -0.05 * T, y, WithLanguageDecimalSign(CStr(y)));
    }
  g.Line(0, 0, T, 0, kDurationBlack);
  g.Line(0, 0, 0, V, kDurationBlack);

  // The curve and its bands stay inside the plot: a fixed scale shorter than the curve, or the
  // last step past the time axis' end, is cut at the plot's edge. Every piece runs along an axis
  // or is a box on them, so cutting is clamping.
  const auto plotLine = [&](double x1, double y1, double x2, double y2, std::optional<Long> colour = {},
                            LineForm form = LineForm::Line) {
    const double t = T, v = V;
    // Pieces wholly past one side are dropped first, because clamping alone would flatten them
    // into a line on the plot's edge. With T at 1000, a box from 800 to 1200 is cut to 800 to
    // 1000.
    if ((x1 > t && x2 > t) || (x1 < 0 && x2 < 0) || (y1 > v && y2 > v) || (y1 < 0 && y2 < 0)) return;
    g.Line(std::clamp(x1, 0.0, t), std::clamp(y1, 0.0, v), std::clamp(x2, 0.0, t), std::clamp(y2, 0.0, v), colour, form);
  };
  const bool specified = in.typeOfPower == 1 || in.typeOfPower == 3;
  if (!specified) {
    if (in.showEndPart) {
      // The curve is mirrored so that point n starts at x = 0. With hours 0, 100 and 300, P(2)
      // runs from x = 0 to 200 and P(1) from 200 to 300.
      for (int k = n; k >= 1; --k)
        if (Hn - H(k) < T) {
          plotLine(Hn - H(k), P(k), Hn - H(k - 1), P(k));
          plotLine(Hn - H(k - 1), P(k), Hn - H(k - 1), P(k - 1));
        }
      if (Hn - H(1) < T) plotLine(Hn - H(1), P(1), Hn - H(1), 0);
    } else {
      // Unmirrored, the step between two points takes the power of the later one: with hours 0,
      // 100 and 300, P(1) runs from 0 to 100 and P(2) from 100 to 300.
      for (int k = 1; k <= n; ++k)
        if (H(k - 1) < T) {
          plotLine(H(k - 1), P(k - 1), H(k - 1), P(k));
          plotLine(H(k - 1), P(k), H(k), P(k));
        }
      if (Hn < T) plotLine(Hn, P(n), Hn, 0);
    }
  } else {
    auto bands = [&](int k, double x1, double x2, bool outline) {
      // Band b lies between Stacked(b) and Stacked(b + 1), so the three bands read four levels of
      // the class.
      const int cls = static_cast<int>(c.points[static_cast<std::size_t>(k)].outdoorClass);
      for (int b = 1; b <= 3; ++b)
        plotLine(x1, s.Stacked(b, cls), x2, s.Stacked(b + 1, cls), outline ? kDurationBlack : in.colours[static_cast<std::size_t>(b - 1)],
               outline ? LineForm::Box : LineForm::FilledBox);
    };
    // Points with a class of -100 or lower are left out, so Stacked is not asked for them.
    auto skipped = [&](int k) { return c.points[static_cast<std::size_t>(k)].outdoorClass <= -100; };
    auto wide = [&](int k) { return std::fabs(H(k - 1) - H(k)) / T > 0.001f; };
    if (in.showEndPart) {
      // All fills are painted before the first outline, so that no neighbour's fill covers a black
      // edge.
      for (int k = n; k >= 1; --k)
        if (!skipped(k) && Hn - H(k) < T) bands(k, Hn - H(k - 1), Hn - H(k), false);
      for (int k = n; k >= 1; --k)
        if (!skipped(k) && Hn - H(k) < T && wide(k)) bands(k, Hn - H(k - 1), Hn - H(k), true);
    } else {
      // Each fill reaches to Hn and the next class paints over it from its own start, so this loop
      // must run upwards.
      for (int k = 1; k <= n; ++k)
        if (!skipped(k) && !(H(k) > T)) bands(k, H(k - 1), Hn, false);
      for (int k = 1; k <= n; ++k)
        if (!skipped(k) && !(H(k) > T) && wide(k)) bands(k, H(k - 1), H(k), true);
    }
  }

  DurationText(g, T / 2, V / 2, in.maxPowerWord + " = " + WithLanguageDecimalSign(Format(c.maxPower, "0.00 ")) + in.unitText);
  // A text longer than its place moves left so that it ends inside the picture, whatever the
  // language's words and the picture's size; the chosen parts and the note under them stand each
  // on a white box of its own size, the note below the parts' line.
  const auto inside = [&](double x, const std::string& text) {
    // With T at 1000, a text 300 wide wanted at 800 moves to 790 and ends at 1090. One too wide
    // for the picture starts at -90 and runs out on the right.
    return std::max(-0.09 * T, std::min(x, 1.09 * T - g.TextWidth(text)));
  };
  const auto boxedLine = [&](double x, double top, const std::string& text) {
    const double width = g.TextWidth(text), height = -g.TextHeight(text), pad = 0.005 * T;
    x = inside(x, text);
    g.Line(x - pad, top, x + width + pad, top - height, kDurationWhite, LineForm::FilledBox);
    DurationText(g, x, top, text);
    // The foot of this line is returned so that the next one can start there, whatever height the
    // text has.
    return top - height;
  };
  // The time axis' name on a white box that stops above the axis.
  const std::string timeName = in.timeWord + " [" + in.hourWord + "]";
  const double timeAt = inside(0.95 * T, timeName);
  g.Line(timeAt, 0.08 * V, std::max(1.05 * T, timeAt + g.TextWidth(timeName)), 0.01 * V, kDurationWhite, LineForm::FilledBox);
  DurationText(g, timeAt, 0.06 * V, timeName);
  DurationText(g, 0.04 * T, 1.06 * V, in.powerWord + " [" + in.unitText + "]");
  DurationText(g, inside(0.8 * T, in.typeText), 1.06 * V, in.typeText);
  const double partsFoot =
      boxedLine(0.5 * T, 0.95 * V,
                in.yearLabel + " = " + in.yearText + "   " + in.dayLabel + " = " + in.dayText + "   " + in.weekLabel +
                    " = " + in.weekText);
  boxedLine(0.4 * T, partsFoot, DurationDesignNote());
  return out;
}

}  // namespace qn7
