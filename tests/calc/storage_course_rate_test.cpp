// How fast a room that stores heat moves through a part of the day. With the fans off, the heat
// the mass takes up or gives back over the period must be what the gains less the losses the
// balance books at the room's own temperature bring, hour by hour (energy in = energy out); the
// exchange of the storing surfaces alone would move it far faster than its envelope and its
// hygiene flow let the heat go.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/class_system_temps.h"

namespace qn7 {
namespace {

constexpr double kAirHeat = 1.2156;  // Wh per (l/s) K an hour: 1215.6 J/(m3 K)

struct FloatingPeriod {
  const char* name;
  double flow;         // l/s per m2 of floor
  double floorArea;    // m2
  double storageArea;  // m2
  double lossFactor;   // envelope and leaks, W/(m2 K) of floor
  double storage;      // Wh/(m2 K) of storing area
  double start;        // degC
  double settle;       // where the gains hold the room against its losses, degC
  double hours;
};

TEST(StorageCourseRate, WithTheFansOffAPeriodStoresWhatItsGainsLessItsLossesBring) {
  const FloatingPeriod cases[] = {
      // A warm office night on its hygiene flow: the mass warms from the day's end.
      {"WarmNightHygieneFlow", 0.1, 600.0, 1806.0, 0.46, 500000.0 * 0.1 / 3600.0, 22.5, 33.5, 14.0},
      // A cool night without any flow: the mass gives its heat back.
      {"CoolNightNoFlow", 0.0, 1000.0, 2500.0, 0.8, 20.0, 24.0, 16.0, 14.0},
      // The day after it with the CAV flow, falling from the night's end.
      {"DayWithTheFlow", 4.0, 600.0, 1806.0, 0.46, 500000.0 * 0.1 / 3600.0, 32.7, 22.0, 10.0},
  };
  for (const FloatingPeriod& c : cases) {
    SCOPED_TRACE(c.name);
    const double r =
        StorageCourseRate(c.flow, c.floorArea, c.storageArea, c.lossFactor, c.storage, /*fansOff=*/true);
    ASSERT_GT(r, 0.0);
    // The room's course toward where it settles, and its mean over the period.
    const double decay = std::exp(-r * c.hours);
    const double end = c.settle + (c.start - c.settle) * decay;
    const double mean = c.settle + (c.start - c.settle) * (1.0 - decay) / (r * c.hours);
    const double stored = c.storage * c.storageArea * (end - c.start);  // Wh
    // The gains hold the room at `settle` against the losses, so each hour nets the conductance
    // times (settle - the room's temperature).
    const double conductance = (c.lossFactor + c.flow * kAirHeat) * c.floorArea;  // W/K
    const double net = c.hours * conductance * (c.settle - mean);
    EXPECT_NEAR(stored, net, 1e-6 * std::abs(net));
  }
}

// With the fans running the surfaces' exchange (2.5 W/(m2 K)) stays as it was.
TEST(StorageCourseRate, WithTheFansRunningTheSurfacesExchangeAsBefore) {
  const double storage = 500000.0 * 0.1 / 3600.0;
  // (4 l/s m2 x 600 m2 x 1.2156 / 1806 m2 + 2.5) / 13.8889 by hand.
  EXPECT_NEAR(StorageCourseRate(4.0, 600.0, 1806.0, 0.46, storage, false), 0.296310, 1e-6);
  // An envelope losing more than the surfaces exchange does not speed the course up.
  EXPECT_NEAR(StorageCourseRate(0.0, 600.0, 1806.0, 9.0, storage, true), 2.5 / storage, 1e-9);
}

}  // namespace
}  // namespace qn7
