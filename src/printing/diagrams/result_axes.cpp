/*
 * Draws the axes, grids, captions and titles of the result diagrams. DrawResultAxes turns
 * DiagramType into one of four layouts, and the layout function then draws in order through the
 * line and text primitives, choosing other positions on paper than on a screen where needed. The
 * flow layout also picks its full scale from the run's air flows and leaves it in
 * flowDiagramScale, so it must be drawn before those values are used. The power and flow layouts
 * keep a stage number up to date, which the error message shows to tell how far the drawing came.
 */
#include "printing/diagrams/result_axes.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/diagram_scale.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

// The indoor temperatures' own heading; text 1360 names the power diagram.
constexpr Integer kIndoorHeadingText = 2769;
constexpr Integer kTemperatureText = 544;
constexpr Integer kPowerText = 989;
constexpr Integer kDayText = 2675, kNightText = 2676;
constexpr Integer kDayHoursText = 2677, kNightHoursText = 2678;
constexpr Integer kPowerHeadingText = 2679, kDurationText = 2680, kRoomTempStripText = 2681;
constexpr Integer kClimateTempHeadingText = 2682, kBuildingTempHeadingText = 2683;
constexpr Integer kDayShortText = 2684, kNightShortText = 2685;
constexpr Integer kStageText = 2687;
constexpr Integer kWorkdayText = 7578, kHolidayText = 7579;

// On paper, where the indoor diagram's heading and title stand above its grid (45 °C) and a
// temperature diagram's scale and title under its grid (-30 °C).
constexpr double kIndoorPaperHeadingY = 52, kIndoorPaperTitleY = 51;
constexpr double kTemperaturePaperTitleY = -34.5;
constexpr double kTemperaturePaperScaleY = -30;

// In the order 0x00BBGGRR these are a green for the flow side and a blue for the efficiency side.
constexpr Long kFlowBarColour = 0x8000;
constexpr Long kEfficiencyBarColour = 0xFF0000;

std::string AxisText(Integer n) { return popt().Language().Strings(n); }
std::string Num(double v) { return CStr(v); }

enum class Layout { Indoor, Temperature, Power, Flow };

// 4 has to be tested before the general case of positive types, which are power diagrams. 0 and
// the negative types other than -2 are temperature diagrams.
Layout LayoutOf(Integer type) {
  if (type == -2) return Layout::Indoor;
  if (type == 4) return Layout::Flow;
  return type > 0 ? Layout::Power : Layout::Temperature;
}

// By value, so that constants can be passed; the width that DiagramDrawWidth writes back is not
// needed here.
void Pen(double width) { DiagramDrawWidth(width); }

// A caption beside the grid (x below 0 or above 100) at its distance from the grid in whole-width
// centimetres, so that the narrower half diagrams keep their figures clear of the marks.
double Outside(double x) {
  // At a half place the factor is 0.5, so -10 becomes -20; at 0.05 cm per unit that is the same 1
  // cm from the grid as -10 at whole width. On the other side 105 becomes 110. Values from 0 to
  // 100 lie in the grid and are not changed.
  const double f = DiagramPlaceFactor();
  return x < 0 ? x / f : x > 100 ? 100 + (x - 100) / f : x;
}

void Bold(bool on) { DiagramSurfaceCanvas(CurrentDiagramSurface()).SetFontBold(on); }

