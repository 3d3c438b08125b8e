#include "common/value_functions.h"

#include <cmath>

#include "runtime/convert.h"

namespace qn7 {

namespace value_detail {
Single CheckedSingle(double v) { return CSng(v); }
}  // namespace value_detail

Single Distance(Single x1, Single y1, Single x2, Single y2) {
  // The differences in Singles, the squares and the root in Doubles.
  const double dx = static_cast<double>(x2 - x1);
  const double dy = static_cast<double>(y2 - y1);
  return static_cast<Single>(std::sqrt(dx * dx + dy * dy));
}

double LineAngle(double a, double b, double c, double d) {
  const double dx = a - b;
  const double dy = c - d;
  if (dx > -1e-10 && dx < 1e-10) return dy >= 0 ? 1.5708 : -1.5708;
  const double t = std::atan(dy / dx);
  if (dx < 0) return dy >= 0 ? t + 3.1416 : t - 3.1416;
  return t;
}

double TriangleAreaXY(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3) {
  // Equality of coordinates is exact; the axis-parallel cases are computed in Singles.
  if (y1 == y2) return std::abs(y1 - y3) * std::abs(x1 - x2) / 2.0f;
  if (y1 == y3) return std::abs(y1 - y2) * std::abs(x1 - x3) / 2.0f;
  if (y2 == y3) return std::abs(y1 - y2) * std::abs(x2 - x3) / 2.0f;
  if (x1 == x2) return std::abs(y1 - y2) * std::abs(x1 - x3) / 2.0f;
  if (x1 == x3) return std::abs(y1 - y3) * std::abs(x1 - x2) / 2.0f;
  if (x2 == x3) return std::abs(y2 - y3) * std::abs(x2 - x1) / 2.0f;
  if (static_cast<double>(std::abs(x1 - x2)) < 0.0001) {
    if (static_cast<double>(std::abs(y1 - y2)) < 0.0001) return 0.0;
    return std::abs(x3 - x1) * std::abs(y1 - y2) / 2.0f;
  }
  // Side 1-2 is the base; the height is the distance of point 3 from its foot on that side.
  const Single k = (y1 - y2) / (x1 - x2);
  const Single xf = (x3 / k + k * x2 + y3 - y2) / (k + 1.0f / k);
  const Single yf = k * (xf - x2) + y2;
  const double hx = static_cast<double>(xf - x3), hy = static_cast<double>(yf - y3);
  const double h = std::sqrt(hx * hx + hy * hy);
  const double bx = static_cast<double>(x1 - x2), by = static_cast<double>(y1 - y2);
  const double base = std::sqrt(by * by + bx * bx);
  return base * h / 2.0;
}

}  // namespace qn7
