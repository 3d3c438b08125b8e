#include "model/climate/climate_year_generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "runtime/codepage.h"
#include "runtime/hot_inline.h"
#include "model/climate/heaviness_rows.h"
#include "model/climate/temp_statistics_file.h"
#include "model/climate/sveby16_site_rows.h"
#include "platform/atomic_file.h"

namespace qn7 {
namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kYearDays = 365;
constexpr double kPi = 3.14159265358979323846;
constexpr double kSolarConstant = 1367.0;  // W/m2
// Highest daily clearness index a day is given (a very clear Nordic day).
constexpr double kMaxDailyClearness = 0.76;
// Highest hourly clearness index kept after the hourly cloud variation.
constexpr double kMaxHourlyClearness = 0.85;
constexpr const char* kListDate = "2025-01-01";

// Pseudo-random numbers with a fixed algorithm (xoshiro256**, seeded by splitmix64), so a seed
// gives the same year with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (std::uint64_t& s : state_) s = SplitMix(seed);
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  // Uniform in (0, 1). The 53 bits convert exactly as a signed number, which takes the processor
  // one instruction.
  double Uniform() {
    return (static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) + 0.5) * (1.0 / 9007199254740992.0);
  }
  // Standard normal (Box-Muller, one value per call).
  double Normal() {
    const double u1 = Uniform();
    const double u2 = Uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_[4]{};
};

// A stationary first-order autoregressive process with unit variance.
class Ar1 {
 public:
  Ar1(double phi, Random& random) : phi_(phi), innovation_(std::sqrt(1.0 - phi * phi)), random_(random) {
    x_ = random_.Normal();
  }
  double Next() {
    x_ = phi_ * x_ + innovation_ * random_.Normal();
    return x_;
  }

 private:
  double phi_;
  double innovation_;
  Random& random_;
  double x_;
};

using DayArray = std::array<double, kYearDays>;

std::array<int, 12> MonthStartDays() {
  std::array<int, 12> start{};
  for (int m = 1; m < 12; ++m) start[m] = start[m - 1] + kMonthDays[m - 1];
  return start;
}

int MonthOfDay(int day) {
  static const std::array<int, 12> start = MonthStartDays();
  int m = 11;
  while (start[m] > day) --m;
  return m;
}

// A smooth daily curve over the year (periodic, piecewise linear between mid-month knots) whose
// monthly means equal the given values. Each day lies between two knots: before its month's own
// knot between the month before and its own, from it on between its own and the next.
struct SmoothingCalendar {
  std::array<int, kYearDays> segment{};  // the day's left knot
  DayArray position{};                   // the day's place between its knots, 0..1
  DayArray rest{};                       // 1 - position
  // Each month's days in slots, those before its knot first: the weights of the left and the
  // right knot, months side by side, so that the twelve month sums go on together in the same
  // day order; a slot a month has no day for weighs nothing (adds a zero).
  static constexpr int kBeforeSlots = 15;
  static constexpr int kSlots = kBeforeSlots + 16;
  std::array<std::array<double, 12>, kSlots> left{};
  std::array<std::array<double, 12>, kSlots> right{};
};

constexpr SmoothingCalendar MakeSmoothingCalendar() {
  SmoothingCalendar c;
  std::array<int, 12> start{};
  for (int m = 1; m < 12; ++m) start[m] = start[m - 1] + kMonthDays[m - 1];
  std::array<double, 12> knotDay{};
  for (int m = 0; m < 12; ++m) knotDay[m] = start[m] + kMonthDays[m] / 2.0;
  for (int d = 0; d < kYearDays; ++d) {
    const double x = d + 0.5;
    int k = 11;
    double x0 = knotDay[11] - kYearDays;
    double x1 = knotDay[0];
    if (x >= knotDay[0]) {
      k = 0;
      while (k < 11 && knotDay[k + 1] <= x) ++k;
      x0 = knotDay[k];
      x1 = k == 11 ? knotDay[0] + kYearDays : knotDay[k + 1];
    }
    c.segment[d] = k;
    c.position[d] = (x - x0) / (x1 - x0);
    c.rest[d] = 1.0 - c.position[d];
  }
  for (int m = 0; m < 12; ++m) {
    int before = 0, after = SmoothingCalendar::kBeforeSlots;
    for (int d = start[m]; d < start[m] + kMonthDays[m]; ++d) {
      const bool afterKnot = c.segment[d] == m;
      int& slot = afterKnot ? after : before;
      // A day out of its place fails the constant expression, so the program does not build.
      if ((!afterKnot && c.segment[d] != (m + 11) % 12) || afterKnot != (slot >= SmoothingCalendar::kBeforeSlots) ||
          slot >= SmoothingCalendar::kSlots)
        throw "a day out of its month's slots";
      c.left[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)] = c.rest[d];
      c.right[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)] = c.position[d];
      ++slot;
    }
  }
  return c;
}

constexpr SmoothingCalendar kSmoothing = MakeSmoothingCalendar();

DayArray SmoothDaily(const std::array<double, 12>& monthly) {
  const SmoothingCalendar& c = kSmoothing;
  std::array<double, 12> knots = monthly;
  for (int iteration = 0; iteration < 60; ++iteration) {
    std::array<double, 12> before{}, after{};
    for (int m = 0; m < 12; ++m) {
      before[static_cast<std::size_t>(m)] = knots[static_cast<std::size_t>((m + 11) % 12)];
      after[static_cast<std::size_t>(m)] = knots[static_cast<std::size_t>((m + 1) % 12)];
    }
    std::array<double, 12> sum{};
    for (int s = 0; s < SmoothingCalendar::kBeforeSlots; ++s)
      for (std::size_t m = 0; m < 12; ++m) sum[m] += before[m] * c.left[s][m] + knots[m] * c.right[s][m];
    for (int s = SmoothingCalendar::kBeforeSlots; s < SmoothingCalendar::kSlots; ++s)
      for (std::size_t m = 0; m < 12; ++m) sum[m] += knots[m] * c.left[s][m] + after[m] * c.right[s][m];
    for (std::size_t m = 0; m < 12; ++m) knots[m] += monthly[m] - sum[m] / kMonthDays[m];
  }
  DayArray curve;
  for (int d = 0; d < kYearDays; ++d)
    curve[d] = knots[static_cast<std::size_t>(c.segment[d])] * c.rest[d] +
               knots[static_cast<std::size_t>((c.segment[d] + 1) % 12)] * c.position[d];
  return curve;
}

// Linear interpolation of day-centred values to the middle of an hour (periodic over the year):
// the hours before noon between the day before and the day, the others between the day and the
// next.
struct HourBetweenDays {
  std::array<double, 24> share{};  // of the later day
  std::array<double, 24> rest{};   // 1 - share
};

constexpr HourBetweenDays MakeHourBetweenDays() {
  HourBetweenDays t;
  for (int h = 0; h < 24; ++h) {
    t.share[static_cast<std::size_t>(h)] = (h < 12 ? h + 12.5 : h - 11.5) / 24.0;
    t.rest[static_cast<std::size_t>(h)] = 1.0 - t.share[static_cast<std::size_t>(h)];
  }
  return t;
}

constexpr HourBetweenDays kHourBetweenDays = MakeHourBetweenDays();

// The 24 hours of day d.
QN7_HOT inline void AtHours(const DayArray& daily, int d, std::array<double, 24>& hours) {
  const double before = daily[(d + kYearDays - 1) % kYearDays];
  const double day = daily[d];
  const double after = daily[(d + 1) % kYearDays];
  const HourBetweenDays& t = kHourBetweenDays;
  for (std::size_t h = 0; h < 12; ++h) hours[h] = before * t.rest[h] + day * t.share[h];
  for (std::size_t h = 12; h < 24; ++h) hours[h] = day * t.rest[h] + after * t.share[h];
}

// Diffuse share of the global radiation at an hourly clearness index (Erbs, Klein and Duffie).
double DiffuseFraction(double kt) {
  if (kt <= 0.22) return 1.0 - 0.09 * kt;
  if (kt <= 0.80) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
  return 0.165;
}

double SaturationPressure(double t) { return 6.112 * std::exp(17.62 * t / (243.12 + t)); }

double DewPoint(double t, double rh) {
  const double g = std::log(rh / 100.0) + 17.62 * t / (243.12 + t);
  return 243.12 * g / (17.62 - g);
}

