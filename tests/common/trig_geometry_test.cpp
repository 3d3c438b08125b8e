/*
 * Checks segment intersection codes, degree and radian conversion, and the largest and smallest
 * coordinate of four points. The segment test runs one table through SegmentsIntersect, while the
 * others compare single calls with worked values. Expected numbers follow the functions' own
 * conventions, such as 3.1416 for pi, so exact mathematics is not the yardstick.
 */
#include "common/trig_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

struct Seg {
  Single x1, y1, x2, y2;
};

// The code depends on argument order as well as shape: a vertical first and a sloped second give
// 4, but the same pair swapped gives 2. Merely touching ends gives 0, and so do the nearly
// parallel sloped segments although their extents overlap.
TEST(TrigGeometrySegments, CodesByKindAndTouchRules) {
  struct Case {
    const char* name;
    Seg a, b;
    Integer expected;
  };
  const Case cases[] = {
      {"crossing diagonals", {0, 0, 10, 10}, {0, 10, 10, 0}, 8},
      {"diagonals meeting at a common end", {0, 0, 10, 10}, {0, 0, 10, 5}, 0},
      {"horizontal and vertical crossing", {0, 5, 10, 5}, {5, 0, 5, 10}, 2},
      {"vertical touching the horizontal's end", {0, 5, 10, 5}, {10, 0, 10, 10}, 0},
      {"vertical and horizontal crossing", {5, 0, 5, 10}, {0, 5, 10, 5}, 2},
      {"horizontals overlapping on one line", {0, 5, 10, 5}, {5, 5, 15, 5}, 1},
      {"horizontals touching on one line", {0, 5, 10, 5}, {10, 5, 15, 5}, 0},
      {"horizontals at different heights", {0, 5, 10, 5}, {0, 6, 10, 6}, 0},
      {"verticals overlapping on one line", {5, 0, 5, 10}, {5, 5, 5, 8}, 1},
      {"verticals side by side", {5, 0, 5, 10}, {6, 5, 6, 8}, 0},
      {"sloped against a horizontal outside it", {0, 0, 10, 10}, {8, 5, 10, 5}, 0},
      {"sloped crossing a horizontal", {0, 0, 10, 10}, {0, 5, 10, 5}, 4},
      {"horizontal crossing a sloped", {0, 5, 10, 5}, {0, 0, 10, 10}, 4},
      {"vertical touched by a sloped end", {5, 0, 5, 10}, {5, 2, 10, 7}, 0},
      {"vertical crossing a sloped", {5, 0, 5, 10}, {0, 0, 10, 10}, 4},
      {"sloped crossing a vertical", {0, 0, 10, 10}, {5, 0, 5, 10}, 2},
      {"near-parallel overlapping sloped", {0, 0, 10, 10}, {1, 1.005f, 9, 9}, 0},
      {"extents apart", {0, 0, 1, 1}, {5, 5, 6, 7}, 0},
      // A segment shorter than 0.001 both ways is horizontal: against a vertical it crosses (2);
      // taken as vertical it would lie on the vertical's line (1).
      {"tiny segment counts as horizontal", {5, 5, 5.0005f, 5.0005f}, {5.0002f, 0, 5.0002f, 10}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentsIntersect(c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2, c.b.y2), c.expected)
        << c.name;
  }
}

TEST(TrigGeometryAngles, PiIsTakenAs3_1416) {
  EXPECT_DOUBLE_EQ(RadToDeg(3.1416), 180);
  EXPECT_DOUBLE_EQ(DegToRad(180), 3.1416);
  EXPECT_DOUBLE_EQ(DegToRad(90), 1.5708);
  // cos(1.0472) is 0.4999979, not 0.5.
  EXPECT_NEAR(CosDeg(60), 0.4999979f, 2e-7);
  // With a more exact pi the Single result would round to 0.5. The gap of about 0.0000021 is ten
  // times the tolerance above, so the two checks together pin the constant.
  EXPECT_NE(CosDeg(60), 0.5f);
  EXPECT_NEAR(SinDeg(90), 1.0f, 1e-6);
  EXPECT_NEAR(SinDeg(30), 0.5000011f, 2e-7);
}

struct PlanPoint {
  Single x, Y;
};

TEST(TrigGeometryCoords, LargestAndSmallestCoordinateOfFourPoints) {
  const PlanPoint a{1, 5}, b{3, 2}, c{3, 7}, d{-1, 0};
  // Selector 1 compares x (1, 3, 3, -1) and selector 2 compares Y (5, 2, 7, 0). The selectors 3
  // and 0 below give 0 instead of raising an error.
  EXPECT_EQ(MaxCoordOfFour(1, a, b, c, d), 3);
  EXPECT_EQ(MaxCoordOfFour(2, a, b, c, d), 7);
  EXPECT_EQ(MinCoordOfFour(1, a, b, c, d), -1);
  EXPECT_EQ(MinCoordOfFour(2, a, b, c, d), 0);
  EXPECT_EQ(MaxCoordOfFour(3, a, b, c, d), 0);
  EXPECT_EQ(MinCoordOfFour(0, a, b, c, d), 0);
  // Only a strictly larger value replaces the first: -0 stays ahead of +0.
  const PlanPoint n{-0.0f, 0}, p{0.0f, 0};
  // -0 and +0 compare equal, so only the sign bit shows which argument was returned.
  EXPECT_TRUE(std::signbit(MaxCoordOfFour(1, n, p, p, p)));
  EXPECT_FALSE(std::signbit(MinCoordOfFour(1, p, n, n, n)));
}

}  // namespace
}  // namespace qn7
