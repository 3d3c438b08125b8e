#include "model/envelope/internal_heaviness_curve.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The graph's own scale.
constexpr double kLeft = -1, kRight = 25, kTop = 11, kBottom = -1;

// e^a with the exponent held where the result and the differences of two results stay finite.
double BoundedExp(double a) { return std::exp(std::min(a, 700.0)); }

// The part of the segment inside the graph's height; nothing when it lies wholly outside.
void ClippedLine(Canvas& graf, double x0, double y0, double x1, double y1) {
  const double dy = y1 - y0;
  double from = 0;
  double to = 1;
  if (dy == 0) {
    if (y0 < kBottom || y0 > kTop) return;
  } else {
    const double atBottom = (kBottom - y0) / dy;
    const double atTop = (kTop - y0) / dy;
    from = std::max(from, std::min(atBottom, atTop));
    to = std::min(to, std::max(atBottom, atTop));
    if (from > to) return;
  }
  const double dx = x1 - x0;
  // The ends inside stay exact; a cut end lies on the edge.
  const double ya = from == 0 ? y0 : std::clamp(y0 + from * dy, kBottom, kTop);
  const double yb = to == 1 ? y1 : std::clamp(y0 + to * dy, kBottom, kTop);
  graf.Line(x0 + from * dx, ya, x0 + to * dx, yb);
}

}  // namespace

void DrawInternalHeavinessCurve(Canvas& graf, std::string_view kurvfaktor) {
  graf.Cls();
  graf.Scale(kLeft, kTop, kRight, kBottom);
  graf.Line(0, 0, 10, 10, kColourBlack, LineForm::Box);
  graf.Line(10, 0, 24, 10, kColourBlack, LineForm::Box);

  // Read as typed, in either decimal sign ("0,5" is a half, as "0.5" is); a text that is no
  // number draws no curve.
  const std::optional<double> typed = StrictNumber(kurvfaktor);
  if (!typed) return;
  const double k = *typed;

  double px = 0;
  double py = 10;
  for (int x = 1; x <= 10; ++x) {
    const double y = 10 * BoundedExp(-k * x);
    ClippedLine(graf, px, py, x, y);
    px = x;
    py = y;
  }
  const double y10 = py;
  for (int x = 11; x <= 24; ++x) {
    const double y = y10 + 10 - 10 * BoundedExp(-k * (x - 10));
    ClippedLine(graf, px, py, x, y);
    px = x;
    py = y;
  }
}

}  // namespace qn7
