#pragma once
// The drawing primitives of the result diagrams. Callers pass diagram values (x along the
// duration axis 0..100, y a temperature, a power or a flow); at every call the primitive chooses
// the surface (printer, preview page, copy picture or result pane) from the print settings and
// maps the values onto it. Nothing is cached, so a caller switches surface, layout or place
// simply by changing DiagramType, DiagramScale, DiagramPrintPlace, Pv_DayPart or the settings.
// Colours are 0x00BBGGRR.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

enum class DiagramSurface { Printer, PreviewPage, CopyPicture, ResultPane };

// The surfaces the print side provides beside the result window's and the copy window's
// pictures (calc/diagram_pane.h): the preview page in page centimetres, and the progress step
// a diagram text makes. Empty: no preview page (drawing there fails like a missing window), no step.
struct DiagramPrintServices {
  std::function<Canvas*()> PreviewPage;
  std::function<void()> StepProgress;
};
DiagramPrintServices& diagramPrintServices();

// Which surface the next stroke goes to, and the canvas itself (error when there is none).
DiagramSurface CurrentDiagramSurface();
Canvas& DiagramSurfaceCanvas(DiagramSurface surface);
// The printer and the preview page: surfaces of page centimetres.
inline bool DiagramOnPage(DiagramSurface s) {
  return s == DiagramSurface::Printer || s == DiagramSurface::PreviewPage;
}

// The next stroke goes to paper (the printer or the preview page).
inline bool DiagramOnPaper() { return DiagramOnPage(CurrentDiagramSurface()); }

// The width factor of the diagram's place on paper (1 whole width, 0.5 either half); 1 on a
// screen. A caption outside the grid keeps its distance in centimetres by dividing by it.
double DiagramPlaceFactor();

// Page centimetres (before the printer's clamping and scale) and screen units of a diagram point.
double DiagramPageX(double x);
double DiagramPageY(double y);
double DiagramScreenX(double x);
double DiagramScreenY(double y);

// A line, and a box filled with the colour. An error ends the call silently: nothing drawn.
// DiagramLine first raises Pv_DayPart from 0 to 1.
void DiagramLine(double x1, double y1, double x2, double y2, Long colour);
void DiagramBox(double x1, double y1, double x2, double y2, Long colour);
// One step of a duration curve from (x0, y0) to (x1, y1): straight, or, with the option
// "Rita kurvor som staplar", up at x0 and then across.
void DiagramCurveStroke(double x0, double y0, double x1, double y1, Long colour);
// Line style and width of the current surface; negative widths are dotted. The adjusted width
// is written back (printer at least 1, preview page at least 4).
void DiagramDrawWidth(double& width);
// The colour of the diagram texts that follow, on the surface the diagram is drawn on.
void DiagramForeColor(Long colour);
// Lets pending window events run between pages and rows of a printout.
void YieldToEvents();

// The diagram routines' shared counter (the vertical text's characters, the class loops).
Integer& DiagramCurveIndex();

struct CurveTable;
// Pane d's curves emptied for a new drawing, counting with the shared counter: no point on any of
// the CurveCount curves, and row 0 at 0 below class hi − 1 and at 100 from it on.
void ClearDiagramCurves(CurveTable& t, Integer d, Integer hi);

}  // namespace qn7