// std::lround (halves away from zero) by the truncation the processor does at once: the integer
// part of a double below 2^52 and what is left of it are exact.
QN7_HOT inline long RoundHalfAway(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return std::lround(v);
  const long whole = static_cast<long>(v);
  const double left = v - static_cast<double>(whole);
  return whole + static_cast<long>(left >= 0.5) - static_cast<long>(left <= -0.5);
}

// std::fmod(v, 360.0) where v lies within a turn of 0 to 720: the remainder is exact either way.
double RemainderOfTurn(double v) {
  if (v >= 0.0 && v < 360.0) return v;
  if (v >= 360.0 && v < 720.0) return v - 360.0;
  if (v < 0.0 && v > -360.0) return v;
  return std::fmod(v, 360.0);
}

int Tenths(double v) { return static_cast<int>(RoundHalfAway(v * 10.0)); }

// out[i] = Tenths(v[i]) / 10 for n values. Where every value's tenths fit an int, as a year's
// temperatures do, the loop has no branch and the processor rounds two at a time.
void TenthsOfAll(const double* v, float* out, int n) {
  bool fit = true;
  for (int i = 0; i < n; ++i) fit &= std::fabs(v[i] * 10.0) < 1e9;
  if (!fit) {
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(Tenths(v[i]) / 10.0);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const double tenths = v[i] * 10.0;
    const int whole = static_cast<int>(tenths);
    const double left = tenths - whole;
    out[i] = static_cast<float>((whole + static_cast<int>(left >= 0.5) - static_cast<int>(left <= -0.5)) / 10.0);
  }
}

void AppendTenths(std::string& out, int tenths) {
  if (tenths < 0) {
    out += '-';
    tenths = -tenths;
  }
  out += std::to_string(tenths / 10);
  out += ',';
  out += static_cast<char>('0' + tenths % 10);
}

std::string FormatCoordinate(double v) {
  const long thousandths = std::lround(v * 1000.0);
  std::string s = std::to_string(thousandths / 1000) + ",";
  std::string frac = std::to_string(std::labs(thousandths % 1000));
  while (frac.size() < 3) frac.insert(frac.begin(), '0');
  return s + frac;
}

int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Outdoor-temperature class (2 x degC, half degrees rounded) of a temperature in tenths.
int ClassOfTenths(int tenths) { return std::clamp(FloorDiv(2 * tenths + 5, 10), -100, 100); }

void WriteOrThrow(const std::filesystem::path& path, std::string_view bytes) {
  const AtomicWriteResult result = WriteFileAtomically(path, bytes);
  if (!result) throw std::runtime_error(result.message.empty() ? "cannot write " + path.string() : result.message);
}

}  // namespace

int ClimateYearMonthDays(int month) { return month >= 1 && month <= 12 ? kMonthDays[month - 1] : 0; }

int ClimateYearMonthOfHour(int i) { return MonthOfDay(i / 24) + 1; }

int ClimateYearDayOfHour(int i) {
  static const std::array<int, 12> start = MonthStartDays();
  const int day = i / 24;
  return day - start[MonthOfDay(day)] + 1;
}

namespace {

// The harmonics of the day of the year (0-based) that the sun's series take.
struct DayHarmonics {
  double cos1, sin1, cos2, sin2;
};

DayHarmonics HarmonicsOfDay(int day) {
  const double b = 2.0 * kPi * day / kYearDays;
  return {std::cos(b), std::sin(b), std::cos(2 * b), std::sin(2 * b)};
}

double DeclinationOf(const DayHarmonics& t, int day) {
  const double b = 2.0 * kPi * day / kYearDays;
  return 0.006918 - 0.399912 * t.cos1 + 0.070257 * t.sin1 - 0.006758 * t.cos2 + 0.000907 * t.sin2 -
         0.002697 * std::cos(3 * b) + 0.00148 * std::sin(3 * b);
}

// The sun on a day of the year (0-based), the same at every site: the sine and cosine of its
// declination, the equation of time (minutes) and the eccentricity factor of the earth's orbit.
struct SunOfDay {
  double sinDeclination = 0.0;
  double cosDeclination = 1.0;
  double equationOfTime = 0.0;
  double eccentricity = 1.0;
};

const std::array<SunOfDay, kYearDays>& SunOfDays() {
  static const std::array<SunOfDay, kYearDays> kDays = [] {
    std::array<SunOfDay, kYearDays> days{};
    for (int day = 0; day < kYearDays; ++day) {
      const DayHarmonics t = HarmonicsOfDay(day);
      const double declination = DeclinationOf(t, day);
      SunOfDay& sun = days[static_cast<std::size_t>(day)];
      sun.sinDeclination = std::sin(declination);
      sun.cosDeclination = std::cos(declination);
      sun.equationOfTime = 229.18 * (0.000075 + 0.001868 * t.cos1 - 0.032077 * t.sin1 - 0.014615 * t.cos2 -
                                     0.040849 * t.sin2);
      sun.eccentricity =
          1.000110 + 0.034221 * t.cos1 + 0.001280 * t.sin1 + 0.000719 * t.cos2 + 0.000077 * t.sin2;
    }
    return days;
  }();
  return kDays;
}

constexpr int kSunSteps = 6;
// The clock times of the instants of the hours, hour h's at [h * kSunSteps, (h + 1) * kSunSteps).
constexpr std::array<double, 24 * kSunSteps> kInstantClocks = [] {
  std::array<double, 24 * kSunSteps> clocks{};
  for (int h = 0; h < 24; ++h)
    for (int k = 0; k < kSunSteps; ++k)
      clocks[static_cast<std::size_t>(h * kSunSteps + k)] = h + (k + 0.5) / kSunSteps;
  return clocks;
}();
// The cosine and sine of each instant's hour angle less the day's first: instant j lies j steps
// of 2.5 degrees after instant 0, whatever the day.
struct InstantSteps {
  std::array<double, 24 * kSunSteps> cos{};
  std::array<double, 24 * kSunSteps> sin{};
};

const InstantSteps& InstantStepsOfDay() {
  static const InstantSteps kSteps = [] {
    InstantSteps s;
    for (int j = 0; j < 24 * kSunSteps; ++j) {
      const double step = j * (15.0 / kSunSteps) * kPi / 180.0;
      s.cos[static_cast<std::size_t>(j)] = std::cos(step);
      s.sin[static_cast<std::size_t>(j)] = std::sin(step);
    }
    return s;
  }();
  return kSteps;
}

// The hourly means into g0[0..kClimateYearHours): each hour's mean of kSunSteps instants. An
// instant's cosine comes from the day's first instant's cosine and sine and its steps after it
// (to an ulp or two of the cosine of its own angle), so a day takes two cosines, not 144.
void ExtraterrestrialInto(double latitude, double longitude, double* g0) {
  const double phi = latitude * kPi / 180.0;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  const std::array<SunOfDay, kYearDays>& days = SunOfDays();
  const InstantSteps& steps = InstantStepsOfDay();
  for (int day = 0; day < kYearDays; ++day) {
    const SunOfDay& sun = days[static_cast<std::size_t>(day)];
    double* hours = g0 + day * 24;
    // Clock time is standard time of UTC+1 (meridian 15 degrees east).
    const double solarOffsetHours = (4.0 * (longitude - 15.0) + sun.equationOfTime) / 60.0;
    const double base = sinPhi * sun.sinDeclination;
    const double swing = cosPhi * sun.cosDeclination;
    const double top = kSolarConstant * sun.eccentricity;
    // The sun below the horizon all day (polar night): its highest sine of altitude, base +
    // |swing| (at noon, or at midnight for a latitude beyond a pole), below 0 with room to spare.
    if (base + std::fabs(swing) < -1e-9) {
      std::fill(hours, hours + 24, 0.0);
      continue;
    }
    const double first = (kInstantClocks[0] + solarOffsetHours - 12.0) * 15.0 * kPi / 180.0;
    const double cosFirst = std::cos(first), sinFirst = std::sin(first);
    for (int h = 0; h < 24; ++h) {
      // The instants below the horizon add nothing (a zero to the sum leaves it as it is).
      double sum = 0.0;
      for (int k = 0; k < kSunSteps; ++k) {
        const std::size_t j = static_cast<std::size_t>(h * kSunSteps + k);
        const double sinAltitude = base + swing * (cosFirst * steps.cos[j] - sinFirst * steps.sin[j]);
        sum += top * std::max(sinAltitude, 0.0);
      }
      hours[h] = sum / kSunSteps;
    }
  }
}

// The seasonal cosine, 1 in mid-January: winter's weight and the season's swing take it.
const std::array<double, kYearDays>& SeasonCosines() {
  static const std::array<double, kYearDays> kCosines = [] {
    std::array<double, kYearDays> c{};
    for (int d = 0; d < kYearDays; ++d) c[static_cast<std::size_t>(d)] = std::cos(2.0 * kPi * (d - 14) / kYearDays);
    return c;
  }();
  return kCosines;
}

// The daily cosine at the middle of each clock hour, highest at clock time `peak` (hours).
std::array<double, 24> DailyCosines(double peak) {
  std::array<double, 24> c{};
  for (int h = 0; h < 24; ++h) c[static_cast<std::size_t>(h)] = std::cos(2.0 * kPi * (h + 0.5 - peak) / 24.0);
  return c;
}

}  // namespace

