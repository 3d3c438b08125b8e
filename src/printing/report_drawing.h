#pragma once
// The coordinate frame of a report diagram: a user window (x0..x1 left to right, y0..y1 bottom to
// top) laid over a frame (points on a document page, or 0..1000 on a preview surface), in single
// precision as the diagrams were laid out. Also the preview surface's few drawing calls.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct ReportDrawingFrame {
  Single FrameLeft = 0, FrameTop = 0, FrameWidth = 0, FrameHeight = 0;
  Single FrameRight = 0, FrameBottom = 0;
  Single OriginX = 0, ScaleX = 0, OriginY = 0, ScaleY = 0;

  void SetFrame(Single left, Single top, Single width, Single height);
  // False when x0 = x1: OriginX is set, the scales and OriginY keep their old values. A y range
  // narrower than 0.000001 gives a y scale of 0, every y on the bottom edge.
  bool Scalw(double x0, double x1, double y0, double y1);
  Single X(double x) const;
  Single Y(double y) const;
};

// A value axis label: "0.0", "0.00", "0.000", "0.0000" for 1..4 decimals, else "0", with the
// user's decimal sign.
std::string AxisLabelText(double value, int decimals);

// The preview surface, scaled by its owner so that 0..1000 is the drawing area.
void SurfaceLine(Canvas& surface, double x1, double y1, double x2, double y2, std::optional<Long> colour);
void SurfaceFilledBox(Canvas& surface, double x1, double y1, double x2, double y2, Long colour);
void SurfaceBoxOutline(Canvas& surface, double x1, double y1, double x2, double y2, Long colour);
void SurfaceText(Canvas& surface, double x, double y, std::string_view text, std::string_view fontName, double fontSize);

}  // namespace qn7
