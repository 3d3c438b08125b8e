#pragma once
// The sun's beam on the four vertical facades, or on a plane of any tilt, in one hour of a
// 365-day year at UTC+1: the sun's angle to each surface over its angle to the horizontal, by the
// usual declination and equation of time, the hour taken in twelve steps. Facades 1 south, 2
// east, 3 west, 4 north.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qn7::test {

// The sun's direction at each of the hour's twelve moments it is above the horizon: at(up,
// south, west), the components of the unit vector towards it.
template <class AtMoment>
void SunOverTheHour(int i, double latitude, double longitude, AtMoment&& at) {
  const double phi = latitude * std::numbers::pi / 180.0;
  constexpr int kSteps = 12;
  const int day = i / 24, hour = i % 24;
  const double b = 2.0 * std::numbers::pi * (day + 1 - 81) / 364.0;
  const double equationOfTime = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);  // minutes
  // The declination by its Fourier series (within a few hundredths of a degree): the one-sine
  // form misses by up to a degree in the autumn, a tenth of an October's beam on a south wall.
  const double g = 2.0 * std::numbers::pi * day / 365.0;
  const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                             0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
  // The hour's sines and cosines of latitude and declination, once for all its moments (the
  // tests' code is unoptimised, and an invariant asks for every hour of a year).
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  const double sinDecl = std::sin(declination), cosDecl = std::cos(declination);
  for (int s = 0; s < kSteps; ++s) {
    const double clock = hour + (s + 0.5) / kSteps;
    const double solar = clock + (longitude - 15.0) / 15.0 + equationOfTime / 60.0;
    const double omega = (solar - 12.0) * 15.0 * std::numbers::pi / 180.0;
    const double cosOmega = std::cos(omega);
    const double sinAltitude = sinPhi * sinDecl + cosPhi * cosDecl * cosOmega;
    if (sinAltitude <= 0.0) continue;
    const double south = cosDecl * cosOmega * sinPhi - sinDecl * cosPhi;
    const double west = cosDecl * std::sin(omega);
    at(sinAltitude, south, west);
  }
}

// The beam on facades 1..4 per W/m2 of the hour's horizontal beam: the sun's angle to each
// surface over its angle to the horizontal, over the hour.
inline std::array<double, 5> BeamOnFacades(int i, double latitude, double longitude) {
  std::array<double, 5> factor{};
  // Outward normals (towards south, towards west) of facades 1..4.
  constexpr double kNormal[5][2] = {{0, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 0}};
  double up = 0.0;
  double facing[5] = {};
  SunOverTheHour(i, latitude, longitude, [&](double sinAltitude, double south, double west) {
    up += sinAltitude;
    for (int f = 1; f <= 4; ++f) facing[f] += std::max(0.0, kNormal[f][0] * south + kNormal[f][1] * west);
  });
  if (up > 0.0)
    for (int f = 1; f <= 4; ++f) factor[static_cast<std::size_t>(f)] = facing[f] / up;
  return factor;
}

// Over the hour's moments the sun is up: the sum of sin(altitude) and of cos(incidence) on a
// plane of tilt and azimuth (degrees from south, west positive) times what its cover passes at
// that incidence (cover(cos incidence)).
struct PlaneBeamSums {
  double up = 0.0, on = 0.0;
  int moments = 0;
};
template <class Cover>
PlaneBeamSums BeamOnPlane(int i, double latitude, double longitude, double tiltDeg, double azimuthDeg, Cover&& cover) {
  const double beta = tiltDeg * std::numbers::pi / 180.0;
  const double gamma = azimuthDeg * std::numbers::pi / 180.0;
  const double nUp = std::cos(beta), nSouth = std::sin(beta) * std::cos(gamma), nWest = std::sin(beta) * std::sin(gamma);
  PlaneBeamSums sums;
  SunOverTheHour(i, latitude, longitude, [&](double sinAltitude, double south, double west) {
    sums.up += sinAltitude;
    ++sums.moments;
    const double cosIncidence = nUp * sinAltitude + nSouth * south + nWest * west;
    if (cosIncidence > 0.0) sums.on += cosIncidence * cover(cosIncidence);
  });
  return sums;
}

}  // namespace qn7::test