double SunDeclinationOnDay(int day) { return DeclinationOf(HarmonicsOfDay(day), day); }

std::vector<double> ExtraterrestrialHourly(double latitude, double longitude) {
  std::vector<double> g0(kClimateYearHours);
  ExtraterrestrialInto(latitude, longitude, g0.data());
  return g0;
}

SyntheticClimateYear GenerateClimateYear(const MonthlyNormals& normals, double latitude, double longitude,
                                         std::uint64_t seed, ClimateYearFields fields) {
  static const std::array<int, 12> start = MonthStartDays();
  static const std::array<double, 24> kTemperatureCycle = DailyCosines(15.0);
  static const std::array<double, 24> kWindCycle = DailyCosines(14.0);
  const std::array<double, kYearDays>& season = SeasonCosines();
  Random random(seed);

  // ---- Daily mean temperature: the normal curve plus weather that averages out per month.
  const DayArray normalTemp = SmoothDaily(normals.meanTemp);
  const double amplitude = std::max(8.0, normals.meanTemp[6] - normals.meanTemp[0]);
  const double sigmaWinter = 0.22 * amplitude;  // day-to-day spread grows with continentality
  constexpr double kSigmaSummer = 2.2;
  DayArray sigma;
  DayArray anomaly;
  {
    Ar1 weather(0.8, random);
    for (int w = 0; w < 30; ++w) weather.Next();  // forget the start
    for (int d = 0; d < kYearDays; ++d) {
      // Weight of winter on a day: 1 in mid-January, 0 in mid-July.
      const double winter = 0.5 * (1.0 + season[static_cast<std::size_t>(d)]);
      sigma[d] = kSigmaSummer + (sigmaWinter - kSigmaSummer) * winter;
      const double x = weather.Next();
      // Winter cold spells reach further below the mean than mild spells above it.
      const double skew = x < 0.0 ? 1.0 + 0.25 * winter * -x : 1.0;
      anomaly[d] = sigma[d] * x * skew;
    }
    std::array<double, 12> monthMean{};
    for (int m = 0; m < 12; ++m) {
      for (int d = start[m]; d < start[m] + kMonthDays[m]; ++d) monthMean[m] += anomaly[d];
      monthMean[m] /= kMonthDays[m];
    }
    const DayArray correction = SmoothDaily(monthMean);
    for (int d = 0; d < kYearDays; ++d) anomaly[d] -= correction[d];
  }
  DayArray dailyTemp;
  for (int d = 0; d < kYearDays; ++d) dailyTemp[d] = normalTemp[d] + anomaly[d];

  // The hourly working values: the radiation above the atmosphere, the global radiation and the
  // temperature (every hour is written before it is read).
  const auto work = std::make_unique_for_overwrite<double[]>(3 * kClimateYearHours);
  double* const g0 = work.get();
  double* const global = g0 + kClimateYearHours;
  double* const temp = global + kClimateYearHours;

  // ---- Daily clearness: tied to the temperature anomaly (clear winter days are cold, clear
  // summer days warm), scaled so every month receives its normal radiation.
  ExtraterrestrialInto(latitude, longitude, g0);
  DayArray g0Day{};
  for (int d = 0; d < kYearDays; ++d)
    for (int h = 0; h < 24; ++h) g0Day[d] += g0[d * 24 + h];
  DayArray clearness;
  std::array<double, 12> meanClearness{};
  DayArray cloudNoise;
  {
    Ar1 clouds(0.45, random);
    for (int d = 0; d < kYearDays; ++d) {
      const double rho = -0.45 * season[static_cast<std::size_t>(d)];
      const double zt = anomaly[d] / sigma[d];
      cloudNoise[d] = clouds.Next();
      const double z = rho * zt + std::sqrt(1.0 - rho * rho) * cloudNoise[d];
      constexpr double kSpread = 0.5;
      clearness[d] = std::exp(kSpread * z - 0.5 * kSpread * kSpread);
    }
    for (int m = 0; m < 12; ++m) {
      const int d0 = start[m];
      const int d1 = d0 + kMonthDays[m];
      const double target = normals.globalKWh[m] * 1000.0;
      double available = 0.0;
      for (int d = d0; d < d1; ++d) available += g0Day[d];
      if (available <= 0.0 || target <= 0.0) {
        for (int d = d0; d < d1; ++d) clearness[d] = 0.0;
        continue;
      }
      meanClearness[m] = target / available;
      for (int d = d0; d < d1; ++d) clearness[d] *= meanClearness[m];
      for (int iteration = 0; iteration < 12; ++iteration) {
        double sum = 0.0;
        for (int d = d0; d < d1; ++d) sum += clearness[d] * g0Day[d];
        if (sum <= 0.0) break;
        const double f = target / sum;
        for (int d = d0; d < d1; ++d) clearness[d] = std::min(kMaxDailyClearness, clearness[d] * f);
      }
    }
  }

  // ---- Hourly global radiation: the day's sum spread by the sun's height, with passing clouds.
  {
    Ar1 passing(0.7, random);
    for (int d = 0; d < kYearDays; ++d) {
      const double q = std::clamp(clearness[d] / kMaxDailyClearness, 0.0, 1.0);
      const double v = 1.4 * q * (1.0 - q);  // clouds vary most on half-clear days
      double weightSum = 0.0;
      std::array<double, 24> weight;
      const double* const above = g0 + d * 24;
      for (int h = 0; h < 24; ++h) {
        // Every hour draws its cloud, sun or not, so that the weather after it stays the same.
        const double eta = passing.Next();
        // No sun weighs nothing whatever the cloud (v is at most 0.35, so the factor is finite).
        weight[h] = above[h] == 0.0 && v >= 0.0 ? 0.0 : above[h] * std::exp(v * eta - 0.5 * v * v);
        weightSum += weight[h];
      }
      double* const hours = global + d * 24;
      if (weightSum <= 0.0) {
        std::fill(hours, hours + 24, 0.0);
        continue;
      }
      const double daySum = clearness[d] * g0Day[d];
      for (int h = 0; h < 24; ++h) hours[h] = std::min(daySum * weight[h] / weightSum, kMaxHourlyClearness * above[h]);
    }
    // What the caps took, given back to the month's other hours.
    for (int m = 0; m < 12; ++m) {
      const int h0 = start[m] * 24;
      const int h1 = h0 + kMonthDays[m] * 24;
      for (int iteration = 0; iteration < 4; ++iteration) {
        double sum = 0.0;
        for (int i = h0; i < h1; ++i) sum += global[i];
        if (sum <= 0.0) break;
        const double f = normals.globalKWh[m] * 1000.0 / sum;
        for (int i = h0; i < h1; ++i) global[i] = std::min(global[i] * f, kMaxHourlyClearness * g0[i]);
      }
    }
  }

  SyntheticClimateYear year;
  for (std::vector<float>* v : {&year.temperature, &year.direct, &year.diffuse}) v->resize(kClimateYearHours);

  // ---- Radiation split into direct and diffuse on the horizontal.
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (global[k] <= 0.0 || g0[k] <= 0.0) continue;
    const double diffuse = global[k] * DiffuseFraction(global[k] / g0[k]);
    year.direct[k] = static_cast<float>(Tenths(global[k] - diffuse) / 10.0);
    year.diffuse[k] = static_cast<float>(Tenths(diffuse) / 10.0);
  }

  // ---- Hourly temperature: the daily means joined smoothly, a daily cycle whose range follows
  // the normal and the day's clearness, then each month set exactly on its normal mean.
  const DayArray normalRange = SmoothDaily(normals.dailyRange);
  DayArray range;
  for (int m = 0; m < 12; ++m) {
    for (int d = start[m]; d < start[m] + kMonthDays[m]; ++d) {
      double factor;
      if (meanClearness[m] > 0.0 && clearness[d] > 0.0)
        factor = std::clamp(0.45 + 0.55 * clearness[d] / meanClearness[m], 0.35, 1.6);
      else
        factor = std::clamp(1.0 + 0.3 * cloudNoise[d], 0.4, 1.6);
      range[d] = normalRange[d] * factor;
    }
  }
  for (int d = 0; d < kYearDays; ++d) {
    std::array<double, 24> mean, swing;
    AtHours(dailyTemp, d, mean);
    AtHours(range, d, swing);
    double* const hours = temp + d * 24;
    for (std::size_t h = 0; h < 24; ++h) hours[h] = mean[h] + 0.5 * swing[h] * kTemperatureCycle[h];
  }
  for (int m = 0; m < 12; ++m) {
    const int h0 = start[m] * 24;
    const int h1 = h0 + kMonthDays[m] * 24;
    double sum = 0.0;
    for (int i = h0; i < h1; ++i) sum += temp[i];
    const double shift = normals.meanTemp[m] - sum / static_cast<double>(h1 - h0);
    for (int i = h0; i < h1; ++i) temp[i] += shift;
  }
  TenthsOfAll(temp, year.temperature.data(), kClimateYearHours);
  // The humidity's and the wind's weather come last in the seed's sequence: what comes before
  // is the same without them.
  if (fields == ClimateYearFields::kTemperatureAndRadiation) return year;
  for (std::vector<float>* v : {&year.humidity, &year.windSpeed, &year.windDirection}) v->resize(kClimateYearHours);

  // ---- Relative humidity from a daily dew point and the hour's temperature.
  {
    std::array<double, 12> monthlyHumidity{};
    for (int m = 0; m < 12; ++m)
      monthlyHumidity[m] = std::clamp(GenericMonthlyHumidity()[m] + normals.humidityOffset, 40.0, 97.0);
    const DayArray normalHumidity = SmoothDaily(monthlyHumidity);
    Ar1 moisture(0.6, random);
    DayArray dewPoint;
    DayArray meanTemp;
    for (int d = 0; d < kYearDays; ++d) {
      double sum = 0.0;
      for (int h = 0; h < 24; ++h) sum += temp[d * 24 + h];
      meanTemp[d] = sum / 24.0;
      const double rh = std::clamp(normalHumidity[d] + 7.0 * moisture.Next(), 35.0, 99.0);
      dewPoint[d] = DewPoint(meanTemp[d], rh);
    }
    for (int d = 0; d < kYearDays; ++d) {
      std::array<double, 24> dewOfHour, meanOfHour;
      AtHours(dewPoint, d, dewOfHour);
      AtHours(meanTemp, d, meanOfHour);
      for (int h = 0; h < 24; ++h) {
        const int i = d * 24 + h;
        const std::size_t k = static_cast<std::size_t>(h);
        // The dew point follows half of the daily temperature swing (dew and hoar frost dry the
        // night air), and air close to saturation seldom reaches it.
        const double dew = dewOfHour[k] + 0.5 * (temp[i] - meanOfHour[k]);
        double rh = 100.0 * SaturationPressure(dew) / SaturationPressure(temp[i]);
        if (rh > 92.0) rh = 92.0 + 8.0 * std::tanh((rh - 92.0) / 8.0);
        year.humidity[static_cast<std::size_t>(i)] = static_cast<float>(RoundHalfAway(std::clamp(rh, 10.0, 100.0)));
      }
    }
  }

  // ---- Wind: windier winters and afternoons, day-to-day and hour-to-hour variation.
  {
    Ar1 dailyWind(0.55, random);
    Ar1 hourlyWind(0.8, random);
    Ar1 dailyDirection(0.7, random);
    Ar1 hourlyDirection(0.6, random);
    for (int d = 0; d < kYearDays; ++d) {
      const double dayFactor = std::exp(0.4 * dailyWind.Next() - 0.08);
      const double seasonFactor = 1.0 + 0.15 * season[static_cast<std::size_t>(d)];
      const double prevailing = 225.0 + 70.0 * dailyDirection.Next();
      for (int h = 0; h < 24; ++h) {
        const std::size_t k = static_cast<std::size_t>(d * 24 + h);
        const double diurnal = 1.0 + 0.2 * kWindCycle[static_cast<std::size_t>(h)];
        const double speed =
            normals.meanWind * dayFactor * seasonFactor * diurnal * std::exp(0.15 * hourlyWind.Next() - 0.01125);
        year.windSpeed[k] = static_cast<float>(Tenths(std::max(0.0, speed)) / 10.0);
        double direction = RemainderOfTurn(prevailing + 15.0 * hourlyDirection.Next());
        if (direction < 0.0) direction += 360.0;
        year.windDirection[k] = static_cast<float>(RoundHalfAway(direction) % 360);
      }
    }
  }
  return year;
}

