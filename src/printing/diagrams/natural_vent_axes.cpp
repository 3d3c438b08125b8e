/*
 * Draws the frame in which natural-ventilation curves are shown: headings, grid, duration axis, a
 * temperature part above it and an air-change strip below. The strip's full scale comes from the
 * largest rate among the run's classes and is stored in AirChangeScale, so the frame has to be
 * drawn before a curve is scaled by that value. Drawing goes step by step through the line and
 * text primitives; an error ends it with a message, and what was drawn until then remains.
 */
#include "printing/diagrams/natural_vent_axes.h"

#include <algorithm>
#include <exception>
#include <string>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/diagram_scale.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

constexpr Integer kVentTemperatureText = 544;
constexpr Integer kVentDayText = 2675, kVentNightText = 2676;
constexpr Integer kVentDayHoursText = 2677, kVentNightHoursText = 2678;
constexpr Integer kVentStageText = 2687;
// Heat capacity of air per volume, J/(m³ K).
constexpr double kAirHeatPerVolume = 1215.6;

struct AirChangeRow {
  double above;
  Single scale;
};
// Ordered from the largest bound down, because the search takes the first row that m exceeds. From
// the second row on, a row's scale equals the bound of the row before, so a rate of exactly 300
// gets scale 300 and fills the strip.
constexpr AirChangeRow kAirChangeRows[] = {{300, 3000}, {150, 300}, {90, 150}, {60, 90}, {30, 60},
                                           {15, 30},    {9, 15},    {6, 9},    {3, 6},   {1.5, 3},
                                           {0.9, 1.5},  {0.6, 0.9}, {0.3, 0.6}, {0.15, 0.3}, {0, 0.15}};

std::string VentText(Integer n) { return popt().Language().Strings(n); }
// Takes the width by value, so that constants can be passed and the width written back by
// DiagramDrawWidth is dropped.
void VentPen(double width) { DiagramDrawWidth(width); }
void VentBold(bool on) { DiagramSurfaceCanvas(CurrentDiagramSurface()).SetFontBold(on); }

// Draws the marks outwards from both sides, at x below 0 and above 100. A longMark of 0 leaves the
// long pair out.
void VentMarks(double y, double shortMark, double longMark, Long axis) {
  DiagramLine(0, y, -shortMark, y, axis);
  DiagramLine(100, y, 100 + shortMark, y, axis);
  if (longMark > 0) {
    DiagramLine(0, y, -longMark, y, axis);
    DiagramLine(100, y, 100 + longMark, y, axis);
  }
}

