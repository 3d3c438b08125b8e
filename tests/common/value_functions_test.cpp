/*
 * Checks choosing the larger or smaller of two values, the strict between test, and plane
 * distance, angle and triangle area. The choice tests fix three things: the order of comparing and
 * converting, which argument wins a tie, and when an overflow is raised. The plane tests use small
 * figures whose results can be worked by hand, plus nearly degenerate ones that fix the
 * tolerances.
 */
#include "common/value_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/geometry/plan_line_functions.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// ---- Value functions -------------------------------------------------------------------------

TEST(ValueFunctionsChoice, EqualValuesGiveTheSecondArgument) {
  EXPECT_EQ(MaxSingle(2, 2), 2.0f);
  EXPECT_EQ(MinSingle(2, 2), 2.0f);
  EXPECT_TRUE(std::signbit(MaxSingle(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MaxSingle(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MinSingle(0.0f, -0.0f)));
  EXPECT_FALSE(std::signbit(MinSingle(-0.0f, 0.0f)));
}

TEST(ValueFunctionsChoice, ComparesInTheValuesOwnTypesAndReturnsASingle) {
  EXPECT_EQ(MaxSingle(3, 1), 3.0f);
  EXPECT_EQ(MinSingle(3, 1), 1.0f);
  EXPECT_EQ(MaxSingle(Integer{3}, 2.5), 3.0f);
  EXPECT_EQ(MinSingle(Long{100000}, 0.25f), 0.25f);
  // 1 + 1e-12 is larger than 1 as a Double, though both are 1 as Singles.
  EXPECT_EQ(MaxSingle(1.0 + 1e-12, 1.0f), 1.0f);
  // Only the chosen value is converted to Single. The larger one, 1e300, does not fit and raises
  // 6, while MinSingle below picks 1.0 and raises nothing.
  EXPECT_EQ(ErrorNumberOf([] { MaxSingle(1e300, 1.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { MinSingle(1e300, 1.0); }), 0);
  EXPECT_EQ(ErrorNumberOf([] { MaxSingle(1.0, 1e300); }), 6);
}

TEST(ValueFunctionsChoice, ATieGivesTheSecondValue) {
  EXPECT_EQ(MinSingle(Integer{3}, 2.5), 2.5f);
  EXPECT_TRUE(std::signbit(MaxSingle(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MaxSingle(-0.0, 0.0)));
}

TEST(ValueFunctionsChoice, IsBetweenIsStrictInEitherOrder) {
  EXPECT_TRUE(IsBetween(5, 10, 0));
  EXPECT_TRUE(IsBetween(5, 0, 10));
  EXPECT_FALSE(IsBetween(0, 0, 10));
  EXPECT_FALSE(IsBetween(10, 0, 10));
  EXPECT_FALSE(IsBetween(11, 0, 10));
  EXPECT_FALSE(IsBetween(3, 3, 3));
}

TEST(ValueFunctionsPlane, DistanceAngleAndArea) {
  EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
  EXPECT_EQ(Distance(1, 1, 1, 4), 3.0f);

  // With the second and fourth arguments 0, the angle is the arc tangent of the third over the
  // first: 1 over 1 gives atan(1). When both are negative, 3.1416 is subtracted.
  EXPECT_DOUBLE_EQ(LineAngle(0, 0, 1, 0), 1.5708);
  EXPECT_DOUBLE_EQ(LineAngle(0, 0, -1, 0), -1.5708);
  EXPECT_DOUBLE_EQ(LineAngle(-1, 0, 0, 0), 3.1416);
  EXPECT_DOUBLE_EQ(LineAngle(1, 0, 1, 0), std::atan(1.0));
  EXPECT_DOUBLE_EQ(LineAngle(-1, 0, -1, 0), std::atan(1.0) - 3.1416);
  // A first argument of 1e-11 counts as zero: dividing by it would give about -1.5707963, not
  // -1.5708.
  EXPECT_DOUBLE_EQ(LineAngle(1e-11, 0, -2, 0), -1.5708);

  struct Case {
    const char* name;
    Single x1, y1, x2, y2, x3, y3;
    double expected;
  };
  // The nearly upright side has an exact area of 5.999975, which misses 6 by more than the 1e-5
  // tolerance, so an offset of 0.00005 must count as none. Likewise the points nearly together
  // would give 0.000075, not 0.
  const Case cases[] = {
      {"side 1-2 level", 0, 0, 4, 0, 0, 3, 6},
      {"side 1-3 level", 0, 0, 2, 5, 4, 0, 10},
      {"side 2-3 level", 1, 5, 0, 0, 4, 0, 10},
      {"side 1-2 upright", 0, 0, 0, 4, 3, 1, 6},
      {"side 1-3 upright", 0, 0, 3, 1, 0, 4, 6},
      {"side 2-3 upright", 3, 1, 0, 0, 0, 4, 6},
      {"side 1-2 nearly upright", 0, 0, 0.00005f, 3, 4, 1, 6},
      {"points 1 and 2 nearly together", 0, 0, 0.00005f, 0.00005f, 4, 1, 0},
      {"general", 0, 0, 4, 2, 1, 3, 5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TriangleAreaXY(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected, 1e-5) << c.name;
  }
  EXPECT_NEAR(TriangleAreaXY(0, 0, 1, 1, 2, 2), 0, 1e-6);
  EXPECT_NEAR(TriangleAreaXY(0, 0, 1, 3, 2, 6), 0, 1e-5);
}

}  // namespace
}  // namespace qn7
