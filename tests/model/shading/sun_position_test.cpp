#include "model/shading/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using SP = SunPosition;

const double kExactPi = std::acos(-1.0);

double ExactDeg(double radians) { return radians * 180 / kExactPi; }
double ExactRad(double degrees) { return degrees * kExactPi / 180; }
// Degrees as the horizon shading converts them, with 3.14 for pi.
Single Rad314(double degrees) { return static_cast<Single>(degrees / 180 * 3.14); }
// The altitude at a local solar time of a day, as the shading takes it: the day's declination and
// the hour angle, both with 3.14 for pi.
Single AltitudeAt(double hours, int day, Single phi) {
  return SunPosition::Altitude(static_cast<Single>(SunPosition::Declination(day)), phi,
                               Rad314((hours - 12) * 15));
}

using test::ErrorNumberOf;

// ---- Values the horizon shading was computed with (3.14 for pi, single precision).

TEST(SunPositionDayOfYear, DeclinationUsesCoopersFormulaWith314) {
  EXPECT_NEAR(SP::Declination(172), 0.409058, 2e-6);
  EXPECT_NEAR(SP::Declination(355), -0.409072, 2e-6);
  // Not 0 on day 81: the 3.14 shifts the zero crossing.
  EXPECT_NEAR(SP::Declination(81), -0.001303, 2e-6);
}

TEST(SunPositionDayOfYear, EquationOfTimeSeriesAndUnit) {
  // The series of day 1 gives -198.96307 s, held in single precision; the member gives minutes.
  EXPECT_EQ(static_cast<float>(SP::EquationOfTime(1) * 60), -198.96307f);
}

TEST(SunPositionInverse, ArcSinSpecialCasesAndValues) {
  EXPECT_EQ(SP::ArcSin(1), 1.57f);
  EXPECT_EQ(SP::ArcSin(-1), -1.57f);
  EXPECT_FLOAT_EQ(SP::ArcSin(0.5), 0.5235988f);
  EXPECT_FLOAT_EQ(SP::ArcSin(-0.5), -0.5235988f);
  EXPECT_EQ(SP::ArcSin(0), 0.0f);
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcSin(1.0001); }), 5);
}

class SunPositionGothenburgMidsummer : public ::testing::Test {
 protected:
  const Single phi = static_cast<Single>(57.7 / 180 * 3.14);
  const Single delta = static_cast<Single>(SP::Declination(172));
};

TEST_F(SunPositionGothenburgMidsummer, NoonAltitudeBothWays) {
  EXPECT_FLOAT_EQ(SP::Altitude(delta, phi, 0), 0.9733099f);
}

// ---- Independent sun positions for Swedish sites.
//
// The reference is the textbook altitude in double precision with exact pi, from Cooper's
// declination: sin(alt) = sin(d) sin(f) + cos(d) cos(f) cos(w). The members write pi as 3.14,
// which shifts every angle they convert from degrees by the relative error
// e = (pi - 3.14) / pi = 5.07e-4: the latitude by e * |f|, the hour angle by e * |w| and the
// declination's day angle, (n + 284) * 360 / 365 degrees, by e times that, which moves the
// declination by up to 23.45 * (e * day angle in radians + e). The altitude moves by at most the
// sum of these (its partial derivatives are at most 1 in size), plus single-precision rounding.

double ReferenceAltitudeDeg(double latitudeDeg, int day, double hours) {
  const double d = ExactRad(23.45 * std::sin(ExactRad(360.0 * (284 + day) / 365)));
  const double f = ExactRad(latitudeDeg);
  const double w = ExactRad((hours - 12) * 15);
  return ExactDeg(std::asin(std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(w)));
}

double ToleranceDeg(double latitudeDeg, int day, double hours) {
  const double e = (kExactPi - 3.14) / kExactPi;
  const double dayAngle = 2 * kExactPi * (284 + day) / 365;
  return e * std::fabs(latitudeDeg) + e * std::fabs((hours - 12) * 15) + 23.45 * (e * dayAngle + e) + 1e-3;
}

struct Site {
  const char* name;
  double latitude;
};

TEST(SunPositionReference, AltitudeOverTheYearAtSwedishSites) {
  const Site sites[] = {{"Malmö", 55.6}, {"Göteborg", 57.7}, {"Stockholm", 59.3}, {"Östersund", 63.2},
                        {"Luleå", 65.6},  {"Kiruna", 67.85}};
  for (const Site& site : sites) {
    const Single phi = (Rad314(site.latitude));
    for (int day = 1; day <= 365; day += 17) {
      for (double hours = 0; hours <= 24; hours += 1.5) {
        const double got = ExactDeg(AltitudeAt(hours, day, phi));
        EXPECT_NEAR(got, ReferenceAltitudeDeg(site.latitude, day, hours), ToleranceDeg(site.latitude, day, hours))
            << site.name << " day " << day << " " << hours << " h";
      }
    }
  }
}

TEST(SunPositionReference, StockholmNoonAtEquinoxAndMidsummer) {
  const Single phi = (Rad314(59.3));
  // Day 81 is where Cooper's declination crosses zero; day 172 is midsummer. The known noon
  // altitudes are 90 - 59.3 = 30.7 and 90 - 59.3 + 23.44 = 54.1 degrees; the tolerance is the
  // 3.14 bound above (about 0.15 degrees at midsummer).
  EXPECT_NEAR(ExactDeg(AltitudeAt(12, 81, phi)), 30.7, ToleranceDeg(59.3, 81, 12));
  EXPECT_NEAR(ExactDeg(AltitudeAt(12, 172, phi)), 54.1, ToleranceDeg(59.3, 172, 12));
  EXPECT_NEAR(ExactDeg(SP::Altitude(static_cast<Single>(SP::Declination(172)), phi, 0)), 54.1,
              ToleranceDeg(59.3, 172, 12));
}

TEST(SunPositionReference, MidnightSunInKirunaButNotInStockholm) {
  EXPECT_GT(AltitudeAt(0, 172, (Rad314(67.85))), 0);
  EXPECT_LT(AltitudeAt(0, 172, (Rad314(59.3))), 0);
  // Polar night: the noon sun stays below the horizon in Kiruna at midwinter.
  EXPECT_LT(AltitudeAt(12, 355, (Rad314(67.85))), 0);
}

TEST(SunPositionReference, DeclinationAtKnownDates) {
  // Almanac declinations; Cooper's formula is good to about a degree (its zero crossing is two
  // days after the March equinox), and 3.14 adds at most 0.15 degree.
  struct Case {
    int day;
    double degrees;
  };
  for (const Case& c : std::vector<Case>{{172, 23.44}, {355, -23.44}, {79, 0.0}, {266, 0.0}, {35, -16.2}, {227, 13.9}})
    EXPECT_NEAR(ExactDeg(SP::Declination(c.day)), c.degrees, 1.2) << c.day;
}

TEST(SunPositionReference, EquationOfTimeAtKnownDates) {
  // Minutes, apparent minus mean solar time, from the almanac.
  struct Case {
    int day;
    double minutes;
  };
  for (const Case& c : std::vector<Case>{{42, -14.2}, {135, 3.7}, {207, -6.5}, {307, 16.4}, {1, -3.2}, {105, 0.0}})
    EXPECT_NEAR(SP::EquationOfTime(static_cast<Integer>(c.day)), c.minutes, 0.4) << c.day;
}

}  // namespace
}  // namespace qn7
