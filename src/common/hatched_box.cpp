#include "common/hatched_box.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

// Lines of 45 degrees would touch the next bar's outline; a slightly flatter slope keeps them
// clear of it.
constexpr double kSlopeShrink = 0.985;

// Every coordinate handed to the surface is a Single.
void HatchLine(Canvas& picture, double x1, double y1, double x2, double y2, Long colour) {
  picture.Line(static_cast<Single>(x1), static_cast<Single>(y1), static_cast<Single>(x2), static_cast<Single>(y2),
               colour);
}

// The next line parameter, or false when adding the spacing no longer moves it (a spacing that
// small relative to the box would otherwise never end the loop).
bool Advance(Single& t, Single spacing) {
  const Single next = t + spacing;
  if (!(next > t)) return false;
  t = next;
  return true;
}

void FallingLines(Canvas& picture, double k, Single y, Single height, Single x, Single width, Single spacing,
                  Long colour) {
  const double kw = k * width;
  Single t = static_cast<Single>(spacing - kw);
  while (t <= height) {
    const bool lowerEnd = t >= height - kw;  // the line leaves through the bottom edge
    if (t <= 0) {
      if (lowerEnd) {
        HatchLine(picture, x - t / k, y + height, x + (height - t) / k, y, colour);
      } else {
        HatchLine(picture, x - t / k, y + height, x + width, y + height - t - kw, colour);
      }
    } else if (lowerEnd) {
      HatchLine(picture, x, y + height - t, x + (height - t) / k, y, colour);
    } else {
      HatchLine(picture, x, y + height - t, x + width, y + height - t - kw, colour);
    }
    if (!Advance(t, spacing)) break;
  }
}

void RisingLines(Canvas& picture, double k, Single y, Single height, Single x, Single width, Single spacing,
                 Long colour) {
  const double kw = k * width;
  Single t = static_cast<Single>(-kw);
  while (t <= height) {
    if (t < 0) {
      // Measured from the lower right corner.
      if (-t <= height) {
        HatchLine(picture, x + width + t / k, y, x + width, y - t, colour);
      } else {
        HatchLine(picture, x + width + t / k, y, x + width + (t + height) / k, y + height, colour);
      }
    } else if (t <= height - kw) {
      HatchLine(picture, x, y + t, x + width, y + t + kw, colour);
    } else {
      HatchLine(picture, x, y + t, x + (height - t) / k, y + height, colour);
    }
    if (!Advance(t, spacing)) break;
  }
}

}  // namespace

void DrawHatchedBox(Canvas& picture, Integer pattern, Single y, Single height, Single x, Single width,
                    Single spacing, Long fillColour, Long hatchColour, Single lineWidth) {
  // The slope of a line that shows at 45 degrees: user units of y per user unit of x, from the
  // surface's scale and its size.
  const auto scaleWidth = static_cast<Single>(picture.ScaleWidth());
  const auto scaleHeight = static_cast<Single>(picture.ScaleHeight());
  const auto outerWidth = static_cast<Single>(picture.WidthTwips());
  const auto outerHeight = static_cast<Single>(picture.HeightTwips());
  if (scaleWidth == 0 || outerHeight == 0) throw RuntimeError(Err::DivisionByZero);
  const double k = kSlopeShrink * (-static_cast<double>(scaleHeight) / scaleWidth) *
                   (static_cast<double>(outerWidth) / outerHeight);

  picture.Line(x, y, static_cast<Single>(x + width), static_cast<Single>(y + height), fillColour, LineForm::FilledBox);
  picture.Line(x, y, static_cast<Single>(x + width), static_cast<Single>(y + height), kColourBlack, LineForm::Box);
  picture.SetDrawWidth(CInt(static_cast<double>(lineWidth)));

  if (pattern != hatch_pattern::Rising && pattern != hatch_pattern::Falling) return;
  if (!(spacing > 0)) return;  // no line would ever follow the first: the loop could not end
  if (k == 0) throw RuntimeError(Err::DivisionByZero);
  if (pattern == hatch_pattern::Falling) {
    FallingLines(picture, k, y, height, x, width, spacing, hatchColour);
  } else {
    RisingLines(picture, k, y, height, x, width, spacing, hatchColour);
  }
}

}  // namespace qn7
