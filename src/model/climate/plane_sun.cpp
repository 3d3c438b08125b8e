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
  return SunOfDayAt(std::sin(lat), std::cos(lat), longitudeDeg, julianDay);
}

SunOfDay SunOfDayAt(double sinLat, double cosLat, double longitudeDeg, Integer julianDay) {
  // The declination the years' sun was made under (the one-sine form misses by up to a degree in
  // the autumn, a tenth of an October's sun on a wall facing south-west).
  const double decl = SunDeclinationOnDay(julianDay - 1);
  SunOfDay sun;
  sun.sinLat = sinLat;
  sun.cosLat = cosLat;
  sun.sinDecl = std::sin(decl);
  sun.cosDecl = std::cos(decl);
  // The clock runs on the meridian of 15 degrees east; the equation of time is in minutes.
  sun.solarOffsetHours = (4.0 * (longitudeDeg - kClockMeridian) + SunPosition::EquationOfTime(julianDay)) / 60.0;
  const double omega = (0.5 / kSunSteps + sun.solarOffsetHours - 12.0) * 15.0 * kPi / 180.0;
  double c = std::cos(omega), s = std::sin(omega);
  const double cosHour = std::cos(15.0 * kPi / 180.0), sinHour = std::sin(15.0 * kPi / 180.0);
  for (std::size_t h = 0; h < 24; ++h) {
    sun.cosHourAngle[h] = c;
    sun.sinHourAngle[h] = s;
    const double next = c * cosHour - s * sinHour;
    s = s * cosHour + c * sinHour;
    c = next;
  }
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

namespace {

// GlazingAngleFactor(incidence / 90, 0, 1) at kCoverNodes + 1 even steps of the incidence's
// cosine from cos 85 degrees to 1 (and the last once more, for the step beyond it), made on first
// use.
constexpr int kCoverNodes = 1024;

struct CoverShares {
  double lastCosine;
  double step;
  std::array<double, kCoverNodes + 2> at{};
  CoverShares() : lastCosine(std::cos(kLastIncidence * kPi / 180.0)), step((1.0 - lastCosine) / kCoverNodes) {
    for (int i = 0; i <= kCoverNodes; ++i) {
      const double cosIncidence = std::min(1.0, lastCosine + step * i);
      Single rel = static_cast<Single>(std::acos(cosIncidence) * 180.0 / kPi / 90.0);
      at[static_cast<std::size_t>(i)] = GlazingAngleFactor(rel, 0.0f, 1.0f);
    }
    at[kCoverNodes + 1] = at[kCoverNodes];
  }
};

const CoverShares& coverShares() {
  static const CoverShares shares;
  return shares;
}

double ShareAtCosine(const CoverShares& t, double cosIncidence) {
  if (!(cosIncidence > t.lastCosine)) return 0.0;
  const double x = std::min((cosIncidence - t.lastCosine) / t.step, static_cast<double>(kCoverNodes));
  const int i = static_cast<int>(x);
  const double f = x - i;
  return t.at[static_cast<std::size_t>(i)] * (1.0 - f) + t.at[static_cast<std::size_t>(i) + 1] * f;
}

}  // namespace

double CoverShareAtCosine(double cosIncidence) { return ShareAtCosine(coverShares(), cosIncidence); }

PlaneSunOfDay::PlaneSunOfDay(const SunOfDay& sun, const PlaneNormal& plane) : sun_(sun) {
  // The sun's direction (up, towards south and towards west) and so the incidence's cosine on the
  // plane are linear in the cosine and sine of the hour angle.
  up0_ = sun.sinLat * sun.sinDecl;
  upC_ = sun.cosLat * sun.cosDecl;
  const double southC = sun.sinLat * sun.cosDecl, south0 = -sun.cosLat * sun.sinDecl;
  const double westS = sun.cosDecl;
  on0_ = plane.up * up0_ + plane.south * south0;
  onC_ = plane.up * upC_ + plane.south * southC;
  onS_ = plane.west * westS;
}

HourBeamShares PlaneSunOfDay::At(int h) const {
  const CoverShares& cover = coverShares();
  // The moments of the hour lie 60 / kSunSteps minutes, 15 / kSunSteps degrees, apart.
  static const double cosStep = std::cos(15.0 / kSunSteps * kPi / 180.0);
  static const double sinStep = std::sin(15.0 / kSunSteps * kPi / 180.0);
  alignas(16) double cosAt[kSunSteps], sinAt[kSunSteps];
  double c = sun_.cosHourAngle[static_cast<std::size_t>(h)];
  double s = sun_.sinHourAngle[static_cast<std::size_t>(h)];
  for (int k = 0; k < kSunSteps; ++k) {
    cosAt[k] = c;
    sinAt[k] = s;
    const double next = c * cosStep - s * sinStep;
    s = s * cosStep + c * sinStep;
    c = next;
  }
  // Two moments at a time, each with the same operations as alone; a moment with the sun below
  // the horizon, or behind the cover's last incidence, adds +0 to its sums, which leaves them as
  // they are (they start at +0 and only grow).
  using Two = double __attribute__((vector_size(16)));
  using TwoMasks = long long __attribute__((vector_size(16)));
  const Two last = {cover.lastCosine, cover.lastCosine};
  const Two step = {cover.step, cover.step};
  const Two nodes = {static_cast<double>(kCoverNodes), static_cast<double>(kCoverNodes)};
  const Two zero = {0.0, 0.0};
  const Two one = {1.0, 1.0};
  HourBeamShares shares;
  for (int k = 0; k < kSunSteps; k += 2) {
    Two cs, ss;
    std::memcpy(&cs, &cosAt[k], sizeof cs);
    std::memcpy(&ss, &sinAt[k], sizeof ss);
    const Two sinAltitude = up0_ + upC_ * cs;
    const Two cosIncidence = on0_ + onC_ * cs + onS_ * ss;
    const TwoMasks up = sinAltitude > zero;
    const TwoMasks through = up & (cosIncidence > last);
    // The cover table's place; a moment the cover passes nothing of reads node 0 and counts 0.
    Two x = (cosIncidence - last) / step;
    x = x < nodes ? x : nodes;
    x = through ? x : zero;
    const int i0 = static_cast<int>(x[0]);
    const int i1 = static_cast<int>(x[1]);
    const Two whole = {static_cast<double>(i0), static_cast<double>(i1)};
    const Two f = x - whole;
    const Two below = {cover.at[static_cast<std::size_t>(i0)], cover.at[static_cast<std::size_t>(i1)]};
    const Two above = {cover.at[static_cast<std::size_t>(i0) + 1], cover.at[static_cast<std::size_t>(i1) + 1]};
    const Two share = below * (one - f) + above * f;
    const Two on = through ? cosIncidence * share : zero;
    const Two upAdded = up ? sinAltitude : zero;
    shares.up += upAdded[0];
    shares.on += on[0];
    shares.up += upAdded[1];
    shares.on += on[1];
  }
  return shares;
}

HourBeamShares BeamSharesOnPlane(const SunOfDay& sun, const PlaneNormal& plane, int h) {
  return PlaneSunOfDay(sun, plane).At(h);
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
