/*
 * Measures how much of one footprint the others cover, by sweeping vertical strips over it.
 * CoveredFootprintArea drops the footprints whose boxes miss the own one and gathers cut positions
 * from corners and from AddCrossing. In each strip SectionAt gives the sections at the middle;
 * these are clipped to the own section and merged so that overlaps count once.
 */
#include "model/geometry/footprint_union.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qn7 {

namespace {

struct Span {
  double low = 0.0;
  double high = 0.0;
};

// The footprint's section at x; false when x lies outside it. x never equals a corner's x.
bool SectionAt(const PlanQuad& q, double x, Span& span) {
  int crossings = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double x1 = q.x[static_cast<std::size_t>(i)], x2 = q.x[static_cast<std::size_t>(j)];
    // A product of zero or more means both ends lie on one side of x, or one lies on it. This also
    // skips vertical sides, so x2 - x1 below is never zero.
    if ((x1 - x) * (x2 - x) >= 0.0) continue;
    const double y1 = q.y[static_cast<std::size_t>(i)], y2 = q.y[static_cast<std::size_t>(j)];
    const double y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    if (crossings++ == 0) {
      span = {y, y};
    } else {
      span.low = std::min(span.low, y);
      span.high = std::max(span.high, y);
    }
  }
  return crossings >= 2;
}

void QuadBounds(const PlanQuad& q, double& xLow, double& xHigh, double& yLow, double& yHigh) {
  xLow = *std::min_element(q.x.begin(), q.x.end());
  xHigh = *std::max_element(q.x.begin(), q.x.end());
  yLow = *std::min_element(q.y.begin(), q.y.end());
  yHigh = *std::max_element(q.y.begin(), q.y.end());
}

// x of the crossing of sides (a1, a2) and (b1, b2), when they cross.
void AddCrossing(const PlanQuad& a, int i, const PlanQuad& b, int k, std::vector<double>& xs) {
  const auto at = [](const PlanQuad& q, int n) {
    return std::pair{q.x[static_cast<std::size_t>(n % 4)], q.y[static_cast<std::size_t>(n % 4)]};
  };
  const auto [ax1, ay1] = at(a, i);
  const auto [ax2, ay2] = at(a, i + 1);
  const auto [bx1, by1] = at(b, k);
  const auto [bx2, by2] = at(b, k + 1);
  const double rx = ax2 - ax1, ry = ay2 - ay1, sx = bx2 - bx1, sy = by2 - by1;
  const double denominator = rx * sy - ry * sx;
  // Parallel sides add no cut; where they overlap, the cuts at their corners already bound the
  // shared stretch.
  if (std::fabs(denominator) < 1e-12) return;
  // Both t and u within 0..1 put the point on both sides. Sides (0,0)-(4,0) and (1,-1)-(1,1) give
  // denominator 8, t = 0.25, u = 0.5 and the cut x = 1.
  const double t = ((bx1 - ax1) * sy - (by1 - ay1) * sx) / denominator;
  const double u = ((bx1 - ax1) * ry - (by1 - ay1) * rx) / denominator;
  if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return;
  xs.push_back(ax1 + t * rx);
}

}  // namespace

double CoveredFootprintArea(const PlanQuad& own, std::span<const PlanQuad> others) {
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  QuadBounds(own, xLow, xHigh, yLow, yHigh);
  // Only footprints that reach into the own one's box matter.
  std::vector<const PlanQuad*> near;
  for (const PlanQuad& q : others) {
    double qxl = 0, qxh = 0, qyl = 0, qyh = 0;
    QuadBounds(q, qxl, qxh, qyl, qyh);
    if (qxl < xHigh && qxh > xLow && qyl < yHigh && qyh > yLow) near.push_back(&q);
  }
  if (near.empty()) return 0.0;

  std::vector<const PlanQuad*> all{&own};
  all.insert(all.end(), near.begin(), near.end());
  std::vector<double> xs;
  for (const PlanQuad* q : all) xs.insert(xs.end(), q->x.begin(), q->x.end());
  // Crossings between two of the other footprints count too, since the edge of their union can
  // bend there.
  for (std::size_t a = 0; a < all.size(); ++a)
    for (std::size_t b = a + 1; b < all.size(); ++b)
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) AddCrossing(*all[a], i, *all[b], k, xs);
  std::sort(xs.begin(), xs.end());

  double covered = 0.0;
  std::vector<Span> spans;
  for (std::size_t n = 0; n + 1 < xs.size(); ++n) {
    // Cuts outside the own footprint get no width by this clamping, and the next test drops them
    // together with repeated cuts.
    const double x1 = std::max(xs[n], xLow), x2 = std::min(xs[n + 1], xHigh);
    if (!(x2 - x1 > 1e-12)) continue;
    const double x = (x1 + x2) / 2.0;
    Span mine;
    if (!SectionAt(own, x, mine)) continue;
    spans.clear();
    for (const PlanQuad* q : near) {
      Span s;
      if (!SectionAt(*q, x, s)) continue;
      s.low = std::max(s.low, mine.low);
      s.high = std::min(s.high, mine.high);
      if (s.high > s.low) spans.push_back(s);
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
    double length = 0.0;
    double reach = -HUGE_VAL;
    for (const Span& s : spans) {
      // Counts only what lies beyond the farthest end so far, which needs the sort by low: spans
      // 0..3, 1..2 and 2..5 add 3, 0 and 2.
      const double from = std::max(s.low, reach);
      if (s.high > from) length += s.high - from;
      reach = std::max(reach, s.high);
    }
    covered += length * (x2 - x1);
  }
  return covered;
}

}  // namespace qn7