std::string TestYearFileText(const SyntheticClimateYear& year, const TestYearHeader& header) {
  std::string utf8;
  utf8.reserve(64 * kClimateYearHours);
  utf8 += "QN7 syntetiskt klimatår - inte uppmätt väder;Ort: " + header.siteName + ";Latitud " +
          FormatCoordinate(header.latitude) + ";Longitud " + FormatCoordinate(header.longitude) + "\r\n";
  utf8 += "Framställt av QN7 ur ungefärliga månadsnormaler (temperatur efter SMHI 1991-2020, globalstrålning "
          "efter STRÅNG) för " +
          header.sources + ";slumpfrö " + std::to_string(header.seed) +
          ";timme h = klockan h:00-h:59 normaltid (UTC+1)\r\n";
  utf8 += "Timme på året;Månad;Dag;Timme;Dag på året;Globalstrålning W/m²;Temperatur °C;Relativ fuktighet %;"
          "Vindhastighet m/s;Vindriktning grader;Direktstrålning mot horisontell yta W/m²;"
          "Diffus strålning mot horisontell yta W/m²\r\n";
  std::string text = Utf8ToCp1252(utf8);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int directTenths = Tenths(year.direct[k]);
    const int diffuseTenths = Tenths(year.diffuse[k]);
    text += std::to_string(i + 1);
    text += ';';
    text += std::to_string(ClimateYearMonthOfHour(i));
    text += ';';
    text += std::to_string(ClimateYearDayOfHour(i));
    text += ';';
    text += std::to_string(i % 24);
    text += ';';
    text += std::to_string(i / 24 + 1);
    text += ';';
    AppendTenths(text, directTenths + diffuseTenths);
    text += ';';
    AppendTenths(text, Tenths(year.temperature[k]));
    text += ';';
    text += std::to_string(std::lround(year.humidity[k]));
    text += ';';
    AppendTenths(text, Tenths(year.windSpeed[k]));
    text += ';';
    text += std::to_string(std::lround(year.windDirection[k]));
    text += ';';
    AppendTenths(text, directTenths);
    text += ';';
    AppendTenths(text, diffuseTenths);
    text += "\r\n";
  }
  return text;
}

ClimateClassHours CountClassHours(const SyntheticClimateYear& year, int dayPart) {
  ClimateClassHours hours(201, std::array<int, 13>{});
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int h = i % 24;
    const int part = h >= 8 && h <= 17 ? 1 : 2;
    if (dayPart != 0 && dayPart != part) continue;
    const int c = ClassOfTenths(Tenths(year.temperature[static_cast<std::size_t>(i)]));
    std::array<int, 13>& row = hours[static_cast<std::size_t>(c + 100)];
    ++row[0];
    ++row[static_cast<std::size_t>(ClimateYearMonthOfHour(i))];
  }
  return hours;
}

