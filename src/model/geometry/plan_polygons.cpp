// Polygons of the geometry calculation: the marked plan lines joined end to end, the two segment
// tests over a polygon's ring, the ear-cutting area and the drawing of a degenerate polygon.
#include <cmath>

#include "common/trig_geometry.h"
#include "common/value_functions.h"
#include "runtime/convert.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/polynomclass.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"

namespace qn7 {

Integer PlanLineBody(PlanModel& plan, Integer line) { return plan.Fasade(plan.Streck(line).Owner()).Owner; }

bool BodySpansLevel(PlanModel& plan, Integer body, Integer h) {
  QN7ArchFile& document = plan.Document();
  if (body < 1 || body > document.CubeNr) return false;
  return document.Cube(body).HeightRef(h) == 1;
}

namespace {

// A polygon entry as the plan-point number it holds.
Integer EntryPoint(const Polynomclass& q, Long k) { return CInt(static_cast<double>(q.Punkt(k))); }

// The polygon's point list without the wrap-around copies: a polygon starts afresh in the object
// already in its slot, so that a repeated calculation allocates nothing.
Polynomclass& FreshPolygon(PlanModel& plan, Integer p) {
  Polynomclass& q = plan.Polynom(p);
  q.PunktNr(0);
  q.StreckNr(0);
  return q;
}

void StartPolygon(PlanModel& plan, Integer h, Integer p, Integer s) {
  Polynomclass& q = FreshPolygon(plan, p);
  LineClass& line = plan.Streck(s);
  q.StreckNr(1);
  q.Streck(1, s);
  line.Used = static_cast<Integer>(line.Used - 1);
  line.UsedSec = 1;
  q.PunktNr(2);
  q.Punkt(1, line.P1);
  q.Punkt(2, line.P2);
  Fill_This_Polynom(plan, h, p, line.P2);
}

Single PolygonTriangle(PlanModel& plan, Integer a, Integer b, Integer c) {
  const PointClass& A = plan.Punkt(a);
  const PointClass& B = plan.Punkt(b);
  const PointClass& C = plan.Punkt(c);
  return static_cast<Single>(TriangleAreaXY(A.x, A.Y, B.x, B.Y, C.x, C.Y));
}

}  // namespace

bool LineIsInLine(PlanModel& plan, Integer Index) {
  Polynomclass& q = plan.Polynom(Index);
  const Integer m = CInt(static_cast<double>(q.PunktNr() - 1));
  for (Integer b = 1; b <= m; ++b) {
    const PointClass& A = plan.Punkt(EntryPoint(q, b - 1));
    const PointClass& B = plan.Punkt(EntryPoint(q, b));
    const PointClass& C = plan.Punkt(EntryPoint(q, b + 1));
    if (SegmentsIntersect(A.x, A.Y, B.x, B.Y, B.x, B.Y, C.x, C.Y) == 1) {
      // Entry 0 holds the last point, so moving 0..b-1 up drops B and keeps the ring in order.
      for (Integer k = b; k >= 1; --k) q.Punkt(k, q.Punkt(k - 1));
      q.PunktNr(q.PunktNr() - 1);
      return true;
    }
  }
  return false;
}

bool LineIsNotCrossing(PlanModel& plan, Integer P1, Integer P2, Integer Index) {
  Polynomclass& q = plan.Polynom(Index);
  const PointClass& a = plan.Punkt(P1);
  const PointClass& b = plan.Punkt(P2);
  const Single x1 = a.x, y1 = a.Y, x2 = b.x, y2 = b.Y;
  const Integer n = CInt(static_cast<double>(q.PunktNr()));
  if (n < 1) return false;
  const Single s1 = static_cast<Single>(P1), s2 = static_cast<Single>(P2);
  for (Integer d = 1; d <= n; ++d) {
    const Single qa = q.Punkt(d - 1), qb = q.Punkt(d);
    if ((qa == s2 && qb == s1) || (qa == s1 && qb == s2)) continue;
    const PointClass& A = plan.Punkt(EntryPoint(q, d - 1));
    const PointClass& B = plan.Punkt(EntryPoint(q, d));
    if (SegmentsIntersect(x1, y1, x2, y2, A.x, A.Y, B.x, B.Y) >= 1) return true;
  }
  return false;
}

void CreatePolygons(PlanModel& plan, Integer h) {
  plan.PolynomNr = 1;
  Integer start = 0;
  for (Integer s = 1; s <= plan.StreckNr; ++s) {
    if (plan.Streck(s).Used > 0 && BodySpansLevel(plan, PlanLineBody(plan, s), h)) {
      start = s;
      break;
    }
  }
  // Nothing marked: no polygon, so an empty overlap subtracts nothing.
  if (start == 0) {
    plan.PolynomNr = 0;
    return;
  }
  StartPolygon(plan, h, 1, start);
  for (Integer s2 = 1; s2 <= plan.StreckNr; ++s2) {
    if (plan.Streck(s2).Used != 1) continue;
    plan.PolynomNr = static_cast<Integer>(plan.PolynomNr + 1);
    StartPolygon(plan, h, plan.PolynomNr, s2);
  }
}

void Fill_This_Polynom(PlanModel& plan, Integer h, Integer p, Integer NextPoint) {
  Polynomclass& q = plan.Polynom(p);
  Integer next = NextPoint;
  for (;;) {
    Integer found = 0;
    for (Integer a = 1; a <= plan.StreckNr; ++a) {
      const LineClass& line = plan.Streck(a);
      if (line.Used > 0 && (line.P1 == next || line.P2 == next) && BodySpansLevel(plan, PlanLineBody(plan, a), h)) {
        found = a;
        break;
      }
    }
    const Integer count = CInt(static_cast<double>(q.PunktNr()));
    if (found == 0) {
      const Integer first = EntryPoint(q, 1);
      const Integer last = EntryPoint(q, count);
      if (last == first) return;
      for (Integer b = 1; b <= plan.StreckNr; ++b) {
        if (plan.Streck(b).SameAsP(first, last) && BodySpansLevel(plan, PlanLineBody(plan, b), h)) {
          const Integer lines = CInt(static_cast<double>(q.StreckNr())) + 1;
          q.Streck(lines, b);
          q.StreckNr(static_cast<Single>(lines));
          return;
        }
      }
      return;
    }
    LineClass& line = plan.Streck(found);
    const Integer lines = CInt(static_cast<double>(q.StreckNr())) + 1;
    q.Streck(lines, found);
    q.StreckNr(static_cast<Single>(lines));
    line.Used = static_cast<Integer>(line.Used - 1);
    line.UsedSec = 1;
    next = line.P1 != EntryPoint(q, count) ? line.P1 : line.P2;
    q.Punkt(count + 1, next);
    q.PunktNr(static_cast<Single>(count + 1));
  }
}

Single CalcAreaForPolygon(PlanModel& plan, Integer p, Canvas* picture) {
  Polynomclass& q = plan.Polynom(p);
  Single total = 0;
  for (;;) {
    const Integer n = CInt(static_cast<double>(q.PunktNr()));
    if (n == 3) return total + PolygonTriangle(plan, EntryPoint(q, 1), EntryPoint(q, 2), EntryPoint(q, 3));
    if (n < 3) return total;
    q.Punkt(n + 1, q.Punkt(1));
    q.Punkt(0, q.Punkt(n));
    if (LineIsInLine(plan, p)) {
      q.PunktNr(0);
      DrawPolynom(plan, p, picture);
      return total;
    }
    double cx = 0, cy = 0;
    for (Integer k = 1; k <= n; ++k) {
      const PointClass& v = plan.Punkt(EntryPoint(q, k));
      cx += v.x;
      cy += v.Y;
    }
    cx /= n;
    cy /= n;
    const auto distance = [&](Integer k) {
      const PointClass& v = plan.Punkt(EntryPoint(q, k));
      return std::hypot(v.x - cx, v.Y - cy);
    };
    // Turn at vertex k, and the ring's own sense of turning (twice its signed area).
    const auto turn = [&](Integer k) {
      const PointClass& a = plan.Punkt(EntryPoint(q, k - 1));
      const PointClass& b = plan.Punkt(EntryPoint(q, k));
      const PointClass& c = plan.Punkt(EntryPoint(q, k + 1));
      return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.Y) - b.Y) -
             (static_cast<double>(b.Y) - a.Y) * (static_cast<double>(c.x) - b.x);
    };
    double sense = 0;
    for (Integer k = 1; k <= n; ++k) {
      const PointClass& a = plan.Punkt(EntryPoint(q, k));
      const PointClass& b = plan.Punkt(EntryPoint(q, k + 1));
      sense += static_cast<double>(a.x) * b.Y - static_cast<double>(b.x) * a.Y;
    }
    // A diagonal that crosses no edge may still run outside, past a notch: an ear must turn with
    // the ring (a straight or doubled point adds a triangle of no area and may go too).
    // Nor may another corner of the ring lie in the ear or on its diagonal (a diagonal through a
    // corner touches the edges there only at their ends).
    const auto holdsCorner = [&](Integer k) {
      const Integer ia = EntryPoint(q, k - 1), ib = EntryPoint(q, k), ic = EntryPoint(q, k + 1);
      const PointClass& a = plan.Punkt(ia);
      const PointClass& b = plan.Punkt(ib);
      const PointClass& c = plan.Punkt(ic);
      const auto side = [](const PointClass& u, const PointClass& v, const PointClass& w) {
        return (static_cast<double>(v.x) - u.x) * (static_cast<double>(w.Y) - u.Y) -
               (static_cast<double>(v.Y) - u.Y) * (static_cast<double>(w.x) - u.x);
      };
      const double own = side(a, b, c);
      if (std::fabs(own) < 1e-6) return false;
      for (Integer e = 1; e <= n; ++e) {
        const Integer ie = EntryPoint(q, e);
        if (ie == ia || ie == ib || ie == ic) continue;
        const PointClass& v = plan.Punkt(ie);
        if ((v.x == a.x && v.Y == a.Y) || (v.x == b.x && v.Y == b.Y) || (v.x == c.x && v.Y == c.Y)) continue;
        const double s1 = side(a, b, v) * own, s2 = side(b, c, v) * own, s3 = side(c, a, v) * own;
        if (s1 >= -1e-6 && s2 >= -1e-6 && s3 >= -1e-6) return true;
      }
      return false;
    };
    const auto free = [&](Integer k) {
      if (turn(k) * sense < -1e-6 || holdsCorner(k)) return false;
      return !LineIsNotCrossing(plan, EntryPoint(q, k - 1), EntryPoint(q, k + 1), p);
    };
    // The ear is the vertex farthest from the centre whose diagonal stays free; when no diagonal
    // is free the first vertex is cut.
    Integer m = 1;
    double best = free(1) ? distance(1) : -1.0;
    for (Integer k = 2; k <= n; ++k) {
      const double dk = distance(k);
      if (dk > best && free(k)) {
        m = k;
        best = dk;
      }
    }
    Single T;
    if (m == 1) {
      T = PolygonTriangle(plan, EntryPoint(q, n), EntryPoint(q, 1), EntryPoint(q, 2));
    } else if (m == n) {
      T = PolygonTriangle(plan, EntryPoint(q, n - 1), EntryPoint(q, n), EntryPoint(q, 1));
    } else {
      T = PolygonTriangle(plan, EntryPoint(q, m - 1), EntryPoint(q, m), EntryPoint(q, m + 1));
    }
    for (Integer k = m; k < n; ++k) q.Punkt(k, q.Punkt(k + 1));
    q.PunktNr(static_cast<Single>(n - 1));
    total += T;
  }
}

void DrawPolynom(PlanModel& plan, Integer p, Canvas* picture) {
  Long& c = plan.PolygonColor;
  switch (c) {
    case 0: c = 0xFF; break;
    case 0xFF: c = 0xFF0000; break;
    case 0xFF0000: c = 0xFF00; break;
    case 0xFF00: c = 0xC0C0C0; break;
    case 0xC0C0C0: c = 0x404080; break;
    case 0x404080: c = 0xFFFF00; break;
    case 0xFFFF00: c = 0xC0FFC0; break;
    case 0xC0FFC0: c = 0; break;
    default: break;
  }
  if (picture == nullptr) return;
  const Polynomclass& q = plan.Polynom(p);
  const Integer n = CInt(static_cast<double>(q.PunktNr()));
  if (n < 1) return;
  picture->SetDrawWidth(1);
  for (Integer k = 1; k < n; ++k) plan.DrawLineP(*picture, EntryPoint(q, k), EntryPoint(q, k + 1), c);
  plan.DrawLineP(*picture, EntryPoint(q, n), EntryPoint(q, 1), c);
}

}  // namespace qn7