// The hour-axis code of the layout for the pane.
int HourCode(Layout layout, Integer pane) {
  const bool warmHalf = popt().DiagOption_m2(0) != 0;
  switch (layout) {
    case Layout::Indoor: {
      // The hours of the user day shown, as the temperature layout counts them: a holiday's 1043
      // day hours are not the year's 3650.
      const bool two = runTables().Bl_TwoUserDays;
      const int u = runTables().USERDAY_I;
      // Starts from the codes of an undivided year; the two lines below replace them only when the
      // run has two user days and one of them is shown.
      int code = pane == 1 ? 11 : 21;
      if (two && u == 1) code = pane == 1 ? 61 : 11;
      if (two && u == 2) code = pane == 1 ? 51 : 41;
      // The code for the upper half of the duration is the next number, for example 12 after 11.
      // Only the indoor layout makes this distinction.
      return warmHalf ? code + 1 : code;
    }
    case Layout::Temperature: {
      // The undivided panes have codes of their own here and leave before the user day is
      // considered.
      if (pane == 0) return 1;
      if (pane == 3) return 31;
      const bool two = runTables().Bl_TwoUserDays;
      const int u = runTables().USERDAY_I;
      if (two && u == 1) return pane == 1 ? 61 : 11;
      if (two && u == 2) return pane == 1 ? 51 : 41;
      return pane == 1 ? 11 : 21;
    }
    // Power and flow know just two cases: pane 1, and the rest together.
    default: return pane == 1 ? 11 : 21;
  }
}

// S is used for the power layout alone, whose title stands in proportion to the scale; the others
// pass 0.
void PaneTitle(Layout layout, Integer pane, double S) {
  const std::string name = ShownClimateName(MyClimate().Name);
  const bool two = runTables().Bl_TwoUserDays;
  // Anything but 2 reads as a workday. The word is put into the title only when the run has two
  // user days.
  const std::string u = AxisText(runTables().USERDAY_I == 2 ? kHolidayText : kWorkdayText);
  const bool temp = layout == Layout::Temperature;
  const std::string d = pane == 1 ? AxisText(temp ? kDayShortText : kDayText) : AxisText(temp ? kNightShortText : kNightText);
  const bool dayPart = pane == 1 || pane == 2;
  if (layout == Layout::Flow) {
    if (!dayPart) {
      DiagramText(1, 50, pane == 3 ? -50 : -100, name);
      return;
    }
    if (two) DiagramText(1, 50, -50, u + " " + d + name);
    // Independent of the line before: with two user days both titles can appear, this one beyond
    // the grid's end at 1000.
    if (Bl().HVACDAY != 1 && Bl().Bl_TwoZone != 1) DiagramText(1, 50, 1070, d + name);
    return;
  }
  // On paper the indoor diagram's title stands above its grid, a temperature diagram's under
  // its scale.
  const bool paper = DiagramOnPaper();
  // On paper an indoor title at 51 lies above the axis range 10..45 and is still printed, because
  // Stroke cuts lines but texts are not cut.
  const double y = layout == Layout::Indoor     ? (paper ? kIndoorPaperTitleY : 44)
                   : layout == Layout::Temperature ? (paper ? kTemperaturePaperTitleY : -30)
                                                   : 1.07 * S;
  if (!dayPart)
    DiagramText(1, 50, y, name);
  else
    DiagramText(1, 50, y, two ? u + " " + d + name : d + name);
}

// Duration marks along the x axis of the power and flow layouts, from the axis start.
void PercentAxis(double L, Long axis) {
  // Above 0, the axis shows just the part of the duration from this percentage on.
  const double a = appState().Pv_PowerAxisStart;
  // i is the percentage that decides length and figure, x the place in the diagram. The longer
  // marks are drawn over the shorter: with L 1000 they reach 12.5, 16.7 at the tens and 25 at the
  // twenties, where the figure stands too.
  auto mark = [&](double i, double x) {
    DiagramLine(x, 0, x, -L / 80, axis);
    if (std::fmod(i, 10) == 0) DiagramLine(x, 0, x, -L / 60, axis);
    if (std::fmod(i, 20) == 0) {
      DiagramLine(x, 0, x, -L / 40, axis);
      DiagramText(1, x, -L / 12, Num(i));
    }
  };
  if (a > 0) {
    // With a 50, the mark for 75 % lands at 25 * 100 / 50 = 50. The tens and twenties are met only
    // when a is a whole number. For a from 99 up the loop does not run, so the divisor 100 - a
    // cannot become 0 inside it.
    for (double i = a + 1; i <= 99; i += 1) mark(i, (i - a) * 100 / (100 - a));
  } else {
    // The whole axis has percentages equal to x, so one value serves for both; a mark at every
    // fifth is enough here.
    for (int i = 5; i <= 95; i += 5) mark(i, i);
  }
}

