#include "common/trig_geometry.h"

#include <cmath>

namespace qn7 {

namespace {

constexpr double kPi = 3.1416;

enum LineKindCode : int { kSlopedLine = 0, kHorizontalLine = 1, kVerticalLine = -1 };

// The larger and the smaller of a and b.
void OrderPair(Single a, Single b, Single& larger, Single& smaller) {
  if (a > b) {
    larger = a;
    smaller = b;
  } else {
    larger = b;
    smaller = a;
  }
}

// The kind of a segment and, for a sloped one, its x change per unit of y. A segment shorter than
// 0.001 in both directions counts as horizontal. dx and slope are left untouched where the kind
// does not need them.
void LineKind(Single x1, Single y1, Single x2, Single y2, Single& dy, Single& dx, int& kind, Single& slope) {
  dy = y1 - y2;
  if (std::abs(dy) < 0.001f) {
    kind = kHorizontalLine;
    return;
  }
  dx = x1 - x2;
  if (std::abs(dx) < 0.001f) {
    kind = kVerticalLine;
    return;
  }
  kind = kSlopedLine;
  slope = dx / dy;
}

// Two horizontal (vertical) segments lie on one line when their first points' y (x) agree within
// the same 0.001 that makes a segment horizontal (vertical).
bool SameLine(Single a, Single b) { return std::abs(a - b) < 0.001f; }

bool StrictlyInside(Single lower, Single v, Single upper) { return lower < v && v < upper; }

}  // namespace

Integer SegmentsIntersect(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single x4, Single y4) {
  Single xMaxA, xMinA, xMaxB, xMinB, yMaxA, yMinA, yMaxB, yMinB;
  OrderPair(x1, x2, xMaxA, xMinA);
  OrderPair(x3, x4, xMaxB, xMinB);
  OrderPair(y1, y2, yMaxA, yMinA);
  OrderPair(y3, y4, yMaxB, yMinB);
  if (xMaxA < xMinB || xMinA > xMaxB || yMaxA < yMinB || yMinA > yMaxB) return 0;

  Single dyA = 0, dxA = 0, sA = 0, dyB = 0, dxB = 0, sB = 0;
  int kindA = 0, kindB = 0;
  LineKind(x1, y1, x2, y2, dyA, dxA, kindA, sA);
  LineKind(x3, y3, x4, y4, dyB, dxB, kindB, sB);

  if (kindA == kHorizontalLine && kindB == kHorizontalLine) {
    return SameLine(y1, y3) && xMaxA > xMinB && xMinA < xMaxB ? 1 : 0;
  }
  if (kindA == kVerticalLine && kindB == kVerticalLine) {
    return SameLine(x1, x3) && yMaxA > yMinB && yMinA < yMaxB ? 1 : 0;
  }
  if (kindA == kHorizontalLine && kindB == kVerticalLine) {
    return StrictlyInside(yMinB, y1, yMaxB) && StrictlyInside(xMinA, x3, xMaxA) ? 2 : 0;
  }
  if (kindA == kVerticalLine && kindB == kHorizontalLine) {
    return StrictlyInside(yMinA, y3, yMaxA) && StrictlyInside(xMinB, x1, xMaxB) ? 2 : 0;
  }
  if (kindA == kHorizontalLine && kindB == kSlopedLine) {
    const Single xi = x4 + (y1 - y4) * sB;
    return StrictlyInside(yMinB, y1, yMaxB) && StrictlyInside(xMinA, xi, xMaxA) ? 4 : 0;
  }
  if (kindA == kSlopedLine && kindB == kHorizontalLine) {
    const Single xi = x2 + (y3 - y2) * sA;
    return StrictlyInside(xMinA, xi, xMaxA) && StrictlyInside(xMinB, xi, xMaxB) ? 4 : 0;
  }
  if (kindA == kSlopedLine && kindB == kVerticalLine) {
    const Single yi = y2 + (x3 - x2) / sA;
    return StrictlyInside(yMinA, yi, yMaxA) && StrictlyInside(yMinB, yi, yMaxB) ? 2 : 0;
  }
  if (kindA == kVerticalLine && kindB == kSlopedLine) {
    const Single yi = y4 + (x1 - x4) / sB;
    return StrictlyInside(yMinA, yi, yMaxA) && StrictlyInside(yMinB, yi, yMaxB) ? 4 : 0;
  }
  // Both sloped. Nearly equal slopes count as parallel, even where the segments overlap.
  if (std::abs(sA - sB) < 0.01f) return 0;
  const Single yi = ((x4 - x2) + y2 * sA - y4 * sB) / (sA - sB);
  const Single xi = x2 + (yi - y2) * sA;
  return StrictlyInside(xMinA, xi, xMaxA) && StrictlyInside(xMinB, xi, xMaxB) && StrictlyInside(yMinA, yi, yMaxA) &&
                 StrictlyInside(yMinB, yi, yMaxB)
             ? 8
             : 0;
}

double RadToDeg(double radians) { return radians / kPi * 180.0; }

double DegToRad(double degrees) { return degrees / 180.0 * kPi; }

Single CosDeg(double degrees) { return static_cast<Single>(std::cos(DegToRad(degrees))); }

Single SinDeg(double degrees) { return static_cast<Single>(std::sin(DegToRad(degrees))); }

}  // namespace qn7
