/*
 * Places texts on the surface that the current settings select. A text's point is mapped, shifted
 * by the text's measured size according to the alignment code, and made the canvas's current
 * position before Print. On the page the sizes are turned into centimetres, and the fitting
 * functions move the span into the printable area and set the position; on a picture the position
 * is set directly. Vertical text counts with the shared DiagramCurveIndex, so it must not be
 * called from inside a loop that runs on the same counter.
 */
#include "printing/diagrams/diagram_text.h"

#include <algorithm>
#include <vector>

#include "common/app_state.h"
#include "platform/canvas.h"
#include "printing/diagrams/diagram_target.h"
#include "runtime/runtime_error.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // Tested from the highest threshold down, since a four-byte lead also passes the lower tests.
    // "°C" gives the two-byte "°" and then "C". A sequence cut off at the end is taken as short as
    // it is, and the loop ends.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

double LeftOf(Integer code, double x, double w) {
  // With x 10 and width 4, a centred text starts at 8, one with code 4 at 6, the others at 10.
  return code == 1 || code == 3 ? x - w / 2 : code == 4 ? x - w : x;
}
double TopOf(Integer code, double y, double h) { return code == 2 || code == 3 ? y - h : y; }
bool Positioned(Integer code) { return code >= 0 && code <= 4; }

Canvas& PageCanvas() {
  // Looks at the preview setting alone, not at ActivePrint, so the fitting functions address a
  // page even while the diagram goes to a picture.
  return DiagramSurfaceCanvas(popt().prints().preview ? DiagramSurface::PreviewPage : DiagramSurface::Printer);
}

bool FitSpan(double& a, double& b, double lo, double hi, double margin, double scale, bool across) {
  const double w = b - a;
  // The current position is left alone here too. DiagramText then prints at the position set
  // before, while DiagramTextVertical drops the character.
  if (hi - lo < w) return false;
  if (b > hi) {
    // In an area 1..20 with margin 0.2, the span 19.5..20.5 gets the start 20 - 1 - 0.2 = 18.8.
    // The test for lo comes afterwards, because this shift can push the start below it.
    a = hi - w - margin;
    b = hi;
  }
  if (a < lo) a = lo + margin;
  Canvas& page = PageCanvas();
  // Spans are in centimetres and the page's position is in device units, hence the scale.
  if (across)
    page.SetCurrentX(a * scale);
  else
    page.SetCurrentY(a * scale);
  return true;
}

}  // namespace

bool DiagramFitSpanX(double& a, double& b) {
  const PrinterProp& p = popt().prints();
  return FitSpan(a, b, p.Min_X, p.Max_X, 0, p.Scale_X1, true);
}

bool DiagramFitSpanY(double& a, double& b) {
  const PrinterProp& p = popt().prints();
  return FitSpan(a, b, p.Min_Y, p.Max_Y, 0.2, p.Scale_Y1, false);
}

void DiagramText(Integer code, double x, double y, const std::string& text) {
  // Runs before the surface is looked up, so a text counts as a step even when drawing it fails.
  if (const auto& step = diagramPrintServices().StepProgress) step();
  const DiagramSurface s = CurrentDiagramSurface();
  Canvas& target = DiagramSurfaceCanvas(s);
  if (DiagramOnPage(s)) {
    // The preview page is a page of the printer's paper: the text takes the printer's road.
    const PrinterProp& p = popt().prints();
    const double px = DiagramPageX(x);
    const double py = appState().DiagramType == 4 ? y : DiagramPageY(y);
    // The canvas measures in device units; dividing by the scale gives centimetres, the unit of px
    // and py.
    const double w = target.TextWidth(text) / p.Scale_X1;
    const double h = target.TextHeight(text) / p.Scale_Y1;
    if (Positioned(code)) {
      double left = LeftOf(code, px, w), right = left + w;
      DiagramFitSpanX(left, right);
      double top = TopOf(code, py, h), bottom = top + h;
      DiagramFitSpanY(top, bottom);
    }
  } else {
    const double sx = DiagramScreenX(x);
    const double sy = DiagramScreenY(y);
    // On a picture, code 4 sets no position, and the text goes to the canvas's current one.
    if (Positioned(code) && code != 4) {
      target.SetCurrentX(LeftOf(code, sx, target.TextWidth(text)));
      target.SetCurrentY(TopOf(code, sy, target.TextHeight(text)));
    }
  }
  target.Print(text);
}