void IndoorLayout(Integer pane, Long axis, Long grid) {
  Bold(false);
  DiagramText(1, 50, DiagramOnPaper() ? kIndoorPaperHeadingY : 45.5, AxisText(kIndoorHeadingText));
  Bold(true);
  PaneTitle(Layout::Indoor, pane, 0);
  Pen(-1);
  for (int y = 12; y <= 44; ++y) DiagramLine(0, y, 100, y, grid);
  Pen(4);
  DiagramLine(0, 10, 100, 10, axis);
  if (popt().HourScale) {
    DrawDiagramScale(1, HourCode(Layout::Indoor, pane), axis);
  } else {
    if (pane == 1 || pane == 2)
      DiagramText(1, 50, DiagramOnPaper() ? 8 : 11.5, AxisText(pane == 1 ? kDayHoursText : kNightHoursText));
    if (popt().DiagOption_m2(0) == 0) {
      // On paper the marks point inwards: the paper ends the lines at the grid's edge.
      const double mark = DiagramOnPaper() ? 10.5 : 9.5;
      for (int x = 5; x <= 95; x += 5) {
        DiagramLine(x, 10, x, mark, axis);
        if (x % 20 == 0) DiagramText(1, x, 9, Num(x));
      }
    } else {
      const double mark = DiagramOnPaper() ? 10.5 : 9.5;
      for (int i = 50; i <= 100; ++i) {
        // The axis covers 50..100 %, so a percent is two units wide: 50 lands at 0, 60 at 20 and
        // 100 at 100.
        const double x = 2.0 * i - 100;
        DiagramLine(x, 10, x, mark, axis);
        if (i % 10 == 0) DiagramText(1, x, 9, Num(i));
      }
    }
  }
  DiagramTextVertical(Outside(-10), -20, AxisText(kTemperatureText));
  DiagramText(0, Outside(-10), 35, "[°C]");
  DiagramLine(0, 10, 0, 45, axis);
  DiagramLine(100, 10, 100, 45, axis);
  for (int y = 10; y <= 45; y += 5) {
    DiagramLine(0, y, -1.5, y, axis);
    DiagramLine(100, y, 101.5, y, axis);
  }
  // Longer marks over the short ones at the tens, with a figure on both sides. The figures go
  // through Outside, the marks do not, so marks shrink with a half place while the figures keep
  // their distance.
  for (int y = 10; y <= 40; y += 10) {
    DiagramLine(0, y, -2, y, axis);
    DiagramLine(100, y, 102, y, axis);
    DiagramText(3, Outside(-5), y, Num(y));
    DiagramText(2, Outside(105), y, Num(y));
  }
  for (int y = 11; y <= 44; ++y) {
    DiagramLine(100, y, 100.7, y, axis);
    DiagramLine(0, y, -0.7, y, axis);
  }
  DiagramLine(100, 35, 101.5, 35, axis);
  DiagramLine(100, 40, 102, 40, axis);
  DiagramLine(100, 45, 101.5, 45, axis);
  DiagramText(2, Outside(105), 40, Num(40));
}

