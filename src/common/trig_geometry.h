#pragma once
// Plane geometry of plan segments and the angle conversions of the solar routines, the horizon
// shading and the shape editor. pi is taken as 3.1416 here, not its exact value: every converted
// angle carries that relative error of about 2.3e-6, and the stored results rely on it.
#include <initializer_list>

#include "runtime/types.h"

namespace qn7 {

// Whether segment A (x1, y1)-(x2, y2) and segment B (x3, y3)-(x4, y4) cross or lie in one another:
// 0 no crossing (a touch at an end point included); 1 both horizontal (or both vertical) on one
// line with overlapping extents; 2, 4 or 8 a crossing strictly inside both, the value telling the
// two kinds of segment. Never divides by zero.
Integer SegmentsIntersect(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single x4, Single y4);

// x / 3.1416 * 180.
double RadToDeg(double radians);
// x / 180 * 3.1416.
double DegToRad(double degrees);
Single CosDeg(double degrees);
Single SinDeg(double degrees);

// The largest (MaxCoordOfFour) or smallest (MinCoordOfFour) x (mode 1) or Y (mode 2) of four plan
// points, read in order, a later one replacing the current value only when strictly beyond it;
// any other mode gives 0. The points are plan points with public coordinates `x` and `Y`.
template <class Point>
Single MaxCoordOfFour(Integer mode, const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  if (mode != 1 && mode != 2) return 0.0f;
  const auto coord = [mode](const Point& p) -> Single { return mode == 1 ? p.x : p.Y; };
  Single v = coord(p1);
  for (const Point* p : {&p2, &p3, &p4}) {
    if (coord(*p) > v) v = coord(*p);
  }
  return v;
}

template <class Point>
Single MinCoordOfFour(Integer mode, const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  if (mode != 1 && mode != 2) return 0.0f;
  const auto coord = [mode](const Point& p) -> Single { return mode == 1 ? p.x : p.Y; };
  Single v = coord(p1);
  for (const Point* p : {&p2, &p3, &p4}) {
    if (coord(*p) < v) v = coord(*p);
  }
  return v;
}

}  // namespace qn7