std::string DurationFileText(const SyntheticClimateYear& year) {
  std::string text;
  text.reserve(3 * 201 * 48);
  for (int part = 0; part <= 2; ++part) {
    const ClimateClassHours hours = CountClassHours(year, part);
    for (int c = -100; c <= 100; ++c) {
      // The label is the class's temperature (not read back).
      const int tenths = c * 5;
      text += tenths < 0 ? "-" : "";
      text += std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
      for (const int n : hours[static_cast<std::size_t>(c + 100)]) {
        text += '\t';
        text += std::to_string(n);
      }
      text += "\r\n";
    }
  }
  return text;
}

// ---- The classic climate file ------------------------------------------------------------------

namespace {

// The coldest and the warmest hours left to the curves' out-of-range values.
constexpr double kCurveTailShare = 0.005;
constexpr int kCurveDirections = 5;  // horizontal, south, east, west, north
constexpr int kCurveSets = 3;        // no glass, ordinary glass, protective glass

bool IsDayHour(int hour) { return hour >= 8 && hour <= 17; }

// The program's binary text: one 16-bit code per Windows-1252 character, then a 0 code.
void AppendCodeString(std::string& out, std::string_view utf8) {
  auto put16 = [&out](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  for (const char ch : Utf8ToCp1252(utf8)) {
    const int a = static_cast<unsigned char>(ch);
    int code = a;
    switch (a) {
      case 0xE5: code = 26; break;  // å
      case 0xE4: code = 27; break;  // ä
      case 0xF6: code = 28; break;  // ö
      case 0xC5: code = 29; break;  // Å
      case 0xC4: code = 30; break;  // Ä
      case 0xD6: code = 31; break;  // Ö
      default:
        if (a >= 128) code = (a - 127) * 128 + 7;
        else if (a < 26) code = 126;
    }
    put16(code);
  }
  put16(0);
}

void AppendInt16(std::string& out, int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

void AppendFloat(std::string& out, double v) {
  const float f = static_cast<float>(v);
  std::uint32_t u = 0;
  std::memcpy(&u, &f, 4);
  for (int k = 0; k < 4; ++k) out += static_cast<char>((u >> (8 * k)) & 0xFF);
}

// Classes of the hour's temperature at heaviness levels 1..5 (index 0 unused), and per heaviness
// row 0..40 the highest and lowest temperature of the day hours and of the other hours, counted
// as the hourly reader counts a test year.
struct HeavinessTables {
  std::array<std::array<std::array<int, 201>, 6>, 3> hours{};  // [part][level][class + 100]
  std::array<HeavinessRowExtremes::Range, kHeavinessRowCount> range{};  // highest day, night; lowest day, night
};

// Month hours of the smoothed levels: [(part - 1) x 4 + level - 2][class + 100][month 0..12].
using SmoothedMonthHours = std::vector<std::array<std::array<int, 13>, 201>>;

HeavinessTables CountHeaviness(const SyntheticClimateYear& year, SmoothedMonthHours* months = nullptr) {
  HeavinessTables t;
  HeavinessRowExtremes rows;
  rows.StartFromYearEnd(year.temperature, [](float T) { return T; });
  if (months != nullptr) months->assign(kSmoothedMonthBlocks, {});
  for (int i = 0; i < kClimateYearHours; ++i) {
    const float T = year.temperature[static_cast<std::size_t>(i)];
    const int part = IsDayHour(i % 24) ? 1 : 2;
    rows.Add(T, part);
    for (int level = 1; level <= 5; ++level) {
      const float s = level == 1 ? T : rows.Smoothed(10 * (level - 1));
      const int c = std::clamp(static_cast<int>(std::floor(static_cast<double>(2.0f * s) + 0.5)), -100, 100);
      ++t.hours[static_cast<std::size_t>(part)][static_cast<std::size_t>(level)][static_cast<std::size_t>(c + 100)];
      if (months == nullptr || level == 1) continue;
      auto& row = (*months)[static_cast<std::size_t>((part - 1) * 4 + level - 2)][static_cast<std::size_t>(c + 100)];
      ++row[0];
      ++row[static_cast<std::size_t>(ClimateYearMonthOfHour(i))];
    }
  }
  for (int r = 0; r < kHeavinessRowCount; ++r) t.range[static_cast<std::size_t>(r)] = rows.Extremes(r);
  return t;
}

// The hour's intensity on each surface of each curve set: per hour, per set and direction, the
// factor that turns the horizontal direct radiation into the direct radiation on the surface
// (the sun's angles averaged over the hour as the extraterrestrial radiation is).
std::vector<std::array<float, kCurveSets * kCurveDirections>> BeamFactors(double latitude, double longitude) {
  std::vector<std::array<float, kCurveSets * kCurveDirections>> factors(kClimateYearHours);
  const double phi = latitude * kPi / 180.0;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  for (int day = 0; day < kYearDays; ++day) {
    const SunOfDay& sun = SunOfDays()[static_cast<std::size_t>(day)];
    const double solarOffsetHours = (4.0 * (longitude - 15.0) + sun.equationOfTime) / 60.0;
    const double sd = sun.sinDeclination;
    const double cd = sun.cosDeclination;
    for (int h = 0; h < 24; ++h) {
      double up = 0.0;
      std::array<double, kCurveSets * kCurveDirections> on{};
      for (int k = 0; k < kSunSteps; ++k) {
        const double clock = kInstantClocks[static_cast<std::size_t>(h * kSunSteps + k)];
        const double omega = (clock + solarOffsetHours - 12.0) * 15.0 * kPi / 180.0;
        const double cosOmega = std::cos(omega);
        const double sinAltitude = sinPhi * sd + cosPhi * cd * cosOmega;
        if (sinAltitude <= 0.0) continue;
        up += sinAltitude;
        // The sun's direction: its horizontal components towards south and west.
        const double south = cd * cosOmega * sinPhi - sd * cosPhi;
        const double west = cd * std::sin(omega);
        const double cosines[kCurveDirections] = {sinAltitude, south, -west, west, -south};
        for (int d = 0; d < kCurveDirections; ++d) {
          if (cosines[d] <= 0.0) continue;
          for (int set = 1; set <= kCurveSets; ++set)
            on[static_cast<std::size_t>((set - 1) * kCurveDirections + d)] +=
                cosines[d] * ClassicGlassTransmission(set, cosines[d]);
        }
      }
      if (up <= 0.0) continue;
      auto& f = factors[static_cast<std::size_t>(day * 24 + h)];
      for (std::size_t n = 0; n < f.size(); ++n) f[n] = static_cast<float>(on[n] / up);
    }
  }
  return factors;
}

// Share of isotropic diffuse radiation the glass of a set lets through, relative to normal
// incidence (the transmission averaged over the hemisphere, weighted by the cosine).
double DiffuseGlassShare(int set) {
  constexpr int kSteps = 900;
  double sum = 0.0;
  for (int k = 0; k < kSteps; ++k) {
    const double theta = (k + 0.5) * (kPi / 2.0) / kSteps;
    sum += ClassicGlassTransmission(set, std::cos(theta)) * std::cos(theta) * std::sin(theta);
  }
  return 2.0 * sum * (kPi / 2.0) / kSteps;
}

// A radiation curve's nine values: lower limit, value below, upper limit, value above, a0..a4.
using SolarCurve = std::array<double, 9>;

// Least squares of a polynomial of the given degree through the class means, weighted by hours;
// x scaled to keep the normal equations well conditioned. False when they are singular.
bool FitPolynomial(const std::array<double, 201>& weight, const std::array<double, 201>& mean, int low, int high,
                   int degree, std::array<double, 5>& a) {
  constexpr double kScale = 20.0;
  double m[5][6] = {};
  const int n = degree + 1;
  for (int c = low; c <= high; ++c) {
    const double w = weight[static_cast<std::size_t>(c + 100)];
    if (w <= 0.0) continue;
    double p[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    const double u = c / 2.0 / kScale;
    for (int k = 1; k < n; ++k) p[k] = p[k - 1] * u;
    for (int r = 0; r < n; ++r) {
      for (int k = 0; k < n; ++k) m[r][k] += w * p[r] * p[k];
      m[r][n] += w * p[r] * mean[static_cast<std::size_t>(c + 100)];
    }
  }
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    if (std::fabs(m[pivot][col]) < 1e-12 * std::max(1.0, std::fabs(m[0][0]))) return false;
    for (int k = 0; k <= n; ++k) std::swap(m[col][k], m[pivot][k]);
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      for (int k = col; k <= n; ++k) m[r][k] -= f * m[col][k];
    }
  }
  a = {};
  double scale = 1.0;
  for (int k = 0; k < n; ++k) {
    a[static_cast<std::size_t>(k)] = m[k][n] / m[k][k] / scale;
    scale *= kScale;
  }
  return true;
}

double EvaluateCurve(const std::array<double, 5>& a, double x) {
  return a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * a[4])));
}