void TemperatureLayout(Integer pane, Long axis, Long grid) {
  // Type 0 is the climate's own diagram; the other types that come here show the building and get
  // another heading.
  const bool climate = appState().DiagramType == 0;
  if (climate) {
    DiagramText(1, 50, 32, AxisText(kClimateTempHeadingText));
  } else {
    Bold(false);
    DiagramText(1, 40, 45, AxisText(kBuildingTempHeadingText));
    Bold(true);
  }
  PaneTitle(Layout::Temperature, pane, 0);
  Pen(-1);
  for (int y = -30; y <= 30; y += 2) DiagramLine(0, y, 100, y, grid);
  Pen(4);
  DiagramLine(0, 0, 100, 0, axis);
  if (popt().HourScale) {
    DrawDiagramScale(-1, HourCode(Layout::Temperature, pane), axis);
  } else {
    // On paper along the grid's lower edge, its marks inwards, clear of the curves.
    const bool paper = DiagramOnPaper();
    // Stroke cuts temperature lines at -30 on paper, so marks pointing down from there would
    // vanish. Upwards they run from -30 to -29, and to -28.5 at the twenties.
    const double y0 = paper ? kTemperaturePaperScaleY : 0, mark = paper ? 1 : -1;
    for (int x = 5; x <= 95; x += 5) {
      DiagramLine(x, y0, x, y0 + mark, axis);
      if (x % 20 == 0) {
        DiagramLine(x, y0, x, y0 + 1.5 * mark, axis);
        DiagramText(1, x, paper ? y0 - 0.5 : -4, Num(x));
      }
    }
    // Under the paper grid the rows follow each other at 0.4 cm: figures at -30.5 (24.6 cm), this
    // caption at -32.5 (25.0 cm) and the pane title at -34.5 (25.4 cm).
    DiagramText(1, 50, paper ? y0 - 2.5 : -6,
                pane == 1 ? AxisText(kDayHoursText) : pane == 2 ? AxisText(kNightHoursText) : std::string("[%]"));
  }
  DiagramTextVertical(Outside(-10), -20, AxisText(kTemperatureText));
  DiagramText(0, Outside(-10), 35, "[°C]");
  DiagramLine(0, -30, 0, 30, axis);
  // The right side goes on to 45 while the left one ends at 30, which is why the two loops for the
  // fine marks below have different ends.
  DiagramLine(100, -30, 100, 45, axis);
  for (int y = -30; y <= 30; y += 5) {
    DiagramLine(0, y, -1.5, y, axis);
    DiagramLine(100, y, 101.5, y, axis);
  }
  for (int y = -30; y <= 30; y += 10) {
    DiagramLine(0, y, -2, y, axis);
    DiagramLine(100, y, 102, y, axis);
    DiagramText(3, Outside(-5), y, Num(y));
    DiagramText(2, Outside(105), y, Num(y));
  }
  for (int y = -29; y <= 44; ++y) DiagramLine(100, y, 100.7, y, axis);
  for (int y = -29; y <= 29; ++y) DiagramLine(0, y, -0.7, y, axis);
  DiagramLine(100, 35, 101.5, 35, axis);
  DiagramLine(100, 40, 102, 40, axis);
  DiagramLine(100, 45, 101.5, 45, axis);
  DiagramText(2, Outside(105), 40, Num(40));
}

