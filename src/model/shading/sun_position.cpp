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

// The larger of a and b, a when they are equal (or when b is no number).
double Max(double a, double b) { return a >= b ? a : b; }

// The quadrant rule of the sun's azimuth from its sine x and a value y of the sign of its
// cosine, both already limited to -1..1.
Single AzimuthFromComponents(Single LocalTime, Single x, Single y) {
  Single a;
  if (x < -0.99999) {
    a = SunPosition::ArcSin(x);
  } else if (x > 0 && y < 0) {
    a = x < 1 ? S((kHalfPiSun - SunPosition::ArcSin(x)) + kHalfPiSun) : S(-kHalfPiSun);
  } else if (x < 0 && y < 0) {
    a = x > -1 ? S(-kHalfPiSun - (kHalfPiSun + SunPosition::ArcSin(x))) : S(kHalfPiSun);
  } else {
    a = SunPosition::ArcSin(x);
  }
  if (a < 0 && LocalTime < 10) a = -a;
  return a;
}

Single Limit(Single v) { return v < -1 ? -1.0f : (v > 1 ? 1.0f : v); }

Single AzimuthFromWorkingValues(Single LocalTime, Single T, Single u, Single TS, Single altitude,
                                Single altitudeLimit) {
  Single x = 0;
  Single y = 0;
  if (altitude < altitudeLimit) {
    const double c = std::cos(static_cast<double>(altitude));
    x = S(Divide(TS, c));
    y = S(Divide(static_cast<double>(T) - u, c));
  }
  return AzimuthFromComponents(LocalTime, Limit(x), Limit(y));
}

// Hour angle of a local solar time, radians.
Single HourAngleOf(Single LocalTime) { return S((static_cast<double>(LocalTime) - 12) * 15 * kPiSun / 180); }

}  // namespace

// ---- General routines.

Single SunPosition::vink(Single InAngle, double minv, double maxv) {
  if (!std::isfinite(InAngle)) throw RuntimeError(Err::Overflow);
  Single a = InAngle;
  while (a > maxv) {
    const Single next = S(static_cast<double>(a) - 360);
    // So large that a turn no longer changes it: the loop would never end.
    if (next == a) throw RuntimeError(Err::Overflow);
    a = next;
  }
  while (a < minv) {
    const Single next = S(static_cast<double>(a) + 360);
    if (next == a) throw RuntimeError(Err::Overflow);
    a = next;
  }
  return a;
}

Single SunPosition::LineRegression(double Xvalue, double XLow, double XHigh, double YLow, double YHigh) {
  if (std::fabs(YLow - YHigh) < 1E-20 || std::fabs(XHigh - XLow) < 1E-20) return S(YLow);
  return S(YLow + (Xvalue - XLow) * (YHigh - YLow) / (XHigh - XLow));
}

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

Single SunPosition::Zenith(Single Declination, Single Latittude, Single HourAngle) {
  return ArcCos(CosZenith(Declination, Latittude, HourAngle));
}

double SunPosition::TanAzimuth(Single Declination, Single Latittude, Single HourAngle) {
  const double d = Declination, f = Latittude, w = HourAngle;
  const Single a = S(std::cos(w) * std::sin(f));
  const Single b = S(std::tan(d) * std::cos(f));
  double denominator = S(static_cast<double>(a) - b);
  if (denominator == 0) denominator = 1E-20;
  return std::sin(w) / denominator;
}