void DiagramTextCentredWithin(double x, double y, const std::string& text, double lo, double hi) {
  const DiagramSurface s = CurrentDiagramSurface();
  if (!DiagramOnPage(s)) {
    // DiagramText makes the progress step itself, so this branch returns before the one below.
    DiagramText(1, x, y, text);
    return;
  }
  if (const auto& step = diagramPrintServices().StepProgress) step();
  Canvas& target = DiagramSurfaceCanvas(s);
  const PrinterProp& p = popt().prints();
  const double w = target.TextWidth(text) / p.Scale_X1;
  const double h = target.TextHeight(text) / p.Scale_Y1;
  // At place 1 with lo 0 and hi 100, a text 1 cm wide centred on x 100 would start at 14.5 cm; it
  // is moved back to 14 so that it ends at 15. The max lets a text wider than lo..hi start at lo
  // instead of giving std::clamp crossed limits.
  double left = std::clamp(DiagramPageX(x) - w / 2, DiagramPageX(lo), std::max(DiagramPageX(lo), DiagramPageX(hi) - w));
  double right = left + w;
  DiagramFitSpanX(left, right);
  double top = appState().DiagramType == 4 ? y : DiagramPageY(y), bottom = top + h;
  DiagramFitSpanY(top, bottom);
  target.Print(text);
}

void DiagramTextVertical(double x, double y, const std::string& text) {
  const DiagramSurface s = CurrentDiagramSurface();
  Canvas& target = DiagramSurfaceCanvas(s);
  const std::vector<std::string> chars = Characters(text);
  Integer& h = DiagramCurveIndex();
  if (DiagramOnPage(s)) {
    const PrinterProp& p = popt().prints();
    const double x0 = DiagramPageX(x);
    double y0 = 0;
    if (appState().DiagramType < 1) {
      y0 = 18.5 - 0.2 * y;
    } else {
      if (appState().DiagramScale == 0) Raise(Err::DivisionByZero);
      y0 = 13.5 + 10 * y / appState().DiagramScale;
    }
    const double whole = target.TextHeight(text) / p.Scale_Y1;
    // h is the shared counter and stands at the number of characters + 1 afterwards.
    for (h = 1; h <= static_cast<Integer>(chars.size()); ++h) {
      const std::string& c = chars[static_cast<std::size_t>(h - 1)];
      const double w = target.TextWidth(c) / p.Scale_X1;
      double left = x0 - w / 2, right = left + w;
      // A letter's line under the one before, so that the letters do not run into each other.
      double top = y0 + whole / 2 + (h - 1) * whole, bottom = top + target.TextHeight(c) / p.Scale_Y1;
      // Taken before the vertical fit so that both run and set their half of the position. A
      // character that fits in neither or only one direction is left out.
      const bool across = DiagramFitSpanX(left, right);
      if (DiagramFitSpanY(top, bottom) && across) target.Print(c);
    }
  } else {
    const double x0 = DiagramScreenX(x);
    double y0 = 0;
    if (appState().DiagramType < 1) {
      y0 = 500 + 15 * y;
    } else {
      if (appState().DiagramScale == 0) Raise(Err::DivisionByZero);
      y0 = 230 + 670 * y / appState().DiagramScale;
    }
    // front() is undefined on an empty list, hence the test. The first character's height serves
    // as the line spacing for the whole column.
    const double first = chars.empty() ? 0 : target.TextHeight(chars.front());
    for (h = 1; h <= static_cast<Integer>(chars.size()); ++h) {
      const std::string& c = chars[static_cast<std::size_t>(h - 1)];
      target.SetCurrentX(x0 - target.TextWidth(c) / 2);
      target.SetCurrentY(y0 + (h - 1) * first);
      target.Print(c);
    }
  }
}

}  // namespace qn7