void PowerLayout(Integer pane, Long axis, Long grid, std::optional<int>& stage) {
  // Held as a double so that the fractions of S below are not cut to whole numbers. Positions up
  // and down are fractions of S, which keeps the layout the same for every scale.
  const double S = appState().DiagramScale;
  Bold(false);
  DiagramText(1, 50, -0.3 * S, AxisText(kPowerHeadingText));
  Bold(true);
  PaneTitle(Layout::Power, pane, S);
  // Set after the heading and title: an error in those leaves the stage empty, and the message
  // then shows no number.
  stage = 0;
  Pen(-1);
  // A line at each twentieth of the scale, from a quarter below zero to the top: 2 W/m² apart with
  // S 40, 5 apart with S 100.
  for (int i = -10; i <= 40; i += 2) DiagramLine(0, i * S / 40, 100, i * S / 40, grid);
  stage = 1;
  Pen(5);
  DiagramLine(0, 0, 100, 0, axis);
  if (popt().HourScale) {
    DrawDiagramScale(0, HourCode(Layout::Power, pane), axis);
  } else {
    DiagramText(1, 50, -S / 6, AxisText(kDurationText));
    stage = 2;
    PercentAxis(S, axis);
  }
  stage = 3;
  DiagramTextVertical(Outside(-10), -S / 8, AxisText(kPowerText));
  DiagramText(0, Outside(-10), S, "[W/m²]");
  DiagramLine(0, -S / 4, 0, S, axis);
  DiagramLine(100, -S / 4, 100, S, axis);
  stage = 4;
  // Five equal steps of S / 4. With S 40 the figures are -10, 0, 10, 20, 30 and 40; with S 100
  // they run from -25 to 100.
  for (int i = -10; i <= 40; i += 10) {
    const double y = i * S / 40;
    DiagramLine(0, y, -2, y, axis);
    DiagramLine(100, y, 102, y, axis);
    DiagramText(3, Outside(-5), y, Num(y));
    DiagramText(2, Outside(105), y, Num(y));
  }
  DiagramText(1, 50, -0.6 * S, AxisText(kRoomTempStripText));
  // Places a room temperature in the strip beyond the power grid, which ends at -0.25 S. 20
  // degrees gives -(5 / 75 + 0.3) S = -0.367 S, 25 gives -0.433 S and 30 gives -0.5 S, where the
  // strip's side lines end.
  auto stripY = [S](int t) { return -((t - 15) / 75.0 + 0.3) * S; };
  Pen(-1);
  for (int t = 20; t <= 30; t += 5) DiagramLine(0, stripY(t), 100, stripY(t), grid);
  Pen(4);
  DiagramLine(0, -0.35 * S, 0, -0.5 * S, axis);
  DiagramLine(100, -0.35 * S, 100, -0.5 * S, axis);
  for (int t = 20; t <= 30; t += 5) {
    const double y = stripY(t);
    DiagramLine(0, y, -2, y, axis);
    DiagramLine(100, y, 102, y, axis);
    DiagramText(3, Outside(-5), y + 0.025 * S, Num(t));
    DiagramText(2, Outside(105), y + 0.025 * S, Num(t));
  }
  stage = 5;
}

void FlowLayout(Integer pane, Long axis, Long grid, std::optional<int>& stage) {
  Bold(false);
  DiagramText(1, 10, 1000, "Luftflöde [l/s.m²]");
  DiagramText(1, 90, 1000, "Verkningsgrad [%]");
  Bold(true);
  PaneTitle(Layout::Flow, pane, 0);
  stage = 0;
  Pen(1);
  const BalanceTables& t = balanceTables();
  const int u = runTables().USERDAY_I;
  double m = 0;
  // Both flows of the user day shown share one scale, so the larger decides. When the pane has no
  // used class the loop does not run, m stays 0 and the top becomes 1.
  for (int c = t.Kv_LowestUsedClass.at(pane); c <= t.Kv_HighestUsedClass.at(pane); ++c)
    m = std::max({m, static_cast<double>(t.Lv_SupplyAirFlow.at(u, 1, c)), static_cast<double>(t.Lv_SupplyAirFlow.at(u, 2, c))});
  const FlowScaleChoice scale = ChooseFlowScale(m);
  const double F = scale.top, s = scale.step;
  // Stored for code that reads flowDiagramScale; together with the factor below it describes the
  // grid drawn here and is replaced at the next flow drawing.
  flowDiagramScale().FlowDiagramScale = static_cast<Single>(F);
  DiagramBox(0, 0, -0.5, 1000, kFlowBarColour);
  Pen(1);
  // The number of steps up to the top. The added tenth of a step keeps a rounded quotient such as
  // 9.9999 from losing the last line: top 1 with step 0.1 gives 10.1 and so 10.
  const int steps = static_cast<int>(std::floor((F + s / 10) / s + 1e-9));
  // The vertical axis runs 0..1000 whatever the top is. With top 5 and step 1, the lines lie at 0,
  // 200, 400, 600, 800 and 1000.
  for (int j = 0; j <= steps; ++j) DiagramLine(0, j * s / F * 1000, 100, j * s / F * 1000, grid);
  stage = 1;
  Pen(4);
  DiagramLine(0, 0, 100, 0, axis);
  if (popt().HourScale) {
    DrawDiagramScale(2, HourCode(Layout::Flow, pane), axis);
  } else {
    DiagramText(1, 50, 1000.0 / 6, AxisText(kDurationText));
    stage = 2;
    PercentAxis(1000, axis);
  }
  stage = 3;
  stage = 4;
  // Fewer decimals for larger tops: 100 is written without, 10 and 20 with one, 5 and below with
  // two.
  const char* pattern = F > 99 ? "0" : F > 9 ? "0.0" : "0.00";
  // Diagram units per unit of flow: with top 2 a flow of 1.5 stands at 1.5 * 500 = 750.
  flowDiagramScale().FlowDiagramFactor = static_cast<Single>(1000 / F);
  for (int j = 0; j <= steps; ++j) {
    const double y = j * s / F * 1000;
    DiagramLine(0, y, -1, y, axis);
    DiagramText(3, Outside(-5), y, Format(j * s, pattern));
  }
  DiagramLine(0, 0, 0, 1000, axis);
  Pen(4);
  // The right side has a scale of its own, ten units per percent, independent of the flow's top.
  for (int p = 0; p <= 100; p += 10) {
    DiagramLine(100, 10.0 * p, 101, 10.0 * p, axis);
    DiagramText(3, Outside(105), 10.0 * p, Num(p) + "%");
  }
  DiagramBox(100, 0, 100.5, 1000, kEfficiencyBarColour);
  Pen(4);
  stage = 5;
}

}  // namespace

