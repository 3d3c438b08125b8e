#include "model/shading/sun_position.h"

#include <cmath>

#include "common/numeric_helpers.h"

namespace qn7 {

namespace {

constexpr double kPiSun = 3.14;
constexpr double kHalfPiSun = 3.14 / 2;

Single S(double x) { return static_cast<Single>(x); }

// The square root of the classic runtime: a negative argument is an invalid call (5).
double Root(double x) {
  if (x < 0) throw RuntimeError(Err::InvalidCall);
  return std::sqrt(x);
}

}  // namespace

// ---- Sun position from declination, latitude and hour angle.

Single SunPosition::CosZenith(Single Declination, Single Latittude, Single HourAngle) {
  const double d = Declination, f = Latittude, w = HourAngle;
  const Single p1 = S(std::sin(d) * std::sin(f));
  const Single p2 = S(std::cos(d) * std::cos(f) * std::cos(w));
  return S(static_cast<double>(p1) + p2);
}

Single SunPosition::Altitude(Single Declination, Single Latittude, Single HourAngle) {
  return ArcSin(CosZenith(Declination, Latittude, HourAngle));
}

// ---- Sun position from the day of the year.

double SunPosition::Declination(Long JulianDay) {
  const Single x = S((static_cast<double>(JulianDay) + 284) * 360 / 365 / 180 * kPiSun);
  return std::sin(static_cast<double>(x)) * 23.45 / 180 * kPiSun;
}

double SunPosition::EquationOfTime(Integer JulianDay) {
  const double L = S((JulianDay * 0.985647 + 279.134) * kPiSun / 180);
  const double sum = 5.0323 - 430.847 * std::cos(L) + 12.47 * std::cos(2 * L) + 18.25 * std::cos(3 * L) -
                     100.976 * std::sin(L) + 595.275 * std::sin(2 * L) + 3.6858 * std::sin(3 * L) -
                     12.47 * std::sin(4 * L);
  // The series gives seconds.
  const Single E = S(sum);
  return static_cast<double>(E) / 60;
}

// ---- Sun position from local solar time.

// ---- Inverse functions.

Single SunPosition::ArcSin(double Value) {
  if (Value == 1) return S(kHalfPiSun);
  if (Value == -1) return S(-kHalfPiSun);
  return S(std::atan(Value / Root(1 - Value * Value)));
}

}  // namespace qn7