void VentLayout(Integer pane, Long axis, Long grid) {
  VentBold(false);
  DiagramText(1, 50, 45.5, "Byggnadens inomhustemperatur självdrag");
  VentBold(true);
  const std::string name = ShownClimateName(MyClimate().Name);
  DiagramText(1, 50, 40, pane == 1 ? VentText(kVentDayText) + name : pane == 2 ? VentText(kVentNightText) + name : name);
  // A negative width asks for dotted lines, here for the grid; the 4 further down returns to solid
  // ones for the axes.
  VentPen(-1);
  for (int y = 15; y <= 40; ++y) DiagramLine(0, y, 100, y, grid);
  for (int y = -30; y <= 0; ++y) DiagramLine(0, y, 100, y, grid);
  VentPen(4);
  DiagramLine(0, 10, 100, 10, axis);
  const bool warmHalf = popt().DiagOption_m2(0) != 0;
  if (popt().HourScale) {
    // Pane 1 takes the codes 11 and 12; the other panes, undivided ones included, share 21 and 22.
    DrawDiagramScale(1, pane == 1 ? (warmHalf ? 12 : 11) : (warmHalf ? 22 : 21), axis);
  } else {
    if (pane == 1 || pane == 2) DiagramText(1, 50, 11.5, VentText(pane == 1 ? kVentDayHoursText : kVentNightHoursText));
    if (!warmHalf) {
      for (int x = 5; x <= 95; x += 5) {
        DiagramLine(x, 11, x, 9, axis);
        if (x % 20 == 0) DiagramText(1, x, 9, CStr(static_cast<Long>(x)));
      }
    } else {
      for (int i = 50; i <= 100; ++i) {
        // The upper half of the duration is stretched over the full width: 50 % lands at x 0, 75 %
        // at 50 and 100 % at 100.
        const double x = 2.0 * i - 100;
        DiagramLine(x, 11, x, 9, axis);
        if (i % 10 == 0) DiagramText(1, x, 9, CStr(static_cast<Long>(i)));
      }
    }
  }
  // The upper part: indoor temperature.
  DiagramTextVertical(-8, -45, VentText(kVentTemperatureText));
  DiagramText(0, 2, 45, "[°C]");
  DiagramLine(0, 15, 0, 41, axis);
  DiagramLine(100, 15, 100, 41, axis);
  for (int y = 15; y <= 40; y += 5) VentMarks(y, 1.1, 0, axis);
  for (int y = 20; y <= 40; y += 10) {
    VentMarks(y, 0, 2, axis);
    DiagramText(3, -5, y, CStr(static_cast<Long>(y)));
    DiagramText(2, 105, y, CStr(static_cast<Long>(y)));
  }
  for (int y = 15; y <= 40; ++y) {
    DiagramLine(100, y, 100.5, y, axis);
    DiagramLine(0, y, -0.5, y, axis);
  }
  DiagramLine(100, 35, 101.5, 35, axis);
  DiagramLine(100, 40, 102, 40, axis);
  DiagramLine(100, 45, 101.5, 45, axis);
  DiagramText(2, 105, 40, CStr(static_cast<Long>(40)));
  // The lower part: air changes per hour.
  DiagramTextVertical(-8, 0, "Självdrag");
  DiagramText(0, 2, 0, "[oms/timma]");
  DiagramLine(0, 0, 0, -30, axis);
  DiagramLine(100, 0, 100, -30, axis);

  const double volume = Bv().Bv_VOLYM;
  // Checked by hand, since a double division by zero raises nothing. AirChangeScale is assigned
  // further down and so keeps its earlier value.
  if (volume == 0) Raise(Err::DivisionByZero);
  double m = 0;
  Integer& c = DiagramCurveIndex();
  // Counts with the shared counter, which stands at 101 afterwards. m starts at 0, so a run
  // without positive rates gets scale 1.
  for (c = -100; c <= 100; ++c) m = std::max(m, NaturalAirChanges(runTables().Lv_ClassLeakConductance.at(c), volume));
  const Single scale = ChooseAirChangeScale(m);
  AirChangeScale() = scale;

  for (int y = -30; y <= 0; y += 5) VentMarks(y, 1.1, 0, axis);
  for (int y = -30; y <= 0; y += 10) {
    VentMarks(y, 0, 2, axis);
    // The strip is 30 units high: with scale 3, the marks at -30, -20, -10 and 0 read 0.0, 1.0,
    // 2.0 and 3.0.
    const std::string label = Format((y + 30) / 30.0 * scale, "0.0");
    DiagramText(3, -5, y, label);
    DiagramText(2, 105, y, label);
  }
  for (int y = -30; y <= 0; ++y) {
    DiagramLine(100, y, 100.5, y, axis);
    DiagramLine(0, y, -0.5, y, axis);
  }
}

}  // namespace

Single& AirChangeScale() {
  static Single scale = 1;
  return scale;
}

double NaturalAirChanges(double conductance, double volume) {
  // W/K over J/(m³ K) gives m³/s, and 3600 turns that into an hourly flow. 121.56 W/K is 0.1 m³/s
  // or 360 m³ an hour, one change in a building of 360 m³. The caller must rule out a volume of 0.
  return conductance / volume * 3600 / kAirHeatPerVolume;
}

Single ChooseAirChangeScale(double m) {
  // A rate of 2 passes the rows down to bound 1.5 and gets scale 3. Rates above 3000 also get
  // 3000.
  for (const AirChangeRow& row : kAirChangeRows)
    if (m > row.above) return row.scale;
  return 1;
}

void DrawNaturalVentAxes(Integer& pane, Long /*secondColour*/, Long axisColour, Long gridColour) {
  // Power-type mappings divide by DiagramScale, so a 0 is replaced; the 40 stays in the shared
  // state after the drawing.
  if (appState().DiagramScale == 0) appState().DiagramScale = 40;
  try {
    VentLayout(pane, axisColour, gridColour);
  } catch (const std::exception& e) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(std::string(e.what()) + "  Pv_DayPart = " + CStr(static_cast<Long>(pane)) + "\n" + VentText(kVentStageText),
           vbExclamation, "Modul:GLOBAL:Axlar");
  }
}

}  // namespace qn7
