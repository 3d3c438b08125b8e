/*
 * Draws the month picture and the duration picture from what an OwnClimateGenerator holds, without
 * changing it. Each drawing clears the canvas, sets a scale whose y axis grows upwards, paints
 * background and grid and lays the curves on top, so that order must stay. The month picture takes
 * the weights of the shown month, the duration picture the generated hours; in both a class number
 * is twice its temperature.
 */
#include "dialogs/climate/own_climate_curves.h"

#include <algorithm>

#include "dialogs/climate/own_climate_generation.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

constexpr Long kMonthBackground = MakeColour(224, 224, 224);
constexpr Long kGrey = MakeColour(192, 192, 192);

// The classes of a part's range, one class beyond its extremes, within the table.
struct ClassSpan {
  int first;
  int last;
};
// Extremes of -3.5 and 4 degC give the classes -8 .. 9. The start extremes 999 / -999 of a part
// without hours put first above last, so loops over the span do nothing.
ClassSpan SpanOf(Single lowest, Single highest) {
  return {std::max(static_cast<int>(2.0f * lowest) - 1, kClassMin),
          std::min(static_cast<int>(2.0f * highest) + 1, kClassMax)};
}

// One pass finds the peak, a second scales each weight by it. Month 0, or a month without weights,
// leaves the peak at 0, and the return then avoids a division by zero.
void DrawWeights(Canvas& canvas, const OwnClimateGenerator& g, int part, ClassSpan span, Long colour, double low) {
  const int month = g.ShownMonth();
  Single peak = 0.0f;
  if (month != 0)
    for (int c = span.first; c <= span.last; ++c) peak = std::max(peak, g.MonthDistribution(part, month, c));
  if (peak <= 0.0f) return;
  double px = low;
  double py = 0.0;
  for (int c = span.first; c <= span.last; ++c) {
    const double x = c / 2.0;
    const double y = 100.0 * g.MonthDistribution(part, month, c) / peak;
    canvas.Line(px, py, x, y, colour);
    px = x;
    py = y;
  }
}

// Shares add up from the coldest class: 300 h at 0 degC and 100 h at 0.5 degC give the points 75
// and 100 on the x axis. A class without hours moves the curve only vertically.
void DrawDuration(Canvas& canvas, const OwnClimateGenerator& g, int dayPart, Long colour, double low) {
  double sum = 0.0;
  for (int c = kClassMin; c <= kClassMax; ++c) sum += g.Hours().at(dayPart, 1, c);
  if (sum <= 0.0) return;
  double share = 0.0;
  double px = 0.0;
  double py = low;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    share += 100.0 * g.Hours().at(dayPart, 1, c) / sum;
    canvas.Line(px, py, share, c / 2.0, colour);
    px = share;
    py = c / 2.0;
  }
}

}  // namespace

void DrawOwnClimateMonthPicture(Canvas& canvas, const OwnClimateGenerator& g) {
  // A part without hours keeps its start extremes (999 / -999); the axis then spans -30 .. 30.
  const double low = g.AxisLow();
  const double high = g.AxisHigh();
  canvas.Cls();
  canvas.Scale(low - 5.0, 105.0, high + 5.0, -5.0);
  canvas.Line(low - 5.0, 105.0, high + 5.0, -5.0, kMonthBackground, LineForm::FilledBox);
  canvas.Line(low, 0.0, high, 0.0, kGrey);
  for (int t = -50; t <= 50; ++t)
    if (low <= t && t <= high) canvas.Line(t, -1.0, t, 1.0, kGrey);
  for (int t = -50; t <= 50; t += 10)
    if (low <= t && t <= high) canvas.Line(t, -2.0, t, 2.0, kGrey);
  canvas.Line(0.0, 0.0, 0.0, 100.0, kGrey);
  for (int v = 0; v <= 100; v += 10) canvas.Line(1.0, v, -1.0, v, kGrey);
  for (int v = 0; v <= 100; v += 50) canvas.Line(2.0, v, -2.0, v, kGrey);
  DrawWeights(canvas, g, 0, SpanOf(g.LowestDay(), g.HighestDay()), kOwnClimateDayColour, low);
  DrawWeights(canvas, g, 1, SpanOf(g.LowestNight(), g.HighestNight()), kOwnClimateNightColour, low);
}

// Needs lo below 0 and hi above 0: the loops run outwards from 0, and only then do the factors
// give a margin, 44 and -69 for 40 and -60.
void Kurva_Axlar(Canvas& canvas, double lo, double hi) {
  canvas.Cls();
  canvas.Scale(-5.0, hi * 1.1, 107.0, lo * 1.15);
  canvas.Line(-5.0, hi * 1.1, 107.0, lo * 1.15, kColourWhite, LineForm::FilledBox);
  const Long fine = kMonthBackground;
  for (double v = 0; v <= hi; v += 2) canvas.Line(0, v, 100, v, fine);
  for (double v = 0; v >= lo; v -= 2) canvas.Line(0, v, 100, v, fine);
  for (double v = 0; v <= hi; v += 10) canvas.Line(0, v, 100, v, kGrey);
  for (double v = 0; v >= lo; v -= 10) canvas.Line(0, v, 100, v, kGrey);
  for (int x = 0; x <= 100; x += 10) canvas.Line(x, lo, x, hi, kGrey);
  canvas.Line(0, lo, 0, hi, kColourBlack);
  canvas.Line(0, 0, 100, 0, kColourBlack);
  for (double v = 0; v <= hi; v += 10) canvas.Line(99, v, 101, v, kColourBlack);
  for (double v = 0; v >= lo; v -= 10) canvas.Line(99, v, 101, v, kColourBlack);
  for (int x = 0; x <= 100; x += 10) canvas.Line(x, lo * 1.02, x, lo * 0.98, kColourBlack);
  canvas.SetForeColor(kColourBlack);
  const auto label = [&](double x, double y, double value) {
    canvas.PSet(x, y, kColourWhite);
    canvas.Print(Format(value, "0"));
  };
  const double lift = (hi - lo) * 5.0 / 200.0;
  for (double v = 0; v <= hi; v += 20) label(102, v + lift, v);
  // Starts at -20 because the loop above has already labelled 0.
  for (double v = -20; v >= lo; v -= 20) label(102, v + lift, v);
  for (int x = 0; x <= 100; x += 10) label(x - 2, lo * 1.02, x);
}

void DrawOwnClimateDurationCurves(Canvas& canvas, const OwnClimateGenerator& g) {
  Kurva_Axlar(canvas, -60.0, 40.0);
  const double low = g.AxisLow();
  DrawDuration(canvas, g, 1, kOwnClimateDayColour, low);
  DrawDuration(canvas, g, 2, kOwnClimateNightColour, low);
}

}  // namespace qn7
