#pragma once
// Position of the sun and the angle arithmetic of the horizon shading.
//
// Every member is a pure function (static), so the horizon shading classes take them over by
// public inheritance (`class ShadingFactor : public SunPosition`) and call them as their own
// members. pi is written 3.14 here (2 pi 6.28, pi/2 1.57) as the stored shading factors were
// computed with it; only ArcCos adds the exact pi/2. Where a value is held in single precision
// it is rounded there and the computation continues from the rounded value.
//
// Angles are radians unless a name says degrees (Grader, Radianer, Cosinus, Sinus, Tangus,
// ArcSinus, vink, HAngle). Hour angle 0 at solar noon, positive in the afternoon. Day numbers
// are days of the year 1..365. Latitude positive to the north.
//
// Failures raise RuntimeError as the classic arithmetic did: a square root of a negative number
// error 5, a division by zero error 11, zero divided by zero error 6.
#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// One horizon part as HAngle sees it: its sector (degrees) and its top elevation at the two
// bounds of the sector (degrees).
struct HorizonSector {
  Single AngleLow = 0;
  Single AngleHigh = 0;
  Single TopAngleLow = 0;
  Single TopAngleHigh = 0;
};

struct SunPosition {
  // ---- General routines.
  // InAngle brought into minv..maxv by whole turns of 360: first down while above maxv, then
  // up while below minv. A value on a limit stays.
  static Single vink(Single InAngle, double minv, double maxv);
  // Height of the horizon (degrees) in Direction (degrees, the parts' convention): the highest
  // top elevation of the parts 1..NrOfPoint whose sector holds the direction (bounds included),
  // each interpolated linearly over its sector; 0 when no part covers it. sectorAt(i) returns the
  // HorizonSector of part i. A covering part with AngleLow = AngleHigh raises error 6.
  template <class SectorAt>
  static Single HAngle(Single Direction, Long NrOfPoint, SectorAt&& sectorAt);
  // The straight line through (XLow, YLow) and (XHigh, YHigh) at Xvalue, also outside the
  // interval; YLow when the two Y or the two X lie closer than 1E-20.
  static Single LineRegression(double Xvalue, double XLow, double XHigh, double YLow, double YHigh);

  // ---- Sun position from declination, latitude and hour angle.
  // The sun's altitude above the horizon: ArcSin(CosZenith).
  static Single Altitude(Single Declination, Single Latittude, Single HourAngle);
  // The sun's azimuth from south (west positive), never negative: Mode 1 by the quadrant rule on
  // the principal azimuth arctan(|TanAzimuth|) with the sign of the hour angle, any other Mode
  // the principal azimuth itself. Error 11 at latitude 0.
  static double Azimuth(Single Declination, Single Latittude, Single HourAngle, Integer Mode);
  // sin(HourAngle) / (cos(HourAngle) sin(lat) - tan(decl) cos(lat)); a zero denominator counts
  // as 1E-20.
  static double TanAzimuth(Single Declination, Single Latittude, Single HourAngle);
  // The zenith angle: ArcCos(CosZenith).
  static Single Zenith(Single Declination, Single Latittude, Single HourAngle);
  static Single CosZenith(Single Declination, Single Latittude, Single HourAngle);

  // ---- Sun position from the day of the year.
  // Cooper's declination with 3.14 for pi.
  static double Declination(Long JulianDay);
  // The equation of time, minutes (apparent minus mean solar time).
  static double EquationOfTime(Integer JulianDay);

  // ---- Sun position from local solar time (hours).
  static Single SolarAltitude(Single LocalTime, Integer JulianDay, Single Latitude);
  // The altitude from T = sin(decl) sin(lat), u = cos(decl) cos(lat) and cos(hour angle).
  static Single SolarAltitude_Light(Single T, Single u, Single CosHourAngle);
  // The sun's azimuth from south (west positive); a negative azimuth before 10 o'clock is
  // mirrored to positive.
  static Single Solar_Azimuth(Single LocalTime, Integer JulianDay, Single Latitude);
  // The same rule from its working values: TS = cos(decl) sin(hour angle), T = sin(altitude)
  // sin(lat), u = sin(decl) and the altitude.
  static Single Solar_Azimuth_Light(Single LocalTime, Single T, Single u, Single TS, Single Alltitude);

  // ---- Degrees and radians, trigonometry in degrees, inverse functions.
  static double Grader(double Radianer);
  static double Radianer(double Grader);
  static Single Cosinus(double Degree);
  static Single Sinus(double Degree);
  // Degrees; error 11 at exactly +-1, error 5 beyond.
  static Single ArcSinus(double Value);
  // Radians; +-1 give +-1.57; error 5 beyond +-1.
  static Single ArcSin(double Value);
  static Single Tangus(double Degree);

  // ---- Angle of incidence on a tilted surface (slope and surface azimuth in radians).
  static Single Tata(Single Declination, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                     Single HourAngle);
  static Single CosTata(Single Declination, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                        Single HourAngle);
  // CosTata from the zenith angle in place of the declination (the declination that gives this
  // zenith angle at this latitude and hour angle, the one nearer the equator).
  static Single CosTata2(Single Zenith, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                         Single HourAngle);
  // arctan(-x / sqrt|1 - x^2|) + pi/2: finite beyond +-1, error 11 at exactly +-1.
  static Single ArcCos(double Angel);

  // ---- Sunset and the day's extraterrestrial radiation.
  static Single SunsetAngle(Single Declination, Single Latittude);
  static Single CosSunsetAngle(Single Declination, Single Latittude);
  // J/m2 over the day on a horizontal surface, Gsc in W/m2.
  static double SolarRad(Integer JulianDay, Single Gsc, Single Declination, Single Latittude);
};

// ---------------------------------------------------------------------------------------------

template <class SectorAt>
Single SunPosition::HAngle(Single Direction, Long NrOfPoint, SectorAt&& sectorAt) {
  Single height = 0;
  for (Long i = 1; i <= NrOfPoint; ++i) {
    const HorizonSector s = sectorAt(i);
    if (s.AngleLow <= Direction && Direction <= s.AngleHigh) {
      const double span = static_cast<double>(s.AngleHigh) - s.AngleLow;
      const double from = static_cast<double>(Direction) - s.AngleLow;
      if (span == 0) {
        // Direction lies on the degenerate sector, so the numerator is 0 as well.
        throw RuntimeError(Err::Overflow);
      }
      const Single t = static_cast<Single>(from / span);
      const Single h = static_cast<Single>((static_cast<double>(s.TopAngleHigh) - s.TopAngleLow) * t +
                                           s.TopAngleLow);
      if (h > height) height = h;
    }
  }
  return height;
}

}  // namespace qn7
