#include "printing/report_drawing.h"

#include <cmath>

#include "platform/canvas.h"
#include "runtime/format.h"

namespace qn7 {

void ReportDrawingFrame::SetFrame(Single left, Single top, Single width, Single height) {
  FrameLeft = left;
  FrameTop = top;
  FrameWidth = width;
  FrameHeight = height;
  FrameRight = FrameLeft + FrameWidth;
  FrameBottom = FrameTop + FrameHeight;
}

bool ReportDrawingFrame::Scalw(double x0, double x1, double y0, double y1) {
  OriginX = static_cast<Single>(x0);
  if (x1 == x0) return false;
  ScaleX = static_cast<Single>(FrameWidth / (x1 - x0));
  OriginY = static_cast<Single>(y0);
  ScaleY = std::fabs(y0 - y1) > 0.000001 ? static_cast<Single>(FrameHeight / (y1 - y0)) : 0.0f;
  return true;
}

Single ReportDrawingFrame::X(double x) const {
  return static_cast<Single>(FrameLeft + static_cast<Single>(x - OriginX) * ScaleX);
}

Single ReportDrawingFrame::Y(double y) const {
  return static_cast<Single>(FrameBottom - static_cast<Single>(y - OriginY) * ScaleY);
}

std::string AxisLabelText(double value, int decimals) {
  switch (decimals) {
    case 1: return Format(value, "0.0");
    case 2: return Format(value, "0.00");
    case 3: return Format(value, "0.000");
    case 4: return Format(value, "0.0000");
    default: return Format(value, "0");
  }
}

void SurfaceLine(Canvas& surface, double x1, double y1, double x2, double y2, std::optional<Long> colour) {
  surface.Line(x1, y1, x2, y2, colour, LineForm::Line);
}

void SurfaceFilledBox(Canvas& surface, double x1, double y1, double x2, double y2, Long colour) {
  surface.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
}

void SurfaceBoxOutline(Canvas& surface, double x1, double y1, double x2, double y2, Long colour) {
  surface.Line(x1, y1, x2, y2, colour, LineForm::Box);
}

void SurfaceText(Canvas& surface, double x, double y, std::string_view text, std::string_view fontName, double fontSize) {
  surface.SetCurrentX(x);
  surface.SetCurrentY(y);
  if (!fontName.empty()) surface.SetFontName(std::string(fontName));
  if (fontSize > 0) surface.SetFontSize(fontSize);
  surface.Print(text);
}

}  // namespace qn7
