#include "model/climate/compass_interpolation.h"

#include <gtest/gtest.h>

namespace qn7 {
namespace {

TEST(CompassInterpolation, MainDirectionsQuartersAndOutOfRange) {
  // South 100, west 200, east 400, north 300 (the east value before the north one).
  struct Case {
    Single angle;
    Single expected;
  };
  const Case cases[] = {
      {0.0f, 100.0f},   {45.0f, 150.0f},  {90.0f, 200.0f},  {135.0f, 250.0f}, {180.0f, 300.0f},
      {225.0f, 350.0f}, {270.0f, 400.0f}, {315.0f, 250.0f}, {360.0f, 100.0f}, {22.5f, 125.0f},
      {-0.1f, 0.0f},    {360.5f, 0.0f},   {-90.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(InterpolateCompassValue(c.angle, 100.0f, 200.0f, 400.0f, 300.0f), c.expected) << c.angle;
  }
}

}  // namespace
}  // namespace qn7