// The curve of one surface from the hours' intensities, inside classes low..high.
SolarCurve FitSolarCurve(const std::vector<int>& hourClass, const std::vector<double>& intensity, int low, int high) {
  std::array<double, 201> hours{};
  std::array<double, 201> mean{};
  double belowSum = 0.0, belowHours = 0.0, aboveSum = 0.0, aboveHours = 0.0;
  for (std::size_t i = 0; i < hourClass.size(); ++i) {
    const int c = hourClass[i];
    if (c < low) {
      belowSum += intensity[i];
      belowHours += 1.0;
    } else if (c > high) {
      aboveSum += intensity[i];
      aboveHours += 1.0;
    } else {
      hours[static_cast<std::size_t>(c + 100)] += 1.0;
      mean[static_cast<std::size_t>(c + 100)] += intensity[i];
    }
  }
  int classesWithHours = 0;
  for (int c = low; c <= high; ++c) {
    const std::size_t k = static_cast<std::size_t>(c + 100);
    if (hours[k] > 0.0) {
      mean[k] /= hours[k];
      ++classesWithHours;
    }
  }
  // The highest degree whose curve stays non-negative over the range (a constant always does).
  std::array<double, 5> a{};
  for (int degree = std::min(4, classesWithHours - 1); degree >= 0; --degree) {
    std::array<double, 5> trial{};
    if (!FitPolynomial(hours, mean, low, high, degree, trial)) continue;
    // The curve is used through its Single coefficients.
    for (double& v : trial) v = static_cast<float>(v);
    bool negative = false;
    for (int c = low; c <= high && !negative; ++c) negative = EvaluateCurve(trial, c / 2.0) < 0.0;
    if (!negative || degree == 0) {
      a = trial;
      break;
    }
  }
  SolarCurve curve{};
  curve[0] = low / 2.0;
  curve[2] = high / 2.0;
  curve[1] = belowHours > 0.0 ? belowSum / belowHours : std::max(0.0, EvaluateCurve(a, curve[0]));
  curve[3] = aboveHours > 0.0 ? aboveSum / aboveHours : std::max(0.0, EvaluateCurve(a, curve[2]));
  for (int k = 0; k < 5; ++k) curve[static_cast<std::size_t>(4 + k)] = a[static_cast<std::size_t>(k)];
  return curve;
}

}  // namespace

namespace {
// "Kiruna 62 %, Abisko 38 %": the stations whose normals a blend takes.
std::string BlendSourcesText(const ClimateNormalsBlend& blend) {
  std::string sources;
  for (const ClimateNormalsBlend::Share& share : blend.sources) {
    if (!share.station) continue;
    if (!sources.empty()) sources += ", ";
    sources += std::string(share.station->name) + " " + std::to_string(std::lround(share.weight * 100.0)) + " %";
  }
  return sources;
}

std::string ClassicClimateDescription(const std::string& sources) {
  return "QN7 syntetiskt klimatår ur månadsnormaler för " + sources + " - inte uppmätt väder";
}
}  // namespace

double ClassicGlassTransmission(int set, double cosIncidence) {
  if (cosIncidence <= 0.0) return 0.0;
  // Angle loss 1 - b (1 / cos - 1): b 0.1 for ordinary clear glass, 0.25 for coated glass.
  const double b = set == 2 ? 0.1 : set == 3 ? 0.25 : 0.0;
  return std::max(0.0, 1.0 - b * (1.0 / cosIncidence - 1.0));
}

std::string DurationFileText(const SyntheticClimateYear& year, double latitude, double longitude) {
  std::string text = DurationFileText(year);
  text += std::string(kSolarMonthsMarker) + "\r\n";
  const auto beam = BeamFactors(latitude, longitude);
  // [part 1..2][surface][class + 100][month 1..12], Wh/m2; set 1 is the bare surface.
  std::vector<double> sums(2 * kCurveDirections * 201 * 12, 0.0);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t h = static_cast<std::size_t>(i);
    const int part = IsDayHour(i % 24) ? 1 : 2;
    const int c = ClassOfTenths(Tenths(year.temperature[h]));
    const int m = ClimateYearMonthOfHour(i);
    for (int d = 0; d < kCurveDirections; ++d) {
      const double view = d == 0 ? 1.0 : 0.5;
      const double on = year.direct[h] * beam[h][static_cast<std::size_t>(d)] + year.diffuse[h] * view;
      sums[static_cast<std::size_t>((((part - 1) * kCurveDirections + d) * 201 + (c + 100)) * 12 + (m - 1))] += on;
    }
  }
  for (int part = 1; part <= 2; ++part)
    for (int d = 0; d < kCurveDirections; ++d)
      for (int c = -100; c <= 100; ++c) {
        const int tenths = c * 5;
        text += tenths < 0 ? "-" : "";
        text += std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
        for (int m = 0; m < 12; ++m) {
          text += '\t';
          text += std::to_string(std::lround(sums[static_cast<std::size_t>((((part - 1) * kCurveDirections + d) * 201 + (c + 100)) * 12 + m)]));
        }
        text += "\r\n";
      }
  return text;
}

std::array<MonthClassHoursTable, kSmoothedMonthBlocks> SmoothedMonthHoursOf(const SyntheticClimateYear& year) {
  SmoothedMonthHours months;
  CountHeaviness(year, &months);
  std::array<MonthClassHoursTable, kSmoothedMonthBlocks> tables{};
  for (std::size_t b = 0; b < tables.size(); ++b)
    for (int c = -100; c <= 100; ++c)
      for (int m = 0; m <= 12; ++m)
        tables[b].at(m, c) = static_cast<Integer>(months[b][static_cast<std::size_t>(c + 100)][static_cast<std::size_t>(m)]);
  return tables;
}

std::string SmoothedMonthsText(const SyntheticClimateYear& year) {
  SmoothedMonthHours months;
  CountHeaviness(year, &months);
  std::string text = std::string(kSmoothedMonthsMarker) + "\r\n";
  text.reserve(8 * 201 * 40);
  for (const auto& block : months)
    for (int c = -100; c <= 100; ++c) {
      const int tenths = c * 5;
      text += tenths < 0 ? "-" : "";
      text += std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
      for (const int n : block[static_cast<std::size_t>(c + 100)]) {
        text += '\t';
        text += std::to_string(n);
      }
      text += "\r\n";
    }
  return text;
}

namespace {
// The table part with the curves of every glass set.
void AppendClassicTablePart(std::string& out, const SyntheticClimateYear& year, const ClassicClimateHeader& header);
}  // namespace

std::string ClassicClimateFileBytes(const SyntheticClimateYear& year, const ClassicClimateHeader& header) {
  std::string out;
  out.reserve(6000);

  double meanTemp = 0.0;
  for (const float t : year.temperature) meanTemp += t;
  meanTemp /= kClimateYearHours;

  // Header.
  AppendCodeString(out, header.name);
  AppendFloat(out, header.latitude);
  AppendFloat(out, header.longitude);
  AppendFloat(out, meanTemp);
  AppendCodeString(out, header.name);
  AppendCodeString(out, header.description);
  AppendInt16(out, 0);         // type code
  AppendFloat(out, -1.0);      // altitude: not known
  AppendFloat(out, 0.3);       // humidity compensation: the program's own value
  AppendFloat(out, header.station);
  for (int k = 0; k < 3; ++k) AppendFloat(out, 0.0);
  AppendInt16(out, 0);  // site area
  for (int k = 0; k < 4; ++k) AppendInt16(out, 0);
  for (int k = 0; k < 5; ++k) AppendCodeString(out, "");

  AppendClassicTablePart(out, year, header);
  return out;
}

std::string ClassicClimateTablePartBytes(const SyntheticClimateYear& year, const ClassicClimateHeader& header) {
  std::string out;
  out.reserve(kClassicTablePartWithGlassSetsBytes);
  AppendClassicTablePart(out, year, header);
  return out;
}

