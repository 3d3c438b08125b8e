#include "printing/diagram_scale.h"

#include <string>

#include "common/app_state.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kHoursUnitText = 1757;

// Thousands of hours in the period, and the first and last mark number.
struct PeriodMarks {
  int kind;
  double thousands;
  int first;
  int last;
};
// Every mark stands on the axis (0..100) and within the period's hours: a warmer half starts at
// the last whole hundred before half the period (1460 h: marks 7..14, not to 1500 at x 103).
constexpr PeriodMarks kPeriods[] = {
    {1, 0.1, 0, 10},     {2, 0.1, 5, 10},     {11, 3.65, 0, 35},  {12, 3.65, 18, 35},  {21, 5.11, 0, 51},
    {22, 5.11, 26, 51},  {31, 8.76, 0, 87},   {32, 8.76, 44, 87}, {41, 1.46, 0, 14},   {42, 1.46, 7, 14},
    {51, 1.043, 0, 10},  {52, 1.043, 5, 10},  {61, 2.607, 0, 25}, {62, 2.607, 13, 25},
};

// The marks and labels through the two drawing steps given: a line, and a text centred on x
// with its top at y.
template <class LineFn, class TextFn>
void DrawScaleWith(double layout, double kind, LineFn line, TextFn centredText, bool onPaper = false) {
  const double S = appState().DiagramScale;
  // The axis line, the ends of the short, medium and long marks, the figures and the unit text.
  double y0 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, yU = 0;
  if (layout == -1) {
    y1 = -0.5, y2 = -1, y3 = -1.5, y4 = -2.5, yU = -5;
  } else if (layout == 0 || layout == 2) {
    y1 = S / 80, y2 = S / 40, y3 = S / 30, y4 = S / 20, yU = layout == 0 ? S / 10 : 100;
  } else if (layout == 1) {
    y0 = 10, y1 = 9.75, y2 = 9.5, y3 = 9.25, y4 = 9, yU = 11;
  }
  // On paper the figures and the unit stand outside the curves: a temperature diagram's scale
  // runs along the grid's lower edge, its marks inwards (the paper ends the lines there), a power
  // diagram's above its axis (the powers grow downwards), the indoor diagram's unit under its
  // figures.
  if (onPaper && layout == -1) y0 = -30, y1 = -29.5, y2 = -29, y3 = -28.5, y4 = -30.5, yU = -32.5;
  if (onPaper && layout == 0) y1 = -S / 80, y2 = -S / 40, y3 = -S / 30, y4 = -S / 12, yU = -S / 6;
  if (onPaper && layout == 1) y1 = 10.25, y2 = 10.5, y3 = 10.75, yU = 8;

  double spacing = 0;
  int first = 0, last = 0;
  for (const PeriodMarks& p : kPeriods) {
    if (kind != p.kind) continue;
    spacing = (p.kind % 10 == 1 ? 10.0 : 20.0) / p.thousands;
    first = p.first;
    last = p.last;
  }

  centredText(50, yU, kind > 10 ? popt().Language().Strings(kHoursUnitText) : std::string("[%]"));
  for (int i = first; i <= last; ++i) {
    const double x = spacing * (i - first);
    line(x, y0, x, y1);
    if (i % 5 == 0) line(x, y0, x, y2);
    if (i % 10 == 0) {
      line(x, y0, x, y3);
      centredText(x, y4, CStr(static_cast<Long>(i * 100)));
    }
  }
}

}  // namespace

void DrawDiagramScale(double layout, double kind, Long colour) {
  DrawScaleWith(
      layout, kind, [&](double x1, double y1, double x2, double y2) { DiagramLine(x1, y1, x2, y2, colour); },
      [](double x, double y, const std::string& text) { DiagramTextCentredWithin(x, y, text, 1, 99); },
      DiagramOnPaper());
}

}  // namespace qn7
