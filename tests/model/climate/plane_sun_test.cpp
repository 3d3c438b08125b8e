#include "model/climate/plane_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "model/climate/climate_year_generator.h"
#include "model/shading/sun_position.h"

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

// The cover glass passes 1 - 8 z^5.9 - 0.25 z^2 + 7.25 z^5.99 of the beam at the incidence
// z x 90 degrees, nothing from 85 degrees on (84.9 degrees: 0.219).
TEST(PlaneSun, TheCoverShareIsTheGlassFormulaAtTheIncidence) {
  for (const double degrees : {0.0, 10.0, 30.0, 45.0, 60.0, 75.0, 80.0, 84.0, 84.9, 85.0, 89.0, 95.0, 120.0}) {
    const double z = degrees / 90.0;
    const double expected = degrees >= 85.0 ? 0.0 : 1.0 - 8.0 * std::pow(z, 5.9) - 0.25 * z * z + 7.25 * std::pow(z, 5.99);
    EXPECT_NEAR(CoverShareAtCosine(std::cos(degrees * std::numbers::pi / 180.0)), expected, 3e-6) << degrees;
  }
  EXPECT_NEAR(CoverShareAtCosine(std::cos(84.9 * std::numbers::pi / 180.0)), 0.219, 0.001);
}

// The day's declination and equation of time are held for every day of a year, leap day too, as
// the formulas give them bit for bit, and the formulas serve any other day; the cover's table
// holds the glass formula at each of its 1,024 steps of the cosine from cos 85 degrees to 1.
TEST(PlaneSun, TheHeldSunOfADayAndCoverAreTheFormulas) {
  const double lat = 57.7 * std::numbers::pi / 180.0;
  for (Integer day = 0; day <= 367; ++day) {
    const SunOfDay sun = SunOfDayAt(std::sin(lat), std::cos(lat), 12.0, day);
    const double decl = SunDeclinationOnDay(day - 1);
    // Within an ulp or two: the table holds this library's values, another library may round its
    // last bit otherwise, and a table out of date is off by far more.
    EXPECT_NEAR(sun.sinDecl, std::sin(decl), 1e-15) << "day " << day;
    EXPECT_NEAR(sun.cosDecl, std::cos(decl), 1e-15) << "day " << day;
    EXPECT_NEAR(sun.solarOffsetHours, (4.0 * (12.0 - 15.0) + SunPosition::EquationOfTime(day)) / 60.0, 1e-14)
        << "day " << day;
  }
  const double last = std::cos(85.0 * std::numbers::pi / 180.0);
  const double step = (1.0 - last) / 1024;
  for (int i = 1; i <= 1024; ++i) {
    const double cosIncidence = std::min(1.0, last + step * i);
    Single rel = static_cast<Single>(std::acos(cosIncidence) * 180.0 / std::numbers::pi / 90.0);
    EXPECT_NEAR(CoverShareAtCosine(cosIncidence), GlazingAngleFactor(rel, 0.0f, 1.0f), 1e-10) << "node " << i;
  }
}

// An hour's shares by hand: the sums over its six moments of the sun's height and of the cosine
// of its incidence on the plane times the glass's share, each moment's sun worked out by itself.
HourBeamShares HandShares(const SunOfDay& sun, const PlaneNormal& plane, int h) {
  const double pi = std::numbers::pi;
  HourBeamShares shares;
  for (int k = 0; k < 6; ++k) {
    const double omega = (h + (k + 0.5) / 6.0 + sun.solarOffsetHours - 12.0) * 15.0 * pi / 180.0;
    const double height = sun.sinLat * sun.sinDecl + sun.cosLat * sun.cosDecl * std::cos(omega);
    if (height <= 0.0) continue;
    shares.up += height;
    const double south = sun.sinLat * sun.cosDecl * std::cos(omega) - sun.cosLat * sun.sinDecl;
    const double west = sun.cosDecl * std::sin(omega);
    const double cosIncidence = plane.up * height + plane.south * south + plane.west * west;
    const double z = std::acos(std::min(1.0, cosIncidence)) * 180.0 / pi / 90.0;
    if (cosIncidence > 0.0 && z < 85.0 / 90.0)
      shares.on += cosIncidence * (1.0 - 8.0 * std::pow(z, 5.9) - 0.25 * z * z + 7.25 * std::pow(z, 5.99));
  }
  return shares;
}

