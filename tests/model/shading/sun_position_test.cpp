#include "model/shading/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using SP = SunPosition;

const double kExactPi = std::acos(-1.0);

double ExactDeg(double radians) { return radians * 180 / kExactPi; }
double ExactRad(double degrees) { return degrees * kExactPi / 180; }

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

TEST(SunPositionConversions, DegreesAndRadiansWith314) {
  EXPECT_DOUBLE_EQ(SP::Grader(3.14), 180);
  EXPECT_DOUBLE_EQ(SP::Radianer(180), 3.14);
  EXPECT_FLOAT_EQ(SP::Cosinus(60), 0.5004597f);
  EXPECT_NEAR(SP::Tangus(90), 1255.766f, 0.01);
  EXPECT_FLOAT_EQ(SP::Sinus(30), static_cast<float>(std::sin(30.0 / 180 * 3.14)));
}

TEST(SunPositionInverse, ArcSinSpecialCasesAndValues) {
  EXPECT_EQ(SP::ArcSin(1), 1.57f);
  EXPECT_EQ(SP::ArcSin(-1), -1.57f);
  EXPECT_FLOAT_EQ(SP::ArcSin(0.5), 0.5235988f);
  EXPECT_FLOAT_EQ(SP::ArcSin(-0.5), -0.5235988f);
  EXPECT_EQ(SP::ArcSin(0), 0.0f);
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcSin(1.0001); }), 5);
}

TEST(SunPositionInverse, ArcCosAndArcSinusFailures) {
  EXPECT_FLOAT_EQ(SP::ArcCos(0.5), 1.0471976f);
  EXPECT_TRUE(std::isfinite(SP::ArcCos(1.2)));
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcCos(1); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcCos(-1); }), 11);
  // arcsin(0.5) is pi / 6, turned into degrees by 3.14.
  EXPECT_NEAR(SP::ArcSinus(0.5), kExactPi / 6 / 3.14 * 180, 1e-5);
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcSinus(1); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { SP::ArcSinus(-1.5); }), 5);
}

class SunPositionGothenburgMidsummer : public ::testing::Test {
 protected:
  const Single phi = static_cast<Single>(57.7 / 180 * 3.14);
  const Single delta = static_cast<Single>(SP::Declination(172));
};

TEST_F(SunPositionGothenburgMidsummer, NoonAltitudeBothWays) {
  EXPECT_FLOAT_EQ(SP::Altitude(delta, phi, 0), 0.9733099f);
  EXPECT_FLOAT_EQ(SP::SolarAltitude(12, 172, phi), SP::Altitude(delta, phi, 0));
  // The light variant from its working values gives the same altitude.
  const double T = std::sin(static_cast<double>(delta)) * std::sin(static_cast<double>(phi));
  const double u = std::cos(static_cast<double>(delta)) * std::cos(static_cast<double>(phi));
  EXPECT_NEAR(SP::SolarAltitude_Light(static_cast<Single>(T), static_cast<Single>(u), 1), 0.9733099f, 1e-6);
  // Zenith and altitude add up to a right angle.
  EXPECT_NEAR(SP::Zenith(delta, phi, 0) + SP::Altitude(delta, phi, 0), kExactPi / 2, 1e-5);
}

TEST_F(SunPositionGothenburgMidsummer, SunsetAndDayRadiation) {
  EXPECT_NEAR(SP::SunsetAngle(delta, phi), 2.325364f, 2e-6);
  EXPECT_NEAR(SP::SolarRad(172, 1367, delta, phi), 4.14527E7, 100);
}

TEST(SunPositionDayOfYear, NoSunsetAtHighLatitudeIsFinite) {
  const Single delta = static_cast<Single>(SP::Declination(172));
  const Single phi = static_cast<Single>(68.0 / 180 * 3.14);
  EXPECT_NEAR(SP::CosSunsetAngle(delta, phi), -1.071124f, 2e-6);
  EXPECT_NEAR(SP::SunsetAngle(delta, phi), 2.797525f, 2e-6);
}

TEST(SunPositionAzimuth, TanAzimuthZeroDenominatorAndAzimuthNeverNegative) {
  // With a zero latitude and zero declination the denominator is exactly 0.
  EXPECT_DOUBLE_EQ(SP::TanAzimuth(0, 0, 0.5f), std::sin(static_cast<double>(0.5f)) * 1E20);

  const Single phi = static_cast<Single>(SP::Radianer(59.3));
  const Single delta = static_cast<Single>(SP::Declination(172));
  for (int h = -12; h <= 12; ++h) {
    const Single w = static_cast<Single>(h * 15 * 3.14 / 180);
    for (Integer mode : {0, 1, 2}) EXPECT_GE(SP::Azimuth(delta, phi, w, mode), 0) << h << " " << mode;
  }
  EXPECT_EQ(ErrorNumberOf([&] { SP::Azimuth(delta, 0, 0.5f, 1); }), 11);
}

