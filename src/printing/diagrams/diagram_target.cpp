/*
 * Draws strokes given in diagram values on whichever canvas the settings select at the moment of
 * the call. A line or box goes through Stroke, which finds the surface, maps both ends with the
 * page or the screen formulas and hands them to the canvas. Paper adds steps that the pictures do
 * without: temperature lines are cut at their axis, points are held inside the printable area, and
 * white becomes black. Width and text colour are set by separate calls on the current surface, so
 * they belong after a switch of surface and before the strokes or texts they are meant for.
 */
#include "printing/diagrams/diagram_target.h"

#include <algorithm>
#include <cmath>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "common/curve_table.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/main_window_services.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kLineWidthErrorText = 2707;
constexpr int kNoPicture = 340;  // a control array element that does not exist

struct Place {
  double ox = 0;
  double fx = 0;
};

// Place 1 spreads x 0..100 over 5..15 cm, place 2 over 5..10 cm and place 3 over 13..18 cm.
// Another place gives factor 0, which puts every x at 5 cm.
Place PrintPlace() {
  const Single p = appState().DiagramPrintPlace;
  if (p == 1) return {0, 1};
  if (p == 2) return {0, 0.5};
  if (p == 3) return {8, 0.5};
  return {};
}

// The indoor-temperature diagram is centred on 23 degrees at twice the scale.
struct TypeShift {
  double c = 0;
  double k = 1;
};
// With type -2, 23 degrees maps to 0 and 45 to (45 - 23) * 2 = 44. The range 10..45 then takes 14
// cm of the page, close to the 15 cm that -30..45 takes at single scale.
TypeShift Shift() { return appState().DiagramType == -2 ? TypeShift{-23, 2} : TypeShift{0, 1}; }

double PerScale(double y) {
  const Integer s = appState().DiagramScale;
  // y is a double, so a division by zero would give an infinite or undefined position and no
  // error; raising here stops the stroke instead.
  if (s == 0) Raise(Err::DivisionByZero);
  return y / s;
}

// The printer's clamping into its printable area, 0.01 cm inside, and its device scale.
double DeviceX(double cm) {
  const PrinterProp& p = popt().prints();
  // The inner max keeps the upper limit from falling below the lower one in an area narrower than
  // 0.02 cm, as std::clamp requires. x and y are clamped separately, so a slanted line that leaves
  // the area changes its direction.
  return std::clamp(cm, static_cast<double>(p.Min_X) + 0.01, std::max(p.Min_X + 0.01, p.Max_X - 0.01)) * p.Scale_X1;
}
double DeviceY(double cm) {
  const PrinterProp& p = popt().prints();
  return std::clamp(cm, static_cast<double>(p.Min_Y) + 0.01, std::max(p.Min_Y + 0.01, p.Max_Y - 0.01)) * p.Scale_Y1;
}

// The page mapping, clamped into the printable area in the printer's units; the preview page is
// a page of the printer's paper and takes the same road, so that it shows what prints. The
// pictures take the screen mapping.
CanvasPoint MapPoint(DiagramSurface s, double x, double y) {
  if (DiagramOnPage(s)) return {DeviceX(DiagramPageX(x)), DeviceY(DiagramPageY(y))};
  return {DiagramScreenX(x), DiagramScreenY(y)};
}

Long PaperColour(DiagramSurface s, Long colour) {
  return DiagramOnPage(s) && colour == kColourWhite ? kColourBlack : colour;
}

// The value range of a temperature diagram's axis: -30 to 45 degrees, the indoor one 10 to 45.
bool ClipToTemperatureAxis(double& x1, double& y1, double& x2, double& y2) {
  const double lo = appState().DiagramType == -2 ? 10 : -30, hi = 45;
  // Ends beyond the same bound leave nothing to draw. Ends beyond opposite bounds go on and are
  // cut one after the other.
  if ((y1 < lo && y2 < lo) || (y1 > hi && y2 > hi)) return false;
  const auto cut = [&](double& xa, double& ya, double xb, double yb) {
    const double edge = ya < lo ? lo : ya > hi ? hi : ya;
    // An end inside the range stays, and a level line would divide by zero below. With the bound
    // at 10, the line (0, 0) to (10, 20) is cut at x 0 + 10 * 10 / 20 = 5 and starts at (5, 10); x
    // is moved first because it needs the old ya.
    if (edge == ya || yb == ya) return;
    xa += (xb - xa) * (edge - ya) / (yb - ya);
    ya = edge;
  };
  cut(x1, y1, x2, y2);
  cut(x2, y2, x1, y1);
  return true;
}

void Stroke(double x1, double y1, double x2, double y2, Long colour, LineForm form) {
  const DiagramSurface s = CurrentDiagramSurface();
  // On paper a temperature curve ends at its axis: below it lies the pane's caption.
  if (DiagramOnPage(s) && form == LineForm::Line && appState().DiagramType < 1 &&
      !ClipToTemperatureAxis(x1, y1, x2, y2))
    return;
  Canvas& target = DiagramSurfaceCanvas(s);
  const CanvasPoint a = MapPoint(s, x1, y1);
  const CanvasPoint b = MapPoint(s, x2, y2);
  if (form == LineForm::FilledBox) target.SetFillStyle(fill_style::Solid);
  target.Line(a.x, a.y, b.x, b.y, PaperColour(s, colour), form);
}

}  // namespace

DiagramPrintServices& diagramPrintServices() {
  static DiagramPrintServices services;
  return services;
}

Integer& DiagramCurveIndex() {
  static Integer index = 0;
  return index;
}

