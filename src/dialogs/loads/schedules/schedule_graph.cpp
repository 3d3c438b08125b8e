/*
 * Draws the axes of the schedule graph and reports where the curve's picture belongs inside the
 * frame. DrawGrafFolder first has the schedule work out its maximum, then sets a canvas scale in
 * minutes and levels that leaves margins around the plot, and the axis functions draw into those
 * margins at negative coordinates. The scale must therefore be set before any axis is drawn or any
 * position is turned into twips. Axis labels go through Formatera_tal, which picks a number format
 * by the value.
 */
#include "dialogs/loads/schedules/schedule_graph.h"

#include <cmath>
#include <string>

#include "model/loads/shema.h"
#include "platform/canvas.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Margins of the frame around the plotting area: a time unit of 1440 * 500 / 8000 minutes and a
// value unit of 0.06 of the maximum.
constexpr double kTimeMargin = 1440.0 * 500.0 / 8000.0;

constexpr Integer kFanHygienicText = 2299;
constexpr Integer kFanOnText = 2302;
constexpr Integer kFanHygienicHalfText = 2234;
constexpr Integer kFanHalfText = 2300;
constexpr Integer kFanFullText = 2301;

// A label left-aligned at the frame's left edge, its middle on the level.
void ValueLabel(Canvas& c, double level, const std::string& text) {
  c.SetCurrentX(-kTimeMargin);
  c.SetCurrentY(level - c.TextHeight("H") / 2);
  c.Print(text);
}

// Rounds to two decimals, halves upwards for levels from 0 up: 0.125 becomes 12.5 + 0.5 = 13, then
// 0.13.
double RoundedLevel(double scaled) { return std::trunc(scaled * 100.0 + 0.5) / 100.0; }

void ValueAxis(Canvas& c, const Shema& s) {
  const double top = s.MaxEVärde;
  const double axisX = -0.1 * kTimeMargin;
  c.Line(axisX, 0, axisX, top);
  auto tick = [&](double level, bool labelled) {
    c.Line(-0.3 * kTimeMargin, level, axisX, level);
    if (labelled) ValueLabel(c, level, Formatera_tal(static_cast<Single>(level), "0.00"));
  };
  if (s.ScaleVärde == 1.0f) {
    // Ten additions of 0.1 in double precision end just below 1, so the tick at the maximum is
    // still drawn.
    for (double t = 0; t <= 1.0; t += 0.1) tick(RoundedLevel(top * t), true);
  } else if (s.ScaleVärde == 2.0f) {
    for (double t = 0; t <= 1.0; t += 0.25) tick(RoundedLevel(top * t), true);
  } else if (s.ScaleVärde == 5.0f) {
    // Ticks stand at tenths of the maximum, labelled at every second one: with a maximum of 5, k =
    // 3 gives 1.5 without a label and k = 4 gives 2 with one.
    for (int k = 0; k <= 10; ++k) tick(std::trunc(top * k * 10.0 + 0.5) / 100.0, k % 2 == 0);
  }
}

void FanAxis(Canvas& c, const Shema& s) {
  const double axisX = -0.1 * kTimeMargin;
  c.Line(axisX, 0, axisX, 1);
  auto tick = [&](double level, Integer text) {
    c.Line(-0.2 * kTimeMargin, level, axisX, level);
    ValueLabel(c, level, popt().Language().Strings(text));
  };
  // An UppEVärde of 0.5 selects the three-state axis with a tick for half speed; any other value
  // gives two states.
  if (s.UppEVärde != 0.5f) {
    tick(0, kFanHygienicText);
    tick(1, kFanOnText);
  } else {
    tick(0, kFanHygienicHalfText);
    tick(0.5, kFanHalfText);
    tick(1, kFanFullText);
  }
}

void TimeAxis(Canvas& c, double valueMargin) {
  const double axisY = -0.1 * valueMargin;
  c.Line(0, axisY, Shema::kDayMinutes, axisY);
  for (int t = 0; t <= Shema::kDayMinutes; t += 60) c.Line(t, axisY, t, -0.2 * valueMargin);
  // Every third hour gets a longer tick over the hourly one, and the hour labels below start where
  // it ends.
  for (int t = 0; t <= Shema::kDayMinutes; t += 180) c.Line(t, axisY, t, -0.3 * valueMargin);
  for (int hour = 0; hour <= 24; hour += 3) {
    const std::string text = std::to_string(hour);
    c.SetCurrentX(60.0 * hour - c.TextWidth(text) / 2);
    c.SetCurrentY(-0.3 * valueMargin);
    c.Print(text);
  }
}

}  // namespace

std::string Formatera_tal(Single value, std::string_view pattern) {
  const double v = value;
  // The whole-number test comes first: 0.005 gives "0", while 0.03 goes on to the exponent form.
  // The part is cut, not rounded, so 2.995 is not near a whole number and takes the pattern.
  if (std::fabs(v - std::trunc(v)) < 0.01) return Format(value, "0");
  if (v < 0.05) return Format(value, "0,00E+00");
  return Format(value, pattern);
}

ScheduleGraphArea DrawGrafFolder(Canvas& grafFolder, Shema& schedule, Integer TypNr) {
  ScheduleGraphArea area;
  schedule.SetMax();
  if (!(schedule.MaxEVärde > 0)) return area;
  Canvas& c = grafFolder;
  c.SetBackColor(kGrafFolderBackground);
  c.Cls();
  c.SetDrawWidth(1);
  // Must follow SetMax, and comes before the scale is derived. The axis ends at 1, so 1.2 leaves
  // room above it.
  if (TypNr == 0) schedule.MaxEVärde = 1.2f;
  const double top = schedule.MaxEVärde;
  // Single precision, as the level unit is kept.
  const double valueMargin = static_cast<Single>(schedule.MaxEVärde * 300.0f / 5000.0f);
  // The top is the larger number, which makes y grow upwards. For a maximum of 1.2 the margin is
  // 0.072 and y runs from 1.218 down to -0.072; x runs from -90 to 1462.5.
  c.Scale(-kTimeMargin, top + valueMargin / 4, Shema::kDayMinutes + kTimeMargin / 4, -valueMargin);
  if (TypNr == 0)
    FanAxis(c, schedule);
  else
    ValueAxis(c, schedule);
  TimeAxis(c, valueMargin);
  area.Drawn = true;
  area.LeftTwips = c.ToTwipsX(0);
  area.TopTwips = c.ToTwipsY(top);
  area.WidthTwips = c.ToTwipsX(Shema::kDayMinutes) - area.LeftTwips;
  area.HeightTwips = c.ToTwipsY(0) - area.TopTwips;
  return area;
}

}  // namespace qn7
