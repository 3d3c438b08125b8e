#include "model/climate/plane_sun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "model/climate/climate_year_generator.h"
#include "model/shading/sun_position.h"

namespace qn7 {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kClockMeridian = 15.0;  // degrees east of the hourly years' clock
constexpr int kSunSteps = 6;
constexpr double kSolarConstant = 1367.0;  // W/m2: no direct beam is stronger
// Beyond this incidence the cover glass lets nothing through.
constexpr double kLastIncidence = 85.0;

class KeptShares {
 public:
  std::shared_ptr<const PlaneSharesYear> Find(const PlaneSharesKey& key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [k, year] : kept_)
      if (Same(k, key)) return year;
    return nullptr;
  }
  void Keep(const PlaneSharesKey& key, std::shared_ptr<const PlaneSharesYear> year) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& kept : kept_)
      if (Same(kept.first, key)) return;
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.emplace_back(key, std::move(year));
  }

 private:
  // By the bits: the same bits make the same sun, and a NaN is found again.
  static bool Same(const PlaneSharesKey& a, const PlaneSharesKey& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
  }
  static constexpr std::size_t kKept = 16;
  std::mutex mutex_;
  std::vector<std::pair<PlaneSharesKey, std::shared_ptr<const PlaneSharesYear>>> kept_;
};

KeptShares& keptShares() {
  static KeptShares kept;
  return kept;
}

}  // namespace

PlaneNormal::PlaneNormal(double tiltDeg, double azimuthDeg) {
  const double beta = tiltDeg * kPi / 180.0;
  const double gamma = azimuthDeg * kPi / 180.0;
  south = std::sin(beta) * std::cos(gamma);
  west = std::sin(beta) * std::sin(gamma);
  up = std::cos(beta);
  skyView = (1.0 + up) / 2.0;
  groundView = (1.0 - up) / 2.0;
}

SunOfDay SunOfDayAt(double latitudeDeg, double longitudeDeg, Integer julianDay) {
  const double lat = latitudeDeg * kPi / 180.0;
  // The declination the years' sun was made under (the one-sine form misses by up to a degree in
  // the autumn, a tenth of an October's sun on a wall facing south-west).
  const double decl = SunDeclinationOnDay(julianDay - 1);
  SunOfDay sun;
  sun.sinLat = std::sin(lat);
  sun.cosLat = std::cos(lat);
  sun.sinDecl = std::sin(decl);
  sun.cosDecl = std::cos(decl);
  // The clock runs on the meridian of 15 degrees east; the equation of time is in minutes.
  sun.solarOffsetHours = (4.0 * (longitudeDeg - kClockMeridian) + SunPosition::EquationOfTime(julianDay)) / 60.0;
  return sun;
}

Single GlazingAngleFactor(Single& RelAng, Single number_of_pane, Single categori) {
  if (RelAng < 0.0f) RelAng = 0.0f;
  const double z = RelAng;
  const double p = number_of_pane;
  const double q = categori;
  const double b = 0.25 / q;
  const double c = 1.0 - 8.0 - b;
  const double alpha = 5.2 + 0.7 * q;
  const double gamma = (5.26 + 0.06 * p) + q * (0.73 + 0.04 * p);
  const Single t1 = static_cast<Single>(8.0 * std::pow(z, alpha));
  const Single t2 = static_cast<Single>(b * z * z);
  const Single t3 = static_cast<Single>(c * std::pow(z, gamma));
  const Single F = 1.0f - t1 - t2 - t3;
  return std::clamp(F, 0.0f, 1.0f);
}

HourBeamShares BeamSharesOnPlane(const SunOfDay& sun, const PlaneNormal& plane, int h) {
  HourBeamShares s;
  for (int k = 0; k < kSunSteps; ++k) {
    const double solarTime = h + (k + 0.5) / kSunSteps + sun.solarOffsetHours;
    const double omega = (solarTime - 12.0) * 15.0 * kPi / 180.0;
    // The sun's direction: up, towards south and towards west.
    const double sinAltitude = sun.sinLat * sun.sinDecl + sun.cosLat * sun.cosDecl * std::cos(omega);
    if (sinAltitude <= 0.0) continue;
    s.up += sinAltitude;
    const double south = sun.sinLat * sun.cosDecl * std::cos(omega) - sun.cosLat * sun.sinDecl;
    const double west = sun.cosDecl * std::sin(omega);
    const double cosIncidence = plane.up * sinAltitude + plane.south * south + plane.west * west;
    if (cosIncidence <= 0.0) continue;
    const double incidence = std::acos(std::min(1.0, cosIncidence)) * 180.0 / kPi;
    if (incidence >= kLastIncidence) continue;
    Single rel = static_cast<Single>(incidence / 90.0);
    s.on += cosIncidence * GlazingAngleFactor(rel, 0.0f, 1.0f);
  }
  return s;
}

double BeamFromShares(double Ib, HourBeamShares shares) {
  if (Ib <= 0.0 || shares.up <= 0.0) return 0.0;
  // The direct radiation across the beam, never above the sun's own.
  const double normal = std::min(Ib * kSunSteps / shares.up, kSolarConstant);
  return normal * shares.on / kSunSteps;
}

PlaneSharesOfYear::PlaneSharesOfYear(const PlaneSharesKey& key, std::size_t hours)
    : key_(key), kept_(keptShares().Find(key)) {
  if (!kept_) made_ = std::make_shared<PlaneSharesYear>(hours);
}

void PlaneSharesOfYear::Keep() {
  if (made_) keptShares().Keep(key_, std::move(made_));
}

}  // namespace qn7