// One state for the whole program, returned by reference, so that the values set by the flow
// layout are seen by later callers.
FlowDiagramScaleState& flowDiagramScale() {
  static FlowDiagramScaleState state;
  return state;
}

FlowScaleChoice ChooseFlowScale(double m) {
  // The logarithm below needs a positive value; an empty run gets top 1 with ten steps.
  if (m <= 0) return {1, 0.1};
  // The next power of ten strictly above m, which is then reduced to a fifth or a half if m still
  // fits. 7 gives top 10 with step 1, 3 gives 5 with step 1, and 1.5 gives 2 with step 1. An exact
  // 10 starts from 100 and ends at 20 with step 10.
  double F = std::pow(10.0, std::floor(std::log10(m)) + 1);
  double s = F / 10;
  if (m <= 0.2 * F) {
    F *= 0.2;
    s = F / 2;
  } else if (m <= 0.5 * F) {
    F *= 0.5;
    s = F / 5;
  }
  return {F, s};
}

void DrawResultAxes(Integer& pane, Long /*secondColour*/, Long axisColour, Long gridColour) {
  // The power layout would otherwise collapse onto zero, and the power mapping raises an error for
  // a scale of 0. The 40 stays in the shared state.
  if (appState().DiagramScale == 0) appState().DiagramScale = 40;
  // Declared outside the try so that the handler can still read how far the layout came. The
  // indoor and temperature layouts do not set it.
  std::optional<int> stage;
  try {
    switch (LayoutOf(appState().DiagramType)) {
      case Layout::Indoor: IndoorLayout(pane, axisColour, gridColour); break;
      case Layout::Temperature: TemperatureLayout(pane, axisColour, gridColour); break;
      case Layout::Power: PowerLayout(pane, axisColour, gridColour, stage); break;
      case Layout::Flow: FlowLayout(pane, axisColour, gridColour, stage); break;
    }
  } catch (const std::exception& e) {
    // Errors end here with the pointer put back and a message; the caller gets no exception, and
    // the strokes made so far remain.
    SetMainWindowPointer(kPointerDefault);
    MsgBox(std::string(e.what()) + "  Pv_DayPart = " + CStr(static_cast<Long>(pane)) + "\n" + AxisText(kStageText) +
               (stage ? CStr(static_cast<Long>(*stage)) : std::string()),
           vbExclamation, "Modul:GLOBAL:Axlar");
  }
}

}  // namespace qn7