namespace {

// Every glass set's direct (case 1) and diffuse (case 2) curve of each surface, for a year whose
// sun stood at latitude and longitude: [set - 1][case - 1][direction].
using YearCurves = std::array<std::array<std::array<SolarCurve, kCurveDirections>, 2>, kCurveSets>;
YearCurves CurvesOfYear(const SyntheticClimateYear& year, double latitude, double longitude) {
  // Radiation curves on the classes of the hours' own temperatures.
  std::vector<int> hourClass(kClimateYearHours);
  std::array<int, 201> classHours{};
  for (int i = 0; i < kClimateYearHours; ++i) {
    const float T = year.temperature[static_cast<std::size_t>(i)];
    const int c = std::clamp(static_cast<int>(std::floor(static_cast<double>(2.0f * T) + 0.5)), -100, 100);
    hourClass[static_cast<std::size_t>(i)] = c;
    ++classHours[static_cast<std::size_t>(c + 100)];
  }
  const double tail = kCurveTailShare * kClimateYearHours;
  int low = -100;
  for (double below = 0.0; low < 100 && below + classHours[static_cast<std::size_t>(low + 100)] <= tail; ++low)
    below += classHours[static_cast<std::size_t>(low + 100)];
  int high = 100;
  for (double above = 0.0; high > low && above + classHours[static_cast<std::size_t>(high + 100)] <= tail; --high)
    above += classHours[static_cast<std::size_t>(high + 100)];

  const auto beam = BeamFactors(latitude, longitude);
  YearCurves curves{};
  // The hours' intensities in the curves' unit.
  std::vector<double> intensity(kClimateYearHours);
  for (int set = 1; set <= kCurveSets; ++set) {
    const double diffuseShare = DiffuseGlassShare(set);
    for (int d = 0; d < kCurveDirections; ++d) {
      for (int i = 0; i < kClimateYearHours; ++i)
        intensity[static_cast<std::size_t>(i)] =
            year.direct[static_cast<std::size_t>(i)] *
            beam[static_cast<std::size_t>(i)][static_cast<std::size_t>((set - 1) * kCurveDirections + d)] /
            kSolarCurveUnit;
      curves[static_cast<std::size_t>(set - 1)][0][static_cast<std::size_t>(d)] =
          FitSolarCurve(hourClass, intensity, low, high);
      const double view = d == 0 ? 1.0 : 0.5;
      for (int i = 0; i < kClimateYearHours; ++i)
        intensity[static_cast<std::size_t>(i)] =
            year.diffuse[static_cast<std::size_t>(i)] * view * diffuseShare / kSolarCurveUnit;
      curves[static_cast<std::size_t>(set - 1)][1][static_cast<std::size_t>(d)] =
          FitSolarCurve(hourClass, intensity, low, high);
    }
  }
  return curves;
}

void AppendClassicTablePart(std::string& out, const SyntheticClimateYear& year, const ClassicClimateHeader& header) {
  // Table part: two header values (no meaning of ours), hours per class and heaviness level.
  AppendFloat(out, 0.0);
  AppendFloat(out, 0.0);
  const HeavinessTables heaviness = CountHeaviness(year);
  for (int c = -100; c <= 100; ++c)
    for (int part = 1; part <= 2; ++part)
      for (int level = 1; level <= 5; ++level)
        AppendInt16(out, heaviness.hours[static_cast<std::size_t>(part)][static_cast<std::size_t>(level)]
                                        [static_cast<std::size_t>(c + 100)]);
  for (const auto& row : heaviness.range)
    for (const int value : {0, 2, 1, 3}) AppendInt16(out, static_cast<int>(std::lround(row[static_cast<std::size_t>(value)] * 10.0)));
  AppendInt16(out, 1111);

  const YearCurves curves = CurvesOfYear(year, header.latitude, header.longitude);
  auto appendSet = [&](int set) {
    for (int solarCase = 1; solarCase <= 2; ++solarCase)
      for (int d = 0; d < kCurveDirections; ++d)
        for (const double v : curves[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(solarCase - 1)]
                                    [static_cast<std::size_t>(d)])
          AppendFloat(out, v);
  };
  appendSet(2);
  AppendInt16(out, 2222);
  AppendInt16(out, 20061);
  appendSet(1);
  AppendInt16(out, 20062);
  appendSet(3);
  AppendInt16(out, 0);
}

}  // namespace

SolarCoefficients SolarCurvesOfYear(const SyntheticClimateYear& year, double latitude, double longitude) {
  const YearCurves curves = CurvesOfYear(year, latitude, longitude);
  SolarCoefficients coefficients;
  for (int set = 1; set <= kCurveSets; ++set)
    for (int solarCase = 1; solarCase <= 2; ++solarCase)
      for (int d = 0; d < kCurveDirections; ++d)
        for (int index = -4; index <= 4; ++index)
          coefficients.at(set, solarCase, d, index) = static_cast<Single>(
              curves[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(solarCase - 1)]
                    [static_cast<std::size_t>(d)][static_cast<std::size_t>(index + 4)]);
  return coefficients;
}

std::string ClassicClimateFileNameOf(std::string_view hourlyFileName, int* station, std::string* stationName) {
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    if (row.NrOfFile < 1 || row.RefFlag != 1 || hourlyFileName != row.RefName_SVEBY) continue;
    if (station) *station = std::atoi(row.RefName_QN7);
    if (stationName) *stationName = row.Name;
    return row.RefName_QN7;
  }
  if (station) *station = 0;
  if (stationName) stationName->clear();
  return {};
}

std::vector<SyntheticClimateSite> StandardSiteClimateFiles() {
  std::vector<SyntheticClimateSite> sites;
  std::vector<SyntheticClimateSite> references;
  int number = 0;
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    if (row.NrOfFile < 1) continue;
    ++number;
    sites.push_back({number, row.Name, Sveby16TestYearFileName(row.Name), row.Latitud, row.Longitud,
                     kSyntheticSiteSeed});
    if (row.RefFlag == 1)
      references.push_back({number, std::string(row.Name) + " (referensår)", row.RefName_SVEBY, row.Latitud,
                            row.Longitud, kSyntheticReferenceSeed});
  }
  sites.insert(sites.end(), references.begin(), references.end());
  return sites;
}

std::string ClimateFileListText(std::string_view dataSetFolder, const std::vector<SyntheticClimateSite>& sites) {
  std::string utf8;
  std::set<std::string> seen;
  for (const SyntheticClimateSite& site : sites) {
    if (!seen.insert(site.fileName).second) continue;
    utf8 += std::to_string(site.number) + "\t" + std::string(dataSetFolder) + "\\" + site.fileName + "\t" +
            site.name + " (syntetiskt klimatår)\t" + kListDate + "\t\r\n";
  }
  // The list's last line is never an entry.
  utf8 += "' QN7: syntetiska klimatår, framställda ur månadsnormaler; inte uppmätt väder\r\n";
  return Utf8ToCp1252(utf8);
}