// 40 degrees tilt facing 20 degrees west of south in Gothenburg, on the spring equinox and on
// midsummer day, every hour.
TEST(PlaneSun, AnHoursSharesAreTheSunOfItsSixMoments) {
  const PlaneNormal plane(40.0, 20.0);
  for (const Integer day : {Integer{80}, Integer{172}}) {
    const SunOfDay sun = SunOfDayAt(57.7, 12.0, day);
    for (int h = 0; h <= 23; ++h) {
      const HourBeamShares hand = HandShares(sun, plane, h);
      const HourBeamShares shares = BeamSharesOnPlane(sun, plane, h);
      EXPECT_NEAR(shares.up, hand.up, 1e-12) << day << " " << h;
      EXPECT_NEAR(shares.on, hand.on, 2e-5) << day << " " << h;
    }
  }
}

// A day's beams on a plane: the horizontal's direct Ib across the beam is Ib over the hour's mean
// height of the sun, at most the solar constant 1,367 W/m2, and the plane takes its mean cosine of
// incidence through the glass of it; nothing in an hour without direct sun or with the sun behind
// the horizon all hour. Planes facing south, west, north and upright east, on midsummer day and
// in December, Ib 400 W/m2 every hour but the night's (some with the sun still down) and one
// damaged hour of -5. Within 0.01 W/m2: the glass's table holds its share within 2e-6.
TEST(PlaneSun, ADaysBeamsAreTheHorizontalsDirectSunOnThePlane) {
  const struct {
    double tilt, azimuth;
  } planes[] = {{40.0, 0.0}, {30.0, 90.0}, {60.0, 180.0}, {90.0, -90.0}};
  for (const auto& p : planes) {
    const PlaneNormal plane(p.tilt, p.azimuth);
    for (const Integer day : {Integer{172}, Integer{350}}) {
      const SunOfDay sun = SunOfDayAt(57.7, 12.0, day);
      double Ib[24];
      for (int h = 0; h < 24; ++h) Ib[h] = h < 2 ? 0.0 : 400.0;
      Ib[12] = -5.0;
      double beam[24];
      PlaneSunOfDay(sun, plane).Beams(Ib, beam);
      for (int h = 0; h < 24; ++h) {
        const HourBeamShares hand = HandShares(sun, plane, h);
        const double expected =
            Ib[h] > 0.0 && hand.up > 0.0 ? std::min(Ib[h] * 6.0 / hand.up, 1367.0) * hand.on / 6.0 : 0.0;
        EXPECT_NEAR(beam[h], expected, 0.01) << p.tilt << " " << p.azimuth << ", day " << day << " " << h;
        if (expected == 0.0) {
          EXPECT_EQ(beam[h], 0.0) << p.tilt << " " << p.azimuth << ", day " << day << " " << h;
        }
      }
    }
  }
}

// A day's beams, worked out several hours at once where the processor can, are each hour's own:
// the beam of its shares taken alone, to the bit, in every hour of a year on planes facing each
// way (upright, flat, tilted over), with Ib from none or a damaged negative one through a hazy
// hour's to more than the sun can give, and any number of hours with direct sun a day: a plane's
// hours of the year are the same figures on every processor.
TEST(PlaneSun, ADaysBeamsAreEachHoursOwnToTheBit) {
  const struct {
    double tilt, azimuth;
  } planes[] = {{40.0, 0.0}, {90.0, 180.0}, {0.0, 0.0}, {90.0, -90.0}, {60.0, 135.0}, {120.0, 30.0}};
  const double lat = 57.7 * std::numbers::pi / 180.0;
  int differing = 0, sunny = 0;
  for (const auto& p : planes) {
    const PlaneNormal plane(p.tilt, p.azimuth);
    for (Integer day = 1; day <= 365; ++day) {
      const SunOfDay sun = SunOfDayAt(std::sin(lat), std::cos(lat), 12.0, day);
      double Ib[24];
      for (int h = 0; h < 24; ++h) {
        const int k = (h * 37 + day * 11) % 13;
        Ib[h] = k == 12 ? 5000.0 : k * 80.0 - 160.0;
      }
      double beam[24];
      PlaneSunOfDay(sun, plane).Beams(Ib, beam);
      for (int h = 0; h < 24; ++h) {
        const double alone = Ib[h] > 0.0 ? BeamFromShares(Ib[h], BeamSharesOnPlane(sun, plane, h)) : 0.0;
        sunny += alone > 0.0;
        if (std::memcmp(&alone, &beam[h], sizeof alone) != 0) {
          if (++differing <= 5)
            ADD_FAILURE() << p.tilt << " " << p.azimuth << ", day " << day << " " << h << ": " << beam[h] << " " << alone;
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
  // The hours are a real test: thousands of them have a beam.
  EXPECT_GT(sunny, 5000);
}

}  // namespace
}  // namespace qn7
