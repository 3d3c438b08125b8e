#include "model/climate/plane_sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qn7 {
namespace {

// The sun's declination on a day, as the almanac gives it at noon (degrees): the equinox, the two
// solstices and an autumn day, where the one-sine form misses by most (27 October: -13.8).
TEST(PlaneSun, TheSunStandsWhereTheAlmanacPutsIt) {
  struct Case {
    Integer day;
    double declination;
  };
  const Case cases[] = {{79, -0.2}, {172, 23.44}, {300, -12.9}, {355, -23.43}};
  for (const Case& c : cases) {
    const SunOfDay sun = SunOfDayAt(57.7, 12.0, c.day);
    EXPECT_NEAR(std::asin(sun.sinDecl) * 180.0 / std::numbers::pi, c.declination, 0.5) << "day " << c.day;
  }
}

}  // namespace
}  // namespace qn7