int WriteSyntheticClimateData(const std::filesystem::path& climateFolder, std::string_view dataSetFolder,
                              const std::vector<SyntheticClimateSite>& sites, int threads) {
  namespace fs = std::filesystem;
  const fs::path folder = climateFolder / fs::path(std::u8string(dataSetFolder.begin(), dataSetFolder.end()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());

  std::vector<const SyntheticClimateSite*> unique;
  std::set<std::string> seen;
  for (const SyntheticClimateSite& site : sites)
    if (seen.insert(site.fileName).second) unique.push_back(&site);

  // Years of an earlier run whose site is gone would still be found by the name search: remove
  // the generated files that are not made again (other files are left alone).
  std::set<std::string> keep;
  for (const SyntheticClimateSite* site : unique) {
    keep.insert(site->fileName);
    keep.insert(site->fileName.substr(0, site->fileName.size() - 4) + ".sta");
  }
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::u8string u8 = entry.path().filename().u8string();
    const std::string name(u8.begin(), u8.end());
    const bool generated = name.ends_with(" Sveby16.csv") || name.ends_with(" Sveby16.sta") ||
                           name.ends_with(" SvebySMHI.csv") || name.ends_with(" SvebySMHI.sta");
    if (generated && !keep.contains(name)) stale.push_back(entry.path());
  }
  for (const fs::path& p : stale) fs::remove(p, ec);

  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  std::exception_ptr error;
  auto work = [&] {
    for (std::size_t k = next++; k < unique.size(); k = next++) {
      try {
        const SyntheticClimateSite& site = *unique[k];
        const ClimateNormalsBlend blend = BlendClimateNormals(site.latitude, site.longitude);
        const std::string sources = BlendSourcesText(blend);
        const SyntheticClimateYear year =
            GenerateClimateYear(blend.normals, site.latitude, site.longitude, site.seed);
        const TestYearHeader header{site.name, site.latitude, site.longitude, sources, site.seed};
        const fs::path csv = folder / fs::path(std::u8string(site.fileName.begin(), site.fileName.end()));
        fs::path sta = csv;
        sta.replace_extension(".sta");
        WriteOrThrow(csv, TestYearFileText(year, header));
        WriteOrThrow(sta, DurationFileText(year, site.latitude, site.longitude) + SmoothedMonthsText(year));
        int station = 0;
        std::string stationName;
        const std::string clm = ClassicClimateFileNameOf(site.fileName, &station, &stationName);
        if (!clm.empty()) {
          const fs::path clmPath = folder / fs::path(std::u8string(clm.begin(), clm.end()));
          WriteOrThrow(clmPath, ClassicClimateFileBytes(year, {stationName, ClassicClimateDescription(sources),
                                                               site.latitude, site.longitude, station}));
          WriteOrThrow(fs::path(clmPath).replace_extension(".sta"),
                       DurationFileText(year, site.latitude, site.longitude) + SmoothedMonthsText(year));
        }
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
        next = unique.size();
      }
    }
  };
  const int n = std::max(1, threads);
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);

  WriteOrThrow(climateFolder / "ClimateFiles.qni", ClimateFileListText(dataSetFolder, sites));
  return static_cast<int>(unique.size());
}

// ---- The older site files -----------------------------------------------------------------

const std::vector<OlderClimateSite>& OlderClimateSites() {
  // Real places spread over the country; the regulation zones of their numbers decide which
  // part of the country each number belongs to.
  static const std::vector<OlderClimateSite> kSites = {
      {37401, "Kristianstad", 56.03, 14.16}, {37403, "Sundsvall", 62.39, 17.31},
      {37404, "Norrtälje", 59.76, 18.70},    {37405, "Göteborg", 57.71, 11.97},
      {37406, "Trollhättan", 58.28, 12.29},  {37407, "Skövde", 58.39, 13.85},
      {37408, "Sveg", 62.03, 14.36},         {37409, "Lycksele", 64.60, 18.67},
      {37410, "Karlstad", 59.38, 13.50},     {37411, "Luleå", 65.58, 22.15},
      {37412, "Malmö", 55.60, 13.00},        {37413, "Lund", 55.70, 13.19},
      {37414, "Västervik", 57.76, 16.64},    {37415, "Ljungby", 56.83, 13.94},
      {37416, "Stockholm", 59.33, 18.07},    {37417, "Kiruna", 67.86, 20.23},
      {37418, "Vänersborg", 58.38, 12.32},   {37419, "Umeå", 63.83, 20.26},
      {37420, "Uppsala", 59.86, 17.64},      {37421, "Västerås", 59.61, 16.55},
      {37422, "Örebro", 59.27, 15.21},       {37423, "Motala", 58.54, 15.04},
      {37424, "Norrköping", 58.59, 16.18},   {37425, "Linköping", 58.41, 15.62},
      {37426, "Värnamo", 57.19, 14.04},      {37427, "Oskarshamn", 57.26, 16.45},
      {37428, "Östersund", 63.18, 14.64},    {37429, "Jönköping", 57.78, 14.16},
      {37430, "Växjö", 56.88, 14.81},        {37431, "Kalmar", 56.66, 16.36},
      {37432, "Visby", 57.64, 18.30},        {37433, "Karlskrona", 56.16, 15.59},
      {37434, "Falun", 60.61, 15.63},        {37435, "Skellefteå", 64.75, 20.95},
      {37436, "Gällivare", 67.13, 20.66},    {37437, "Arvidsjaur", 65.59, 19.18},
      {37438, "Gävle", 60.67, 17.14},        {37439, "Härnösand", 62.63, 17.94},
      {37440, "Mora", 61.01, 14.54},         {37441, "Örnsköldsvik", 63.29, 18.72},
      {37442, "Halmstad", 56.67, 12.86},     {37443, "Mariehamn", 60.10, 19.94},
      {37444, "Haparanda", 65.84, 24.14},    {37445, "Storlien", 63.32, 12.10},
      {37446, "Borås", 57.72, 12.94},        {37447, "Helsingborg", 56.05, 12.69},
      {37448, "Nyköping", 58.75, 17.01},     {37449, "Eskilstuna", 59.37, 16.51},
  };
  return kSites;
}

const std::vector<KlmClimateSite>& KlmClimateSites() {
  static const std::vector<KlmClimateSite> kSites = {
      {"Malmo.klm", "Malmö", 55.72, 13.22},        {"Vaxjo.klm", "Växjö", 56.93, 14.73},
      {"Goteborg.klm", "Göteborg", 57.70, 12.0},   {"Stokholm.klm", "Stockholm", 59.35, 18.07},
      {"Borlange.klm", "Borlänge", 60.48, 15.3},   {"Ostersnd.klm", "Östersund", 63.20, 14.64},
  };
  return kSites;
}

std::optional<SyntheticClimateYear> OlderSiteYear(long number) {
  const auto yearAt = [](double latitude, double longitude) {
    return GenerateClimateYear(BlendClimateNormals(latitude, longitude).normals, latitude, longitude, kSyntheticSiteSeed,
                               ClimateYearFields::kTemperatureAndRadiation);
  };
  const std::vector<KlmClimateSite>& klm = KlmClimateSites();
  if (number >= 0 && number < static_cast<long>(klm.size()))
    return yearAt(klm[static_cast<std::size_t>(number)].latitude, klm[static_cast<std::size_t>(number)].longitude);
  for (const OlderClimateSite& site : OlderClimateSites())
    if (site.number == number) return yearAt(site.latitude, site.longitude);
  return std::nullopt;
}

int WriteOlderClimateFiles(const std::filesystem::path& climateFolder, int threads) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path klmFolder = climateFolder / "klm";
  fs::create_directories(klmFolder, ec);
  if (ec) throw std::runtime_error("cannot create " + klmFolder.string() + ": " + ec.message());

  const std::vector<OlderClimateSite>& older = OlderClimateSites();
  const std::vector<KlmClimateSite>& klm = KlmClimateSites();
  const std::size_t total = older.size() + klm.size();
  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  std::exception_ptr error;
  auto work = [&] {
    for (std::size_t k = next++; k < total; k = next++) {
      try {
        const bool isKlm = k >= older.size();
        const std::string name = isKlm ? klm[k - older.size()].name : older[k].name;
        const double latitude = isKlm ? klm[k - older.size()].latitude : older[k].latitude;
        const double longitude = isKlm ? klm[k - older.size()].longitude : older[k].longitude;
        const ClimateNormalsBlend blend = BlendClimateNormals(latitude, longitude);
        const std::string sources = BlendSourcesText(blend);
        const SyntheticClimateYear year = GenerateClimateYear(blend.normals, latitude, longitude, kSyntheticSiteSeed);
        if (isKlm) {
          const std::string file = klm[k - older.size()].fileName;
          WriteOrThrow(klmFolder / file, ClassicClimateTablePartBytes(year, {name, {}, latitude, longitude, 0}));
          WriteOrThrow(fs::path(klmFolder / file).replace_extension(".sta"),
                       DurationFileText(year, latitude, longitude) + SmoothedMonthsText(year));
          continue;
        }
        const std::string file = std::to_string(older[k].number) + " " + name + ".clm";
        const fs::path clm = climateFolder / fs::path(std::u8string(file.begin(), file.end()));
        WriteOrThrow(clm, ClassicClimateFileBytes(year, {name, ClassicClimateDescription(sources), latitude, longitude,
                                                         older[k].number}));
        WriteOrThrow(fs::path(clm).replace_extension(".sta"),
                     DurationFileText(year, latitude, longitude) + SmoothedMonthsText(year));
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
        next = total;
      }
    }
  };
  const int n = std::max(1, threads);
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
  return static_cast<int>(total);
}

}  // namespace qn7
