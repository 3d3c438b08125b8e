#pragma once
// Exact areas of overlapping footprints on the site plan. Bodies are convex quadrilaterals (turned
// rectangles), so the plan is cut into vertical strips at every corner and every crossing of two
// sides: inside a strip no side crosses another, each footprint's section is one interval whose
// ends move linearly, and the covered length at the strip's middle times its width is exact.
#include <array>
#include <span>

namespace qn7 {

// Corners in order around the footprint, plan metres.
struct PlanQuad {
  std::array<double, 4> x{};
  std::array<double, 4> y{};
};

// The area of `own` that the union of `others` covers, m2.
double CoveredFootprintArea(const PlanQuad& own, std::span<const PlanQuad> others);

}  // namespace qn7
