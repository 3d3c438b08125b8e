// The weights and shares of the zone co-run.
#include <gtest/gtest.h>

#include "results/window/zone_co_run.h"

namespace qn7::res {
namespace {

TEST(ZoneCoRun, AreaOfAZoneBeforeItsRun) {
  struct Case {
    CoRunAreaZone zone;
    bool totalGiven;
    Single total, area;
  } const cases[] = {
      {{true, 250, 900}, false, 0, 250},    // its area
      {{false, 40, 900}, true, 2000, 800},  // 40 % of the given total
      {{false, 40, 900}, false, 2000, 360}, // 40 % of its own area value
      {{false, -1, 900}, true, 2000, 900},  // nothing given: its area value
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CoRunZoneArea(c.zone, c.totalGiven, c.total), c.area);
}

TEST(ZoneCoRun, WeightOfAZoneInItsTimeZone) {
  struct Case {
    CoRunAreaZone zone;
    Integer zones;
    Single S, floor, weight, area;
  } const cases[] = {
      {{true, 250, 0}, 1, 1000, 300, 1, 0},         // one zone takes it all
      {{true, 250, 0}, 2, 1000, 300, 0.25f, 250},   // 250 / 1000
      {{false, 30, 0}, 3, 1000, 300, 0.3f, 300},    // 30 %, 0.3 × 1000
      {{false, -1, 0}, 2, 1200, 300, 0.25f, 300},   // floor area 300 / 1200
      {{false, -1, 0}, 2, 0, 300, 0, 300},          // no total: no weight rather than infinity
  };
  for (const Case& c : cases) {
    const CoRunWeight w = CoRunZoneWeight(c.zone, c.zones, c.S, c.floor);
    EXPECT_FLOAT_EQ(w.weight, c.weight);
    EXPECT_FLOAT_EQ(w.area, c.area);
  }
}

TEST(ZoneCoRun, ShareOfATimeZone) {
  EXPECT_FLOAT_EQ(CoRunTimeShare({0, 5}, 1), 1);
  EXPECT_FLOAT_EQ(CoRunTimeShare({0, 5}, 2), 5.0f / 7);
  EXPECT_FLOAT_EQ(CoRunTimeShare({0, 2}, 2), 2.0f / 7);
  EXPECT_FLOAT_EQ(CoRunTimeShare({1, 60}, 2), 0.6f);
  EXPECT_FLOAT_EQ(CoRunTimeShare({2, 60}, 2), 0.6f);
}

}  // namespace
}  // namespace qn7::res