TEST(SunPositionAzimuth, AfternoonAzimuthMatchesSpherical) {
  // In the afternoon the quadrant rule gives the azimuth from south, west positive, also beyond
  // due west on a summer evening.
  const Single phi = static_cast<Single>(ExactRad(59.3));
  const Single delta = static_cast<Single>(ExactRad(23.44));
  for (double hours : {1.0, 3.0, 6.0, 8.0}) {
    const Single w = static_cast<Single>(ExactRad(hours * 15));
    const double d = delta, f = phi, ww = w;
    const double sinAlt = std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(ww);
    const double alt = std::asin(sinAlt);
    const double x = std::cos(d) * std::sin(ww) / std::cos(alt);
    const double y = (sinAlt * std::sin(f) - std::sin(d)) / (std::cos(alt) * std::cos(f));
    EXPECT_NEAR(SP::Azimuth(delta, phi, w, 1), std::atan2(x, y), 3e-3) << hours;
  }
}

TEST(SunPositionAzimuth, SolarAzimuthQuadrants) {
  const Single phi = static_cast<Single>(SP::Radianer(59.3));
  // Noon: due south. Midsummer 15:00: south-west, 16:30 and later: beyond due west.
  EXPECT_NEAR(SP::Solar_Azimuth(12, 172, phi), 0, 1e-6);
  const Single at15 = SP::Solar_Azimuth(15, 172, phi);
  EXPECT_GT(at15, 0.5f);
  EXPECT_LT(at15, 1.57f);
  EXPECT_GT(SP::Solar_Azimuth(19, 172, phi), 1.57f);
  // Before 10 o'clock a negative (eastern) azimuth is mirrored.
  EXPECT_GT(SP::Solar_Azimuth(8, 172, phi), 0);
  // The light variant from the same working values gives the same azimuth.
  const double w = (15.0 - 12) * 15 * 3.14 / 180;
  const double d = SP::Declination(172);
  const Single alt = SP::SolarAltitude(15, 172, phi);
  const Single T = static_cast<Single>(std::sin(static_cast<double>(alt)) * std::sin(static_cast<double>(phi)));
  const Single u = static_cast<Single>(std::sin(d));
  const Single TS = static_cast<Single>(std::cos(d) * std::sin(static_cast<double>(static_cast<Single>(w))));
  EXPECT_FLOAT_EQ(SP::Solar_Azimuth_Light(15, T, u, TS, alt), at15);
}

TEST(SunPositionIncidence, CosTataOnHorizontalSurfaceIsCosZenithAtNoon) {
  const Single phi = static_cast<Single>(SP::Radianer(57.7));
  const Single delta = static_cast<Single>(SP::Declination(172));
  // Slope 0: T1 + T3 = sin d sin f + cos d cos f sin w; at w = pi/2 (sin 1) it is cos zenith of noon.
  EXPECT_NEAR(SP::CosTata(delta, phi, 0, 0, static_cast<Single>(kExactPi / 2)),
              std::cos(static_cast<double>(delta) - phi), 1e-6);
  const Single c = SP::CosTata(delta, phi, 1.57f, 0.3f, 0.4f);
  EXPECT_NEAR(SP::Tata(delta, phi, 1.57f, 0.3f, 0.4f), std::acos(static_cast<double>(c)), 1e-6);
  // From the zenith angle in place of the declination: the same incidence.
  const Single zenith = SP::Zenith(delta, phi, 0.4f);
  EXPECT_NEAR(SP::CosTata2(zenith, phi, 1.57f, 0.3f, 0.4f), c, 1e-4);
}

TEST(SunPositionGeneral, VinkBringsIntoRangeByWholeTurns) {
  struct Case {
    Single in;
    Single out;
  };
  for (const Case& c : std::vector<Case>{{370, 10}, {-30, 330}, {360, 360}, {-360, 0}, {1090, 10}, {0, 0}})
    EXPECT_EQ(SP::vink(c.in, 0, 360), c.out) << c.in;
  // A value so large that a turn no longer changes it is an overflow, not an endless loop.
  EXPECT_EQ(ErrorNumberOf([] { SP::vink(1e30f, 0, 360); }), 6);
}

TEST(SunPositionGeneral, LineRegressionExtrapolatesAndGuardsEmptyIntervals) {
  EXPECT_EQ(SP::LineRegression(5, 0, 10, 1, 3), 2.0f);
  EXPECT_EQ(SP::LineRegression(15, 0, 10, 1, 3), 4.0f);
  EXPECT_EQ(SP::LineRegression(5, 2, 2, 1, 3), 1.0f);
  EXPECT_EQ(SP::LineRegression(5, 0, 10, 7, 7), 7.0f);
}