double SunPosition::Azimuth(Single Declination, Single Latittude, Single HourAngle, Integer Mode) {
  const double d = Declination, f = Latittude;
  // The hour angle at which the sun stands due east or west.
  const Single H = ArcCos(S(Divide(std::tan(d), std::tan(f))));
  // The principal azimuth, -pi/2..pi/2, with the sign of the hour angle: the arcsine of the
  // azimuth's sine, which the quadrant rule mirrors about due east or west.
  const double tangent = std::fabs(TanAzimuth(Declination, Latittude, HourAngle));
  const double W = std::atan(std::sin(static_cast<double>(HourAngle)) < 0 ? -tangent : tangent);
  const int C1 = std::fabs(HourAngle) < H ? 1 : -1;
  const int C2 = S(f * (f - d)) >= 0 ? 1 : -1;
  const int C3 = HourAngle >= 0 ? 1 : -1;
  const Single A = S(C2 * C1 * W);
  const Single B = S((1 - C2 * C1) * C3 * kPiSun / 2);
  if (Mode == 1) return Max(S(static_cast<double>(B) + A), 0);
  return Max(W, 0);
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

Single SunPosition::SolarAltitude(Single LocalTime, Integer JulianDay, Single Latitude) {
  const double w = HourAngleOf(LocalTime);
  const double d = Declination(JulianDay);
  const double f = Latitude;
  const Single p1 = S(std::sin(d) * std::sin(f));
  const Single p2 = S(std::cos(d) * std::cos(f) * std::cos(w));
  return ArcSin(S(static_cast<double>(p2) + p1));
}

Single SunPosition::SolarAltitude_Light(Single T, Single u, Single CosHourAngle) {
  return ArcSin(S(static_cast<double>(u) * CosHourAngle + T));
}

Single SunPosition::Solar_Azimuth(Single LocalTime, Integer JulianDay, Single Latitude) {
  const double w = HourAngleOf(LocalTime);
  const double d = Declination(JulianDay);
  const double f = Latitude;
  const Single altitude = SolarAltitude(LocalTime, JulianDay, Latitude);
  // T - u has the sign of the cosine of the azimuth from south; TS / cos(altitude) is its sine.
  const Single T = S(std::sin(static_cast<double>(altitude)) * std::sin(f));
  const Single u = S(std::sin(d));
  const Single TS = S(std::cos(d) * std::sin(w));
  return AzimuthFromWorkingValues(LocalTime, T, u, TS, altitude, S(kHalfPiSun));
}

Single SunPosition::Solar_Azimuth_Light(Single LocalTime, Single T, Single u, Single TS, Single Alltitude) {
  return AzimuthFromWorkingValues(LocalTime, T, u, TS, Alltitude, S(6.28));
}

// ---- Degrees and radians, trigonometry in degrees, inverse functions.

double SunPosition::Grader(double Radianer) { return Radianer / kPiSun * 180; }
double SunPosition::Radianer(double Grader) { return Grader / 180 * kPiSun; }
Single SunPosition::Cosinus(double Degree) { return S(std::cos(Radianer(Degree))); }
Single SunPosition::Sinus(double Degree) { return S(std::sin(Radianer(Degree))); }
Single SunPosition::Tangus(double Degree) { return S(std::tan(Radianer(Degree))); }

Single SunPosition::ArcSin(double Value) {
  if (Value == 1) return S(kHalfPiSun);
  if (Value == -1) return S(-kHalfPiSun);
  return S(std::atan(Value / Root(1 - Value * Value)));
}

Single SunPosition::ArcSinus(double Value) {
  return S(std::atan(Divide(Value, Root(1 - Value * Value))) / kPiSun * 180);
}

Single SunPosition::ArcCos(double Angel) {
  return S(std::atan(Divide(-Angel, std::sqrt(std::fabs(1 - Angel * Angel)))) + 2 * std::atan(1.0));
}

// ---- Angle of incidence on a tilted surface.

Single SunPosition::CosTata(Single Declination, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                            Single HourAngle) {
  const double d = Declination, f = Latittude, b = Slope, g = SurfaceAzimuthe, w = HourAngle;
  const double sd = std::sin(d), cd = std::cos(d), sf = std::sin(f), cf = std::cos(f);
  const double sb = std::sin(b), cb = std::cos(b), sg = std::sin(g), cg = std::cos(g);
  const Single T1 = S(sd * sf * cb);
  const Single T2 = S(sd * cf * sb * cg);
  const Single T3 = S(cd * cf * cb * std::sin(w));
  const Single T4 = S(cd * sf * sb * cg * std::sin(w));
  const Single T5 = S(cd * sb * sg * std::cos(w));
  return S(static_cast<double>(T1) - T2 + T3 + T4 + T5);
}

Single SunPosition::Tata(Single Declination, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                         Single HourAngle) {
  return ArcCos(CosTata(Declination, Latittude, Slope, SurfaceAzimuthe, HourAngle));
}

Single SunPosition::CosTata2(Single Zenith, Single Latittude, Single Slope, Single SurfaceAzimuthe,
                             Single HourAngle) {
  // sin(d) sin(f) + cos(d) cos(f) cos(w) = cos(zenith), solved for the declination d:
  // R sin(d + psi) = cos(zenith) with R = |(sin f, cos f cos w)|.
  const double f = Latittude, w = HourAngle;
  const double a = std::sin(f);
  const double b = std::cos(f) * std::cos(w);
  const double R = std::hypot(a, b);
  double declination = 0;
  if (R > 0) {
    double s = std::cos(static_cast<double>(Zenith)) / R;
    s = s < -1 ? -1 : (s > 1 ? 1 : s);
    const double psi = std::atan2(b, a);
    const double exactPi = std::acos(-1.0);
    const auto wrap = [exactPi](double x) { return std::remainder(x, 2 * exactPi); };
    const double d1 = wrap(std::asin(s) - psi);
    const double d2 = wrap(exactPi - std::asin(s) - psi);
    declination = std::fabs(d1) <= std::fabs(d2) ? d1 : d2;
  }
  return CosTata(S(declination), Latittude, Slope, SurfaceAzimuthe, HourAngle);
}

// ---- Sunset and the day's extraterrestrial radiation.

Single SunPosition::CosSunsetAngle(Single Declination, Single Latittude) {
  return S(std::tan(static_cast<double>(Declination)) * -std::tan(static_cast<double>(Latittude)));
}

Single SunPosition::SunsetAngle(Single Declination, Single Latittude) {
  return ArcCos(CosSunsetAngle(Declination, Latittude));
}

double SunPosition::SolarRad(Integer JulianDay, Single Gsc, Single Declination, Single Latittude) {
  const double ws = SunsetAngle(Declination, Latittude);
  const double d = Declination, f = Latittude;
  const double F = 1 + 0.033 * std::cos(JulianDay * 6.28 / 365);
  const double K = static_cast<double>(Gsc) * 86400 / kPiSun;
  return (std::sin(f) * ws * std::sin(d) + std::cos(f) * std::cos(d) * std::sin(ws)) * F * K;
}

}  // namespace qn7
