/*
 * Draws one stretch of a class's temperature course as short lines and, for the current records,
 * writes its figures into a row of the view. DrawPatternChart hands the work to DrawSegment, which
 * takes the row from PatternRowOf, fills or blanks it, and then calls DrawCurve. A failure skips
 * whatever comes after it, so the order of marker, row and curve decides what stays visible.
 */
#include "calc/day_pattern_chart.h"

#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kConstantStretch = 99.0f;
constexpr Long kMarkerColour = MakeColour(0, 192, 0);
constexpr int kEmptyStartText = 1329;

FormAccess& PatternView() {
  FormAccess* view = Forms().Find("ShowPattern");
  if (view == nullptr) Raise(Err::ObjectNotSet);
  return *view;
}

void BlankRow(FormAccess& view, int r) {
  view.SetText(ControlId("nrtex", r), "*");
  view.SetText(ControlId("st", r), popt().Language().Strings(kEmptyStartText));
  for (const char* box : {"Starttemp", "Stopptemp", "Aver", "totemp", "KURVF"}) view.SetText(ControlId(box, r), "");
}

// The sign of course[1] gives the direction, and DrawCurve must use the same test. With limits 22
// and 20, a positive value shows 20 as Starttemp and 22 as totemp; otherwise the two change
// places.
void FillRow(FormAccess& view, int r, const CavStepRecord& rec) {
  const Single upper = rec.course[2];
  const Single lower = rec.course[3];
  const bool rising = rec.course[1] > 0.0f;
  view.SetText(ControlId("nrtex", r), CStr(static_cast<Long>(rec.state)));
  view.SetText(ControlId("st", r), CStr(rec.start));
  view.SetText(ControlId("Aver", r), CStr(rec.course[7]));
  view.SetText(ControlId("KURVF", r), CStr(rec.course[9]));
  view.SetText(ControlId("Starttemp", r), CStr(rising ? lower : upper));
  view.SetText(ControlId("Stopptemp", r), CStr(rec.course[5]));
  view.SetText(ControlId("totemp", r), CStr(rising ? upper : lower));
}

void DrawCurve(Canvas& chart, Long colour, const CavStepRecord& rec) {
  const double s = rec.start;
  const double upper = rec.course[2];
  const double lower = rec.course[3];
  // The marker value 99 is also positive, so it has to be caught before the direction test below;
  // it gives one vertical line at the start hour.
  if (rec.course[1] == kConstantStretch) {
    chart.Line(s, lower, s, upper, colour);
    return;
  }
  const bool rising = rec.course[1] > 0.0f;
  // The course is drawn over its own time, or its period when that is shorter.
  const double len = rec.course[6] < rec.course[8] ? rec.course[6] : rec.course[8];
  const double k = rec.course[9];
  const double d = upper - lower;
  double px = s;
  double py = rising ? lower : upper;
  double i = 0.0;
  // The first pass draws a line of no length. Rising from 20 to 22 with k 0.5 over 4 hours, the
  // midpoint has e = exp(-1) = 0.368 and y = 21.26; the end reaches 21.73, not 22.
  for (int n = 0; n <= 10; ++n) {
    const double x = s + len * i;
    const double e = std::exp(-k * len * i);
    const double y = rising ? lower + d * (1.0 - e) : upper - d * (1.0 - e);
    chart.Line(px, py, x, y, colour);
    px = x;
    py = y;
    i += 0.1;
  }
}

void DrawSegment(Integer ref, Integer step, Integer c, Canvas& chart, Long colour, const CavStepRecordTable& records) {
  const CavStepRecord& rec = records.at(step, c);
  if (ref == 0) {
    FormAccess& view = PatternView();
    const PatternRow place = PatternRowOf(rec.start, step);
    // The marker comes first, so a max or min that is not a number leaves the row and the curve
    // undone.
    if (place.markerWhenFilled && rec.state > 0) {
      const double top = CDbl(view.Text("max"));
      const double bottom = CDbl(view.Text("min"));
      chart.Line(rec.start, top, rec.start, bottom, kMarkerColour);
    }
    if (rec.state <= 0) {
      BlankRow(view, place.row);
      return;
    }
    FillRow(view, place.row, rec);
  }
  DrawCurve(chart, colour, rec);
}

}  // namespace

PatternRow PatternRowOf(double s, Integer step) {
  const bool evenStep = step == 2 || step == 4;
  // Only exact hits on 0 and 10 look at the step: a start at 10 gives row 3 for step 4 but row 2
  // for step 3, while 6.5 gives row 1 with a marker for either.
  if (s == 0.0) return {step == 2 ? 1 : step == 4 ? 3 : 0, false};
  if (s < 10.0) return {1, true};
  if (s == 10.0) return {evenStep ? 3 : 2, false};
  if (s < 24.0) return {3, true};
  return {0, false};
}

void DrawPatternChart(Integer ref, Integer step, Integer c, Canvas& chart, Long colour,
                      const CavStepRecordTable& records) {
  try {
    DrawSegment(ref, step, c, chart, colour, records);
  } catch (const RuntimeError&) {
    // The view redraws on its next paint; a half-drawn segment is all a failure costs.
  }
}

}  // namespace qn7