void ClearDiagramCurves(CurveTable& t, Integer d, Integer hi) {
  // A reference to the shared counter: the loops leave it at CurveCount + 1, so a caller must not
  // be counting with it around this call.
  Integer& k = DiagramCurveIndex();
  for (int c = CurveTable::kFirstClass; c <= CurveTable::kLastClass; ++c) {
    t.CurvePlotY(d, 0, c) = 0;
    for (k = 1; k <= t.CurveCount; ++k) t.CurvePlotY(d, k, c) = CurveTable::kNoPoint;
  }
  // Must follow the loop above, which sets row 0 to 0 in these classes too. The max keeps the
  // start inside the table when hi is small.
  for (int c = std::max<int>(hi - 1, CurveTable::kFirstClass); c <= CurveTable::kLastClass; ++c) t.CurvePlotY(d, 0, c) = 100;
}

DiagramSurface CurrentDiagramSurface() {
  const PrinterProp& p = popt().prints();
  // An active print outranks the copy picture; VarakPropType counts only while ActivePrint is 0.
  if (p.ActivePrint != 0) return p.preview ? DiagramSurface::PreviewPage : DiagramSurface::Printer;
  return popt().VarakPropType != 0 ? DiagramSurface::CopyPicture : DiagramSurface::ResultPane;
}

Canvas& DiagramSurfaceCanvas(DiagramSurface surface) {
  Canvas* canvas = nullptr;
  switch (surface) {
    case DiagramSurface::Printer: return CurrentPrinter();
    case DiagramSurface::PreviewPage:
      if (const auto& page = diagramPrintServices().PreviewPage) canvas = page();
      break;
    case DiagramSurface::CopyPicture:
      if (const auto& copy = diagramPaneSurfaces().CopyPane) canvas = copy();
      break;
    case DiagramSurface::ResultPane: {
      const Integer pane = appState().Pv_DayPart;
      // Panes 0 and 3 end here in the error. DiagramLine avoids that for 0 by choosing pane 1
      // first.
      if (pane < 1 || pane > 2) throw RuntimeError(kNoPicture);
      if (const auto& result = diagramPaneSurfaces().ResultPane) canvas = result(pane);
      break;
    }
  }
  // A hook that is not installed and a hook that returns null lead to the same error.
  if (canvas == nullptr) throw RuntimeError(kNoPicture);
  return *canvas;
}

double DiagramPlaceFactor() {
  // Callers divide by the result, so a place with factor 0 is reported as 1.
  const double fx = PrintPlace().fx;
  return DiagramOnPaper() && fx > 0 ? fx : 1.0;
}

double DiagramPageX(double x) {
  const Place p = PrintPlace();
  return 5 + p.ox + 0.1 * p.fx * x;
}

double DiagramPageY(double y) {
  if (appState().DiagramType < 1) {
    const TypeShift t = Shift();
    return 18.5 - 0.2 * t.k * (y + t.c);
  }
  return 13.5 + 10 * PerScale(y);
}

double DiagramScreenX(double x) { return 100 + 6 * x; }

double DiagramScreenY(double y) {
  const Integer type = appState().DiagramType;
  if (type < 1) {
    const TypeShift t = Shift();
    return 500 - 15 * t.k * (y + t.c);
  }
  if (type == 4) return y;
  return 230 + 670 * PerScale(y);
}

void DiagramLine(double x1, double y1, double x2, double y2, Long colour) {
  // The change stays in the shared state, so a text drawn afterwards, which has no such step,
  // finds pane 1 as well.
  if (appState().Pv_DayPart == 0) appState().Pv_DayPart = 1;
  try {
    Stroke(x1, y1, x2, y2, colour, LineForm::Line);
  } catch (const std::exception&) {
    // A stroke that cannot be drawn is left out; the diagram goes on.
  }
}

void DiagramBox(double x1, double y1, double x2, double y2, Long colour) {
  try {
    Stroke(x1, y1, x2, y2, colour, LineForm::FilledBox);
  } catch (const std::exception&) {
  }
}

void DiagramCurveStroke(double x0, double y0, double x1, double y1, Long colour) {
  if (appState().Pl_CurvesAsBars != 0) {
    DiagramLine(x0, y0, x0, y1, colour);
    DiagramLine(x0, y1, x1, y1, colour);
  } else {
    DiagramLine(x0, y0, x1, y1, colour);
  }
}

void DiagramDrawWidth(double& width) {
  const DiagramSurface s = CurrentDiagramSurface();
  // Fetched outside the try: a missing surface reaches the caller as an error, while a canvas that
  // fails on the style or width leads to the message below.
  Canvas& target = DiagramSurfaceCanvas(s);
  try {
    const bool dotted = width < 0;
    double pixels = 1;
    switch (s) {
      case DiagramSurface::Printer:
      case DiagramSurface::PreviewPage:
        if (dotted && -width < 1) width = -1;
        if (!dotted && width < 1) width = 1;
        // The sign only carries the dotted style and is dropped before rounding down, so -2.7
        // gives a dotted line of width 2.
        pixels = std::floor(std::abs(width));
        break;
      // Pictures take a quarter of the width, at least 1: 8 gives 2, while 5 and -1 give 1. Here
      // the caller's width is not changed.
      default: pixels = std::max(std::floor(std::abs(width) / 4), 1.0); break;
    }
    target.SetDrawStyle(dotted ? draw_style::Dot : draw_style::Solid);
    target.SetDrawWidth(static_cast<Integer>(std::min(pixels, 32767.0)));
  } catch (const std::exception&) {
    MsgBox(popt().Language().Strings(kLineWidthErrorText) + Format(width) + ")", vbExclamation, "Modul:GLOBAL.LineW");
  }
}

void DiagramForeColor(Long colour) {
  DiagramSurfaceCanvas(CurrentDiagramSurface()).SetForeColor(colour);
}

void YieldToEvents() { ProcessPendingEvents(); }

}  // namespace qn7
