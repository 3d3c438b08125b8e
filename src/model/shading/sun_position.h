#pragma once
// Position of the sun and the angle arithmetic of the horizon shading.
//
// Every member is a pure function (static), so the horizon shading classes take them over by
// public inheritance (`class ShadingFactor : public SunPosition`) and call them as their own
// members. pi is written 3.14 here (2 pi 6.28, pi/2 1.57) as the stored shading factors were
// computed with it. Where a value is held in single precision it is rounded there and the
// computation continues from the rounded value.
//
// Angles are radians. Hour angle 0 at solar noon, positive in the
// afternoon. Day numbers are days of the year 1..365. Latitude positive to the north.
//
// Failures raise RuntimeError as the classic arithmetic did: a square root of a negative number
// error 5, a division by zero error 11, zero divided by zero error 6.
#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

struct SunPosition {
  // ---- Sun position from declination, latitude and hour angle.
  // The sun's altitude above the horizon: ArcSin(CosZenith).
  static Single Altitude(Single Declination, Single Latittude, Single HourAngle);
  static Single CosZenith(Single Declination, Single Latittude, Single HourAngle);

  // ---- Sun position from the day of the year.
  // Cooper's declination with 3.14 for pi.
  static double Declination(Long JulianDay);
  // The equation of time, minutes (apparent minus mean solar time).
  static double EquationOfTime(Integer JulianDay);

  // ---- Inverse functions.
  // Radians; +-1 give +-1.57; error 5 beyond +-1.
  static Single ArcSin(double Value);
};

}  // namespace qn7