TEST(SunPositionGeneral, HAngleTakesTheHighestCoveringPart) {
  const std::vector<HorizonSector> parts = {
      {},                   // the base part takes no part
      {-90, 0, 10, 20},     // east to south, rising from 10 to 20 degrees
      {-45, 45, 12, 12},    // a flat ridge about south
      {100, 120, 30, 30},   // a building to the west
  };
  const auto at = [&](Long i) { return parts.at(static_cast<std::size_t>(i)); };
  EXPECT_EQ(SP::HAngle(-45, 0, at), 0.0f);  // no parts: nothing read
  EXPECT_FLOAT_EQ(SP::HAngle(-90, 3, at), 10);  // on a bound: covered
  EXPECT_FLOAT_EQ(SP::HAngle(-45, 3, at), 15);  // 15 from the first part beats 12
  EXPECT_FLOAT_EQ(SP::HAngle(-60, 3, at), 10 + 10 * (30.0f / 90));
  EXPECT_FLOAT_EQ(SP::HAngle(30, 3, at), 12);
  EXPECT_FLOAT_EQ(SP::HAngle(120, 3, at), 30);
  EXPECT_EQ(SP::HAngle(90, 3, at), 0.0f);
  const std::vector<HorizonSector> degenerate = {{}, {10, 10, 5, 5}};
  EXPECT_EQ(ErrorNumberOf([&] { SP::HAngle(10, 1, [&](Long i) { return degenerate.at(static_cast<std::size_t>(i)); }); }), 6);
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
    const Single phi = static_cast<Single>(SP::Radianer(site.latitude));
    for (int day = 1; day <= 365; day += 17) {
      for (double hours = 0; hours <= 24; hours += 1.5) {
        const double got = ExactDeg(SP::SolarAltitude(static_cast<Single>(hours), static_cast<Integer>(day), phi));
        EXPECT_NEAR(got, ReferenceAltitudeDeg(site.latitude, day, hours), ToleranceDeg(site.latitude, day, hours))
            << site.name << " day " << day << " " << hours << " h";
      }
    }
  }
}

TEST(SunPositionReference, StockholmNoonAtEquinoxAndMidsummer) {
  const Single phi = static_cast<Single>(SP::Radianer(59.3));
  // Day 81 is where Cooper's declination crosses zero; day 172 is midsummer. The known noon
  // altitudes are 90 - 59.3 = 30.7 and 90 - 59.3 + 23.44 = 54.1 degrees; the tolerance is the
  // 3.14 bound above (about 0.15 degrees at midsummer).
  EXPECT_NEAR(ExactDeg(SP::SolarAltitude(12, 81, phi)), 30.7, ToleranceDeg(59.3, 81, 12));
  EXPECT_NEAR(ExactDeg(SP::SolarAltitude(12, 172, phi)), 54.1, ToleranceDeg(59.3, 172, 12));
  EXPECT_NEAR(ExactDeg(SP::Altitude(static_cast<Single>(SP::Declination(172)), phi, 0)), 54.1,
              ToleranceDeg(59.3, 172, 12));
}

TEST(SunPositionReference, MidnightSunInKirunaButNotInStockholm) {
  EXPECT_GT(SP::SolarAltitude(0, 172, static_cast<Single>(SP::Radianer(67.85))), 0);
  EXPECT_LT(SP::SolarAltitude(0, 172, static_cast<Single>(SP::Radianer(59.3))), 0);
  // Polar night: the noon sun stays below the horizon in Kiruna at midwinter.
  EXPECT_LT(SP::SolarAltitude(12, 355, static_cast<Single>(SP::Radianer(67.85))), 0);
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

TEST(SunPositionReference, DayRadiationMatchesTheTextbookIntegral) {
  // H0 = 24 * 3600 * Gsc / pi * (1 + 0.033 cos(2 pi n / 365)) * (cos f cos d sin ws + ws sin f sin d).
  for (double lat : {55.6, 59.3, 65.6}) {
    for (int day : {15, 80, 172, 266, 355}) {
      const double d = ExactRad(23.45 * std::sin(ExactRad(360.0 * (284 + day) / 365)));
      const double f = ExactRad(lat);
      const double ws = std::acos(-std::tan(f) * std::tan(d));
      const double H = 86400 * 1367 / kExactPi * (1 + 0.033 * std::cos(2 * kExactPi * day / 365)) *
                       (std::cos(f) * std::cos(d) * std::sin(ws) + ws * std::sin(f) * std::sin(d));
      const Single sd = static_cast<Single>(SP::Declination(day));
      const Single sf = static_cast<Single>(SP::Radianer(lat));
      // 3.14 in K alone makes the member 0.05 % higher; the shifted angles move it a little
      // more in winter, when the day's radiation is small.
      EXPECT_NEAR(SP::SolarRad(static_cast<Integer>(day), 1367, sd, sf), H, 0.02 * H + 2e5) << lat << " " << day;
    }
  }
}

}  // namespace
}  // namespace qn7
