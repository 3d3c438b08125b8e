/*
 * Makes a synthetic year of hourly weather from monthly normals, a place and a seed, and turns
 * such years into the files of the climate folder. GenerateClimateYear draws temperature, cloud,
 * humidity and wind in a fixed order from one random stream, so an added or removed draw changes
 * what follows it. The text and binary writers work on the year's rounded values and sort its
 * hours into half-degree temperature classes. Two folder writers spread the sites over threads and
 * rethrow the first error once the threads have joined.
 */
#include "model/climate/climate_year_generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "runtime/codepage.h"
#include "runtime/hot_inline.h"
#include "model/climate/heaviness_rows.h"
#include "model/climate/temp_statistics_file.h"
#include "model/climate/sveby16_site_rows.h"
#include "platform/atomic_file.h"
#include "platform/processor_road.h"

namespace qn7 {
namespace {

// The year here has no leap day. Hour i of the year lies on day i / 24 (0 to 364) at clock hour i
// % 24, and the functions below rely on that layout.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kYearDays = 365;
// Two values side by side, which the processor takes in one instruction each.
using Two = double __attribute__((vector_size(16)));
constexpr double kPi = 3.14159265358979323846;
constexpr double kSolarConstant = 1367.0;  // W/m2
// Highest daily clearness index a day is given (a very clear Nordic day).
constexpr double kMaxDailyClearness = 0.76;
// Highest hourly clearness index kept after the hourly cloud variation.
constexpr double kMaxHourlyClearness = 0.85;
// A fixed text, so that the same sites give the same list file whatever day it is written.
constexpr const char* kListDate = "2025-01-01";

// Pseudo-random numbers with a fixed algorithm (xoshiro256**, seeded by splitmix64), so a seed
// gives the same year with every compiler and library.
class Random {
 public:
  // SplitMix advances the seed it is given by reference, so the four words come from four
  // different inputs. Its mixing maps different inputs to different outputs, so at most one word
  // can be 0; a state of four zeros would make the generator return 0 for ever.
  explicit Random(std::uint64_t seed) {
    for (std::uint64_t& s : state_) s = SplitMix(seed);
  }
  // Standard normal (Box-Muller, one value per call).
  double Normal() {
    // Two separate statements fix which draw becomes the radius and which the angle; inside one
    // expression the compiler could choose the order. Each normal number uses exactly two draws,
    // and the sine partner the method could also give is not used, so the place in the stream
    // depends on nothing but the count of numbers taken. The smallest u1 is 2^-54, which bounds
    // the result to about 8.65 in size.
    const double u1 = Uniform();
    const double u2 = Uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
  }
  // The next n normal numbers into out, in the order Normal() gives them.
  void Normals(double* out, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) out[k] = Normal();
  }

 private:
  // The output is computed from the state before the step. The exclusive-ors work on words that
  // earlier lines have just changed, so their order is part of the algorithm: another order gives
  // another stream and other climate years for the same seed.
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
    // The shift keeps the upper 53 of the 64 bits, as many as a double holds exactly. The added
    // half keeps the result above 0, as the logarithm in Normal needs: a draw of 0 gives 0.5 /
    // 2^53.
    return (static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) + 0.5) * (1.0 / 9007199254740992.0);
  }
  // The count must lie in 1 to 63, since a shift by 64 is undefined in C++. The calls here use 7
  // and 45.
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  // Changes its argument: x moves on by a fixed odd step at each call and the returned word is a
  // mix of the new x. Passing a copy would give the constructor the same word four times.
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
  // The innovation factor holds the variance at 1: with phi 0.8 it is 0.6, and 0.64 + 0.36 = 1.
  // The constructor itself draws one number, so merely declaring an Ar1 moves the stream on, and
  // the order of such declarations matters. The object keeps a reference to the generator, which
  // must outlive it, and phi must lie between -1 and 1.
  Ar1(double phi, Random& random) : phi_(phi), innovation_(std::sqrt(1.0 - phi * phi)), random_(random) {
    x_ = random_.Normal();
  }
  double Next() {
    x_ = phi_ * x_ + innovation_ * random_.Normal();
    return x_;
  }
  // The next n values into out, as n calls of Next() give them.
  void Next(double* out, std::size_t n) {
    // All n normals are drawn first and then turned into the process in place. That matches n
    // single calls because nothing else draws from the stream in between; the step itself stays
    // sequential, since each value needs the one before.
    random_.Normals(out, n);
#pragma GCC unroll 4
    for (std::size_t k = 0; k < n; ++k) out[k] = x_ = phi_ * x_ + innovation_ * out[k];
  }

 private:
  double phi_;
  double innovation_;
  Random& random_;
  double x_;
};

using DayArray = std::array<double, kYearDays>;
// The first and the last clock hour of each day whose sun is summed (none when the first is
// after the last): every hour before or after them has none.
using SunlitHours = std::array<std::array<int, 2>, kYearDays>;

// The 0-based day of the year on which each month begins: 0, 31, 59 and so on up to 334 for
// December.
std::array<int, 12> MonthStartDays() {
  std::array<int, 12> start{};
  for (int m = 1; m < 12; ++m) start[m] = start[m - 1] + kMonthDays[m - 1];
  return start;
}

// Returns the month as 0 to 11 by searching backwards from December. Day 58 gives 1 (28 February)
// and day 59 gives 2 (1 March). The day must not be negative, for January's start of 0 is what
// ends the search.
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
  // Numbered by month, 0 for January to 11 for December. The right knot is that of the month
  // after, so a day on December's segment runs on towards January.
  std::array<int, kYearDays> segment{};  // the day's left knot
  DayArray position{};                   // the day's place between its knots, 0..1
  DayArray rest{};                       // 1 - position
  // Each month's days in slots, those before its knot first: the weights of the left and the
  // right knot, months side by side, so that the twelve month sums go on together in the same
  // day order; a slot a month has no day for weighs nothing (adds a zero).
  static constexpr int kBeforeSlots = 15;
  // Room for the longest month. In a month of 31 days the knot lies 15.5 days in, so 15 day
  // middles come before it and 16 on or after it; with 30 days it is 15 and 15, in February 14 and
  // 14. The slots left over keep the weight 0.
  static constexpr int kSlots = kBeforeSlots + 16;
  alignas(16) std::array<std::array<double, 12>, kSlots> left{};
  alignas(16) std::array<std::array<double, 12>, kSlots> right{};
};

// Works out once, while compiling, where each day lies between the mid-month knots, and sorts the
// same weights by month and slot. SmoothingPass reads the slots to compute monthly means,
// SmoothDaily reads segment, rest and position to draw the final curve, so both use the same
// interpolation.
constexpr SmoothingCalendar MakeSmoothingCalendar() {
  SmoothingCalendar c;
  std::array<int, 12> start{};
  for (int m = 1; m < 12; ++m) start[m] = start[m - 1] + kMonthDays[m - 1];
  std::array<double, 12> knotDay{};
  // The middle of the month in days from the start of the year: 15.5 for January, 31 + 14 = 45 for
  // February.
  for (int m = 0; m < 12; ++m) knotDay[m] = start[m] + kMonthDays[m] / 2.0;
  for (int d = 0; d < kYearDays; ++d) {
    const double x = d + 0.5;
    int k = 11;
    // The days before January's knot lie between December's knot of the year before and January's.
    // For day 0 the middle is 0.5, the left knot 334 + 15.5 - 365 = -15.5 and the right knot 15.5,
    // so its position is 16 / 31, about 0.52. The days after December's knot are closed in the
    // same way a year later.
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
    // Two counters fill one column of slots: days before the knot from 0, days from the knot on
    // from kBeforeSlots. The two groups need different knot pairs in SmoothingPass, and with the
    // border at the same slot for each month the twelve months can share one loop.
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

// Being constexpr, the table is finished before the program starts: there is no set-up at run time
// and nothing for threads to race on.
constexpr SmoothingCalendar kSmoothing = MakeSmoothingCalendar();

// W values side by side from `at` (a Two, or a Four where the processor has them; never passed
// by value, which would take another calling convention without the registers).
template <class V>
QN7_HOT inline void LoadLanes(V& lanes, const double* at) {
  // A copy of bytes works for an address of any alignment, which matters because the knots are
  // read at offsets of one and two doubles.
  std::memcpy(&lanes, at, sizeof lanes);
}

// One pass over the knots (month m's at [m + 1], December's before January's at [0] and
// January's after December's at [13]): each month's mean over its slots in their order, W months
// side by side, each lane with the same operations in the same order, so that any W gives every
// knot to the bit.
template <class V, std::size_t W>
QN7_HOT inline void SmoothingPass(std::array<double, 14>& knots, const std::array<double, 12>& monthly) {
  const SmoothingCalendar& c = kSmoothing;
  // The two border places repeat December and January so that each month finds its neighbours at m
  // and m + 2 without a special case. They go stale as soon as the knots move, so each pass begins
  // by refreshing them.
  knots[0] = knots[12];
  knots[13] = knots[1];
  std::array<V, 12 / W> steps;
  for (std::size_t m = 0; m < 12; m += W) {
    V before, own, after, left, right;
    LoadLanes(before, &knots[m]);
    LoadLanes(own, &knots[m + 1]);
    LoadLanes(after, &knots[m + 2]);
    // The sum runs over the days of a month as the current knots draw them. Before the knot a day
    // is mixed from the month before (left weight) and the month's own knot (right weight); from
    // the knot on, from the own knot and the next month's.
    V sum = {};
#pragma GCC unroll 16
    for (int s = 0; s < SmoothingCalendar::kBeforeSlots; ++s) {
      LoadLanes(left, &c.left[s][m]);
      LoadLanes(right, &c.right[s][m]);
      sum += before * left + own * right;
    }
#pragma GCC unroll 16
    for (int s = SmoothingCalendar::kBeforeSlots; s < SmoothingCalendar::kSlots; ++s) {
      LoadLanes(left, &c.left[s][m]);
      LoadLanes(right, &c.right[s][m]);
      sum += own * left + after * right;
    }
    V days, mean;
    for (std::size_t l = 0; l < W; ++l) days[l] = static_cast<double>(kMonthDays[m + l]);
    LoadLanes(mean, &monthly[m]);
    // How far the month's mean under the present knots misses the wanted value. A month that
    // should average 4.0 and now averages 3.7 has its knot raised by 0.3. The correction also
    // moves the neighbours' means a little, which is why many passes are needed.
    steps[m / W] = mean - sum / days;
  }
  // The knots change only after the steps of all twelve months are known. Were they updated inside
  // the first loop, later months would see corrected neighbours and earlier ones not, and the
  // result would depend on how many months are handled at once.
  for (std::size_t m = 0; m < 12; m += W) {
    V knot;
    LoadLanes(knot, &knots[m + 1]);
    knot += steps[m / W];
    std::memcpy(&knots[m + 1], &knot, sizeof knot);
  }
}

// The knots after `passes` passes. The passes are a function of the knots alone, so once the
// knots come back to those of two passes before (the last bits of a converged curve tend to swing
// between two values), every later pass repeats the two before it.
template <class V, std::size_t W>
QN7_HOT inline void SmoothingPasses(std::array<double, 14>& knots, const std::array<double, 12>& monthly, int passes) {
  std::array<std::array<double, 14>, 2> earlier;
  for (int pass = 0; pass < passes; ++pass) {
    // Keeps the knots as they stood before this pass, overwriting those of two passes ago. After
    // the pass the other entry therefore holds what the pass before last left behind.
    earlier[static_cast<std::size_t>(pass % 2)] = knots;
    SmoothingPass<V, W>(knots, monthly);
    const std::array<double, 14>& twoBefore = earlier[static_cast<std::size_t>((pass + 1) % 2)];
    // Compares the twelve real knots bit for bit. The border places at 0 and 13 are left out,
    // since the next pass would rewrite them anyway. With 60 passes, a repeat found at pass 7
    // leaves 52 passes, an even number, and the knots stand; found at pass 8 it leaves 51, and the
    // knots from before pass 8 are the ones pass 59 would give.
    if (pass >= 1 && std::memcmp(&knots[1], &twoBefore[1], 12 * sizeof(double)) == 0) {
      // Pass p + 1 leaves the knots of pass p - 1: pass `passes` those of pass p + 1 when the
      // passes left are even, else those of pass p.
      if ((passes - 1 - pass) % 2 != 0) knots = earlier[static_cast<std::size_t>(pass % 2)];
      return;
    }
  }
}

#if defined(__x86_64__)
using Four = double __attribute__((vector_size(32)));

// Four months side by side where the processor has the registers for them (and no fused
// multiply-add, which would round otherwise).
__attribute__((target("avx2"))) void SmoothingPassesOfFour(std::array<double, 14>& knots,
                                                             const std::array<double, 12>& monthly, int passes) {
  SmoothingPasses<Four, 4>(knots, monthly, passes);
}
#endif

// Turns twelve monthly values into 365 daily ones without steps at the month borders. The knots
// start at the monthly values and are corrected until the means of the interpolated days fit; a
// knot can therefore lie above a summer peak or below a winter low. Used for temperature, its
// correction, the daily range and humidity.
DayArray SmoothDaily(const std::array<double, 12>& monthly) {
  const SmoothingCalendar& c = kSmoothing;
  std::array<double, 14> knots{};
  std::copy(monthly.begin(), monthly.end(), knots.begin() + 1);
  // An upper bound on the work; SmoothingPasses stops earlier when the knots begin to repeat, with
  // the same knots as the full count gives.
  constexpr int kPasses = 60;
#if defined(__x86_64__)
  if (FourWideRoad())
    SmoothingPassesOfFour(knots, monthly, kPasses);
  else
#endif
    SmoothingPasses<Two, 2>(knots, monthly, kPasses);
  // Draws the curve from the final knots. The offset of one skips the border place for December,
  // and the remainder by 12 leads the last segment back to January's knot, so the border places
  // are not read here.
  DayArray curve;
  for (int d = 0; d < kYearDays; ++d)
    curve[d] = knots[static_cast<std::size_t>(c.segment[d]) + 1] * c.rest[d] +
               knots[static_cast<std::size_t>((c.segment[d] + 1) % 12) + 1] * c.position[d];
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
    // An hour's middle is h + 0.5 and a day's value stands at noon. Hour 0 lies 12.5 hours after
    // the noon before, so the day itself weighs 12.5 / 24, about 0.52. Hour 12 lies half an hour
    // past noon, and the next day weighs 0.5 / 24, about 0.02.
    t.share[static_cast<std::size_t>(h)] = (h < 12 ? h + 12.5 : h - 11.5) / 24.0;
    t.rest[static_cast<std::size_t>(h)] = 1.0 - t.share[static_cast<std::size_t>(h)];
  }
  return t;
}

constexpr HourBetweenDays kHourBetweenDays = MakeHourBetweenDays();

// The 24 hours of day d.
QN7_HOT inline void AtHours(const DayArray& daily, int d, std::array<double, 24>& hours) {
  // The neighbours wrap round the year: day 0 takes day 364 as the one before, and day 364 takes
  // day 0 as the one after, so the year's two ends meet without a jump.
  const double before = daily[(d + kYearDays - 1) % kYearDays];
  const double day = daily[d];
  const double after = daily[(d + 1) % kYearDays];
  const HourBetweenDays& t = kHourBetweenDays;
  for (std::size_t h = 0; h < 12; ++h) hours[h] = before * t.rest[h] + day * t.share[h];
  for (std::size_t h = 12; h < 24; ++h) hours[h] = day * t.rest[h] + after * t.share[h];
}

// Diffuse share of the global radiation at an hourly clearness index (Erbs, Klein and Duffie), of
// each lane.
template <class V>
QN7_HOT inline void DiffuseFraction(const V& kt, V& fraction) {
  // All three branches are computed for each lane and the comparison picks one. An index of 0.1
  // gives 0.991, nearly all diffuse; 0.5 gives about 0.66; above 0.80 the share is fixed at 0.165.
  // A lane whose index is 0 / 0 fails both comparisons and gets 0.165 as well, which does no harm
  // because SplitRadiation discards lanes without sun.
  const V clouded = 1.0 - 0.09 * kt;
  const V between = 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
  V clear;
  for (std::size_t l = 0; l < sizeof(V) / sizeof(double); ++l) clear[l] = 0.165;
  fraction = kt <= 0.22 ? clouded : (kt <= 0.80 ? between : clear);
}

// Magnus formula: temperature in degrees Celsius, pressure in hPa, 6.112 at 0 degrees. The
// humidity below uses only ratios of two such pressures, so the unit cancels. DewPoint inverts the
// same formula and must keep the same constants.
double SaturationPressure(double t) { return 6.112 * std::exp(17.62 * t / (243.12 + t)); }

// The temperature at which the air's vapour would saturate. A humidity of 100 percent gives t
// back, and lower values give less. The humidity must be above 0 for the logarithm;
// GenerateClimateYear holds it between 35 and 99.
double DewPoint(double t, double rh) {
  const double g = std::log(rh / 100.0) + 17.62 * t / (243.12 + t);
  return 243.12 * g / (17.62 - g);
}

// std::lround (halves away from zero) by the truncation the processor does at once: the integer
// part of a double below 2^52 and what is left of it are exact.
QN7_HOT inline long RoundHalfAway(double v) {
  // Written as a negated comparison so that a value that is not a number also goes to the library
  // function. Beyond 2^52 a double has no fraction left to round.
  if (!(std::fabs(v) < 4503599627370496.0)) return std::lround(v);
  // The conversion cuts towards zero, so the rest has the sign of v: 2.5 leaves 0.5 and becomes 3,
  // -2.5 leaves -0.5 and becomes -3. Adding 0.5 before cutting would not do, as the sum itself can
  // round up for a value just under a half.
  const long whole = static_cast<long>(v);
  const double left = v - static_cast<double>(whole);
  return whole + static_cast<long>(left >= 0.5) - static_cast<long>(left <= -0.5);
}

// std::fmod(v, 360.0) where v lies within a turn of 0 to 720: the remainder is exact either way.
double RemainderOfTurn(double v) {
  // The result keeps the sign of v as fmod does: 400 gives 40, but -30 stays -30, and the caller
  // has to add a turn. The branches merely avoid the library call for the values that the wind
  // directions mostly take.
  if (v >= 0.0 && v < 360.0) return v;
  if (v >= 360.0 && v < 720.0) return v - 360.0;
  if (v < 0.0 && v > -360.0) return v;
  return std::fmod(v, 360.0);
}

// 21.37 gives 214. The year's values are stored as this number divided by 10, and the writers
// apply the function again to the stored float to get the same whole number back.
QN7_HOT inline int Tenths(double v) { return static_cast<int>(RoundHalfAway(v * 10.0)); }

using TwoInts = int __attribute__((vector_size(8)));
using TwoFloats = float __attribute__((vector_size(8)));
using TwoMasks = long long __attribute__((vector_size(16)));

// The integers, floats and masks of as many lanes as V has.
template <class V>
struct LanesOf;
// Integers and floats are half as wide as doubles, so two lanes of them fill 8 bytes. Masks have
// the width of the doubles they come from, which lets them be combined with the bits of those
// doubles.
template <>
struct LanesOf<Two> {
  using Ints = TwoInts;
  using Floats = TwoFloats;
  using Masks = TwoMasks;
};
#if defined(__x86_64__)
template <>
struct LanesOf<Four> {
  using Ints = int __attribute__((vector_size(16)));
  using Floats = float __attribute__((vector_size(16)));
  using Masks = long long __attribute__((vector_size(32)));
};
#endif

// 2 for Two and 4 for Four. Loops that step by this count rely on its dividing 24 and 12, the
// hours of a day and of its halves.
template <class V>
constexpr int kLanes = static_cast<int>(sizeof(V) / sizeof(double));

// Tenths(v[k]) / 10 of every lane as floats, where every lane's tenths lie within +-1e9 (`fits`
// is cleared where one does not): the processor truncates, converts back and divides the lanes at
// once, and a remainder of a half or more rounds away from zero, as RoundHalfAway does. The sum of
// the integers is exact in a double.
template <class V>
QN7_HOT inline void TenthsOfLanes(const V& v, typename LanesOf<V>::Floats& rounded, typename LanesOf<V>::Masks& fits) {
  using Masks = typename LanesOf<V>::Masks;
  const V tenths = v * 10.0;
  // Clearing the top bit gives the absolute value. A lane that is not a number fails the
  // comparison after it and so counts as not fitting, as does a size of 1e9 or more; the limit
  // lies safely under the largest int, about 2.1e9.
  const V size = reinterpret_cast<V>(reinterpret_cast<Masks>(tenths) & 0x7fffffffffffffffll);
  fits &= size < 1e9;
  // There and back through int cuts the fraction off. For a lane marked as not fitting the result
  // is meaningless, and the caller must not use it.
  const V whole = __builtin_convertvector(__builtin_convertvector(tenths, typename LanesOf<V>::Ints), V);
  const V left = tenths - whole;
  V one;
  for (int l = 0; l < kLanes<V>; ++l) one[l] = 1.0;
  // A mask is all ones or all zeros, so combining it with the bits of 1.0 gives 1.0 or 0.0 without
  // a branch. For 2.46 the tenths are 24.6, the whole part 24 and the rest 0.6, so one is added
  // and the lane becomes 25 / 10.
  const V up = reinterpret_cast<V>(reinterpret_cast<Masks>(one) & (left >= 0.5));
  const V down = reinterpret_cast<V>(reinterpret_cast<Masks>(one) & (left <= -0.5));
  rounded = __builtin_convertvector((whole + up - down) / 10.0, typename LanesOf<V>::Floats);
}

template <class V>
QN7_HOT inline void SetAllLanes(typename LanesOf<V>::Masks& all) {
  // Sets every bit, the same pattern a true comparison gives. It is the starting value for masks
  // that are then narrowed with &=.
  for (int l = 0; l < kLanes<V>; ++l) all[l] = -1;
}

// Whether a lane of the mask is set: the lanes' signs at once where the processor has them.
QN7_HOT inline bool AnyLane(const TwoMasks& mask) {
#if defined(__x86_64__)
  // Collects the sign bits only. That is enough because the masks come from comparisons and their
  // combinations, where a lane has either all its bits set or none.
  return _mm_movemask_pd(reinterpret_cast<__m128d>(mask)) != 0;
#else
  return mask[0] != 0 || mask[1] != 0;
#endif
}
#if defined(__x86_64__)
// Four lanes as their two halves together.
QN7_HOT inline bool AnyLane(const typename LanesOf<Four>::Masks& mask) {
  TwoMasks halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  return AnyLane(halves[0] | halves[1]);
}
#endif

// v[i] += shift, then out[i] = Tenths(v[i]) / 10, for n values, a vector's lanes at a time where
// every value's tenths fit an int, as a month's temperatures do.
template <class V>
QN7_HOT inline void ShiftToTenths(double* v, double shift, float* out, int n) {
  // Adds the shift to v in place and writes the rounded values to out. The shifted but unrounded
  // numbers are meant to stay in v: GenerateClimateYear computes the humidity from them later.
  V by;
  for (int l = 0; l < kLanes<V>; ++l) by[l] = shift;
  typename LanesOf<V>::Masks fits;
  SetAllLanes<V>(fits);
  int i = 0;
  for (; i + kLanes<V> <= n; i += kLanes<V>) {
    V lanes;
    LoadLanes(lanes, v + i);
    lanes += by;
    std::memcpy(v + i, &lanes, sizeof lanes);
    typename LanesOf<V>::Floats rounded;
    TenthsOfLanes(lanes, rounded, fits);
    std::memcpy(out + i, &rounded, sizeof rounded);
  }
  // The values left over after the last full vector still need their shift. This loop starts where
  // the vectors ended, so no value is shifted twice.
  for (int k = i; k < n; ++k) v[k] += shift;
  // If one lane did not fit, the rounding of all n values is done again one by one, by setting i
  // back to 0. Only the rounding is repeated: the loop below reads v, which already holds the
  // shifted values.
  for (int l = 0; l < kLanes<V>; ++l)
    if (!fits[l]) i = 0;
  for (; i < n; ++i) out[i] = static_cast<float>(Tenths(v[i]) / 10.0);
}

// The sunlit hours' global radiation split into direct and diffuse on the horizontal, a vector's
// lanes of hours at a time, the last of a day's reaching beyond it (or, at the year's end, before
// it): a lane without global radiation or sun above the atmosphere is left as it is, without
// either.
template <class V>
QN7_HOT inline void SplitRadiation(const double* global, const double* g0, const SunlitHours& sunlit, float* direct,
                                   float* diffuse) {
  constexpr int kWidth = kLanes<V>;
  using Masks = typename LanesOf<V>::Masks;
  using Ints = typename LanesOf<V>::Ints;
  using Floats = typename LanesOf<V>::Floats;
  for (int d = 0; d < kYearDays; ++d) {
    // A day without sun is stored with its first hour after its last, so the loop body does not
    // run for it. The hours outside the range keep the zeros the caller filled in before the call.
    for (int from = d * 24 + sunlit[d][0]; from <= d * 24 + sunlit[d][1]; from += kWidth) {
      // Keeps the last vector inside the arrays. Lanes that fall on hours already handled, or on
      // hours of the next day, come out the same as on their own turn, so handling an hour twice
      // changes nothing.
      const int i = std::min(from, kClimateYearHours - kWidth);
      V g, above;
      LoadLanes(g, global + i);
      LoadLanes(above, g0 + i);
      V fractions;
      DiffuseFraction<V>(g / above, fractions);
      const V diffuses = g * fractions;
      // Taken as the difference, so that direct and diffuse add up to the global radiation before
      // rounding. Each is then rounded to tenths by itself.
      const V directs = g - diffuses;
      Masks directFits, diffuseFits;
      SetAllLanes<V>(directFits);
      SetAllLanes<V>(diffuseFits);
      Floats directTenths, diffuseTenths;
      TenthsOfLanes(directs, directTenths, directFits);
      TenthsOfLanes(diffuses, diffuseTenths, diffuseFits);
      // The lanes with sun, and whether one of them does not fit.
      const Masks sunny = ~((g <= 0.0) | (above <= 0.0));
      // A lane without sun may hold a division 0 / 0 and fail the fit test; leaving such lanes out
      // avoids the slow route at sunrise and sunset.
      const Masks unfit = sunny & ~(directFits & diffuseFits);
      if (!AnyLane(sunny)) continue;
      if (!AnyLane(unfit)) {
        // The mask of 64-bit lanes becomes one of 32-bit lanes, all ones staying all ones, to
        // choose between floats. Reading the old values first keeps the lanes without sun as they
        // were.
        const Ints take = __builtin_convertvector(sunny, Ints);
        Floats before;
        std::memcpy(&before, direct + i, sizeof before);
        before = take ? directTenths : before;
        std::memcpy(direct + i, &before, sizeof before);
        std::memcpy(&before, diffuse + i, sizeof before);
        before = take ? diffuseTenths : before;
        std::memcpy(diffuse + i, &before, sizeof before);
        continue;
      }
      // Reached when a sunny lane's tenths are too large for an int conversion. Lanes that fit
      // still take the vector's result; the others go through Tenths on their own.
      for (int l = 0; l < kWidth; ++l) {
        if (g[l] <= 0.0 || above[l] <= 0.0) continue;
        const std::size_t k = static_cast<std::size_t>(i + l);
        if (directFits[l] & diffuseFits[l]) {
          direct[k] = directTenths[l];
          diffuse[k] = diffuseTenths[l];
          continue;
        }
        direct[k] = static_cast<float>(Tenths(directs[l]) / 10.0);
        diffuse[k] = static_cast<float>(Tenths(diffuses[l]) / 10.0);
      }
    }
  }
}

// global[i] = std::min(global[i] * f, kMaxHourlyClearness * g0[i]) over the hours of days d0..d1 - 1
// (the smaller of two, the first where they are equal, being b < a ? b : a), a vector's lanes at a
// time: every hour of theirs, or only the lanes that hold a sunlit one. The others are 0 with a
// cap of 0, which a finite factor of 0 or more leaves as they are, and which add nothing to the
// sum of the hours after it, in their order, that it returns.
template <class V>
QN7_HOT inline double ScaleUnderCaps(double* global, const double* g0, const SunlitHours& sunlit, int d0, int d1,
                                   bool everyHour, double f) {
  constexpr int kWidth = kLanes<V>;
  V factor, share;
  for (int l = 0; l < kWidth; ++l) {
    factor[l] = f;
    share[l] = kMaxHourlyClearness;
  }
  double sum = 0.0;
  for (int d = d0; d < d1; ++d) {
    int a = 0, b = 24;
    if (!everyHour) {
      if (sunlit[d][0] > sunlit[d][1]) continue;
      // Widens the range to whole vectors. With four lanes and sun from hour 5 to 18, a becomes 4
      // and b becomes (18 / 4 + 1) x 4 = 20. The last sunlit hour is at most 23, so b does not
      // pass 24 and the access stays within the day.
      a = sunlit[d][0] / kWidth * kWidth;
      b = (sunlit[d][1] / kWidth + 1) * kWidth;
    }
    for (int i = d * 24 + a; i < d * 24 + b; i += kWidth) {
      V x, cap;
      LoadLanes(x, global + i);
      LoadLanes(cap, g0 + i);
      x *= factor;
      cap *= share;
      x = cap < x ? cap : x;
      std::memcpy(global + i, &x, sizeof x);
      // The lanes are added one after the other and not as vectors. Floating-point sums depend on
      // their order, and this order gives the same total for two lanes as for four.
      for (int l = 0; l < kWidth; ++l) sum += x[l];
    }
  }
  return sum;
}

// Each hour's temperature from the days' means and ranges: its mean and swing between the days as
// AtHours makes them, without holding them, a vector's lanes of hours at a time.
template <class V>
QN7_HOT inline void TemperatureHours(const DayArray& dailyTemp, const DayArray& range,
                                     const std::array<double, 24>& cycle, double* temp) {
  const HourBetweenDays& between = kHourBetweenDays;
  for (int d = 0; d < kYearDays; ++d) {
    // Day 0 has day 364 before it and day 364 has day 0 after it, so the curve closes over the
    // turn of the year.
    const int before = (d + kYearDays - 1) % kYearDays, after = (d + 1) % kYearDays;
    // The hours before noon between the day before and the day, the others between the day and
    // the next.
    for (std::size_t noon = 0; noon < 24; noon += 12) {
      const int from = noon == 0 ? before : d, to = noon == 0 ? d : after;
      V fromMean, toMean, fromRange, toRange;
      for (int l = 0; l < kLanes<V>; ++l) {
        fromMean[l] = dailyTemp[from];
        toMean[l] = dailyTemp[to];
        fromRange[l] = range[from];
        toRange[l] = range[to];
      }
      for (std::size_t h = noon; h < noon + 12; h += kLanes<V>) {
        V rest, share, swing;
        LoadLanes(rest, &between.rest[h]);
        LoadLanes(share, &between.share[h]);
        LoadLanes(swing, &cycle[h]);
        // The daily mean plus half the daily range times the cosine, so a range of 8 K swings
        // about 4 K to either side of the mean. Mean and range are both interpolated between days,
        // which avoids a jump at midnight. The order of the operations is that of AtHours and
        // decides the last bits.
        const V hours = (fromMean * rest + toMean * share) + 0.5 * (fromRange * rest + toRange * share) * swing;
        std::memcpy(temp + d * 24 + h, &hours, sizeof hours);
      }
    }
  }
}

#if defined(__x86_64__)
// Four lanes where the processor has the registers for them.
__attribute__((target("avx2"))) void TemperatureHoursOfFour(const DayArray& dailyTemp, const DayArray& range,
                                                            const std::array<double, 24>& cycle, double* temp) {
  // The attribute on this and the following wrappers lets the templates use 256-bit registers
  // inside these functions alone. They may be called only where FourWideRoad() says so: a
  // processor without those instructions would stop the program.
  TemperatureHours<Four>(dailyTemp, range, cycle, temp);
}
__attribute__((target("avx2"))) double ScaleUnderCapsOfFour(double* global, const double* g0,
                                                            const SunlitHours& sunlit, int d0, int d1, bool everyHour,
                                                            double f) {
  return ScaleUnderCaps<Four>(global, g0, sunlit, d0, d1, everyHour, f);
}
__attribute__((target("avx2"))) void ShiftToTenthsOfFour(double* v, double shift, float* out, int n) {
  ShiftToTenths<Four>(v, shift, out, n);
}
__attribute__((target("avx2"))) void SplitRadiationOfFour(const double* global, const double* g0,
                                                          const SunlitHours& sunlit, float* direct, float* diffuse) {
  SplitRadiation<Four>(global, g0, sunlit, direct, diffuse);
}
#endif

// Each field a year of hours of 0.
void YearOfZeros(std::initializer_list<std::vector<float>*> fields) {
  // Gives each vector its full length, so that later code can write by index. Hours that are not
  // touched afterwards, such as the night in the radiation fields, count as 0.
  for (std::vector<float>* v : fields) v->assign(kClimateYearHours, 0.0f);
}

void AppendTenths(std::string& out, int tenths) {
  // The sign is written by itself because the division would lose it: -5 tenths has the whole part
  // 0 and must still read -0,5. 123 gives 12,3. The comma is the decimal sign of the Swedish text
  // files.
  if (tenths < 0) {
    out += '-';
    tenths = -tenths;
  }
  out += std::to_string(tenths / 10);
  out += ',';
  out += static_cast<char>('0' + tenths % 10);
}

std::string FormatCoordinate(double v) {
  // Rounds once to thousandths and then splits, so that a carry reaches the whole degrees. 18.07
  // becomes 18070 and is written as 18,070; the fraction is padded with zeros to three digits,
  // without which it would read 18,70.
  const long thousandths = std::lround(v * 1000.0);
  std::string s = std::to_string(thousandths / 1000) + ",";
  std::string frac = std::to_string(std::labs(thousandths % 1000));
  while (frac.size() < 3) frac.insert(frac.begin(), '0');
  return s + frac;
}

int FloorDiv(int a, int b) {
  // C++ division cuts towards zero, while the classes need rounding down. For -0.3 degrees
  // ClassOfTenths asks for (2 x -3 + 5) / 10 = -1 / 10, which cut off would be class 0; rounded
  // down it is -1, the class of -0.5 degrees.
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Outdoor-temperature class (2 x degC, half degrees rounded) of a temperature in tenths.
int ClassOfTenths(int tenths) { return std::clamp(FloorDiv(2 * tenths + 5, 10), -100, 100); }

void WriteOrThrow(const std::filesystem::path& path, std::string_view bytes) {
  // Turns a failed write into an exception, so that the worker threads below can hand it over in
  // one way with other failures. An empty message is replaced by one that names the path.
  const AtomicWriteResult result = WriteFileAtomically(path, bytes);
  if (!result) throw std::runtime_error(result.message.empty() ? "cannot write " + path.string() : result.message);
}

}  // namespace

// Takes the month as 1 to 12 and answers 0 for any other number, so a caller's loop over the days
// of such a month does nothing.
int ClimateYearMonthDays(int month) { return month >= 1 && month <= 12 ? kMonthDays[month - 1] : 0; }

// From the 0-based hour of the year to a month of 1 to 12. Hour 743 lies on day 30 and gives 1,
// hour 744 on day 31 and gives 2.
int ClimateYearMonthOfHour(int i) { return MonthOfDay(i / 24) + 1; }

int ClimateYearDayOfHour(int i) {
  static const std::array<int, 12> start = MonthStartDays();
  const int day = i / 24;
  // Day of the month counted from 1. Hour 744 is day 31 of the year, February starts at day 31, so
  // the result is 1.
  return day - start[MonthOfDay(day)] + 1;
}

namespace {

// The harmonics of the day of the year (0-based) that the sun's series take.
struct DayHarmonics {
  double cos1, sin1, cos2, sin2;
};

DayHarmonics HarmonicsOfDay(int day) {
  // The day as an angle on the yearly circle, 0 on 1 January. The year closes after 365 steps, so
  // day 365 would repeat day 0.
  const double b = 2.0 * kPi * day / kYearDays;
  return {std::cos(b), std::sin(b), std::cos(2 * b), std::sin(2 * b)};
}

double DeclinationOf(const DayHarmonics& t, int day) {
  const double b = 2.0 * kPi * day / kYearDays;
  // The declination in radians as a series of three harmonics. The third is computed here because
  // nothing else uses it, so DayHarmonics does not carry it.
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

// Each day's sine and cosine of the declination and harmonics, as SunDeclinationOnDay and
// HarmonicsOfDay give them bit for bit: their 3,000 sines and cosines were a site's first year's
// largest cost. The tests hold the hours' sun they make to the series.
struct DayOfYear {
  // Held as sine and cosine rather than as an angle, since the formulas for the sun's altitude and
  // direction need only those two.
  double sinDeclination, cosDeclination;
  DayHarmonics harmonics;
};
// One row per day, 0 to 364, written in hexadecimal so that each value is exact to the last bit.
// The generator reads this table while SunDeclinationOnDay still computes the series; a change to
// DeclinationOf, HarmonicsOfDay or the length of the year therefore has to be followed by a new
// table, or the two disagree.
constexpr std::array<DayOfYear, kYearDays> kDaysOfYear = {{
    {-0x1.9112b010ef28p-2, 0x1.d717f1779dc7p-1, {0x1p+0, 0x0p+0, 0x1p+0, 0x0p+0}},
    {-0x1.8fc4cf7754ed3p-2, 0x1.d75edeaa4c545p-1, {0x1.ffec948c7f492p-1, 0x1.1a060c6f98f2ep-6, 0x1.ffb253ab1d635p-1, 0x1.19fb5a063ff35p-5}},
    {-0x1.8e5699f900fd4p-2, 0x1.d7ac59f0a594cp-1, {0x1.ffb253ab1d635p-1, 0x1.19fb5a063ff35p-5, 0x1.fec9663d949fbp-1, 0x1.19d092d005b99p-4}},
    {-0x1.8cc82ae702e86p-2, 0x1.d80047824cf25p-1, {0x1.ff5141c71e6f8p-1, 0x1.a6de49d1bca55p-5, 0x1.fd457e639c69p-1, 0x1.a64df72b2e5d3p-4}},
    {-0x1.8b19a04aba4a1p-2, 0x1.d85a8944b5dd4p-1, {0x1.fec9663d949fbp-1, 0x1.19d092d005b99p-4, 0x1.fb2711cf11b4dp-1, 0x1.19259ce54ac54p-3}},
    {-0x1.894b1ae8a5ffcp-2, 0x1.d8bafed8a7aacp-1, {0x1.fe1acb5cd137ap-1, 0x1.601c9ff2f3efap-4, 0x1.f86ec513c2006p-1, 0x1.5ecef0a24ec39p-3}},
    {-0x1.875cbe432dab1p-2, 0x1.d92185a8c3e62p-1, {0x1.fd457e639c69p-1, 0x1.a64df72b2e5d3p-4, 0x1.f51d6b757c122p-1, 0x1.a40dd3f995d2bp-3}},
    {-0x1.854eb09d5a1ebp-2, 0x1.d98df8f905fe1p-1, {0x1.fc498f80341bdp-1, 0x1.ec5f4558f0ecbp-4, 0x1.f13406a7f65cap-1, 0x1.e8cd446388054p-3}},
    {-0x1.83211afd70da7p-2, 0x1.da0031f7329b2p-1, {0x1.fb2711cf11b4dp-1, 0x1.19259ce54ac54p-3, 0x1.ecb3c6809e76bp-1, 0x1.167c3301f5251p-2}},
    {-0x1.80d4292f66637p-2, 0x1.da7807cc2c5c8p-1, {0x1.f9de1b5976f31p-1, 0x1.3c064351e63abp-3, 0x1.e79e089a69614p-1, 0x1.383d44ff0526bp-2}},
    {-0x1.7e6809c71b072p-2, 0x1.daf54fae2328p-1, {0x1.f86ec513c2006p-1, 0x1.5ecef0a24ec39p-3, 0x1.e1f457ebc093ap-1, 0x1.599f9a5da1988p-2}},
    {-0x1.7bdcee2255641p-2, 0x1.db77dcf392bb4p-1, {0x1.f6d92adb88d4cp-1, 0x1.817d015815548p-3, 0x1.dbb86c4eabfd1p-1, 0x1.7a991210f9d89p-2}},
    {-0x1.79330a6a6e0e4p-2, 0x1.dbff812704aep-1, {0x1.f51d6b757c122p-1, 0x1.a40dd3f995d2bp-3, 0x1.d4ec29fb5d586p-1, 0x1.9b1faadd817d7p-2}},
    {-0x1.766a95959fa36p-2, 0x1.dc8c0c1b89a54p-1, {0x1.f33ba88b11813p-1, 0x1.c67ec9450dc83p-3, 0x1.cd91a0f5454e7p-1, 0x1.bb2986620b63ep-2}},
    {-0x1.7383c967eec79p-2, 0x1.dd1d4c01dd0eap-1, {0x1.f13406a7f65cap-1, 0x1.e8cd446388054p-3, 0x1.c5ab0c6adefbfp-1, 0x1.daacec165198fp-2}},
    {-0x1.707ee2739dbe5p-2, 0x1.ddb30d7e265d4p-1, {0x1.ef06ad37499c5p-1, 0x1.057b558dcca8p-2, 0x1.bd3ad2086275dp-1, 0x1.f9a04c3e018bcp-2}},
    {-0x1.6d5c20191fa1dp-2, 0x1.de4d1bbe4a6e3p-1, {0x1.ecb3c6809e76bp-1, 0x1.167c3301f5251p-2, 0x1.b443813d92e11p-1, 0x1.0bfd2167b3b84p-1}},
    {-0x1.6a1bc4867fa5ep-2, 0x1.deeb4090bf709p-1, {0x1.ea3b7fa4c7518p-1, 0x1.2767f05ac55b3p-2, 0x1.aac7d276e09cbp-1, 0x1.1ad8cd266bbf6p-1}},
    {-0x1.66be14b63154dp-2, 0x1.df8d447bd5719p-1, {0x1.e79e089a69614p-1, 0x1.383d44ff0526bp-2, 0x1.a0caa64a1bd43p-1, 0x1.295ea747fbde8p-1}},
    {-0x1.6343586d3f47bp-2, 0x1.e032eed565789p-1, {0x1.e4db942a59398p-1, 0x1.48faea08a9aa7p-2, 0x1.964f0496f797p-1, 0x1.378a47c308a7fp-1}},
    {-0x1.5fabda38ce8a2p-2, 0x1.e0dc05dad8f95p-1, {0x1.e1f457ebc093ap-1, 0x1.599f9a5da1988p-2, 0x1.8b581b9ba143ep-1, 0x1.455761ee4a6a8p-1}},
    {-0x1.5bf7e76aed94bp-2, 0x1.e1884ec97b48bp-1, {0x1.dee88c400d98fp-1, 0x1.6a2a12c87e955p-2, 0x1.7fe93efdb3b5ep-1, 0x1.52c1c5ce810a2p-1}},
    {-0x1.5827d016a69bap-2, 0x1.e2378df706afbp-1, {0x1.dbb86c4eabfd1p-1, 0x1.7a991210f9d89p-2, 0x1.7405e6c7d126dp-1, 0x1.5fc5615bb432dp-1}},
    {-0x1.543be70b4dcfap-2, 0x1.e2e986ea5eb77p-1, {0x1.d8643600883cdp-1, 0x1.8aeb5914522e4p-2, 0x1.67b1ae5c322efp-1, 0x1.6c5e41bd5d354p-1}},
    {-0x1.503481cf051f5p-2, 0x1.e39dfc7469519p-1, {0x1.d4ec29fb5d586p-1, 0x1.9b1faadd817d7p-2, 0x1.5af0535c7ba1bp-1, 0x1.7888947d1a9f9p-1}},
    {-0x1.4c11f8987002bp-2, 0x1.e454b0c8f8977p-1, {0x1.d1508b9ccd64p-1, 0x1.ab34ccbd48023p-2, 0x1.4dc5b48730495p-1, 0x1.8440a8af90851p-1}},
    {-0x1.47d4a64792e4ap-2, 0x1.e50d6597b6fadp-1, {0x1.cd91a0f5454e7p-1, 0x1.bb2986620b63ep-2, 0x1.4035d08b16a87p-1, 0x1.8f82f0131b601p-1}},
    {-0x1.437ce85ddacf9p-2, 0x1.e5c7dc2507f2fp-1, {0x1.c9afb2c2ac405p-1, 0x1.cafca1ef87dbp-2, 0x1.3244c4d0edf87p-1, 0x1.9a4c0023fe921p-1}},
    {-0x1.3f0b1ef54b192p-2, 0x1.e683d562cf693p-1, {0x1.c5ab0c6adefbfp-1, 0x1.daacec165198fp-2, 0x1.23f6cc3bd087bp-1, 0x1.a4989325bab6p-1}},
    {-0x1.3a7facb6cfea2p-2, 0x1.e7411209126f1p-1, {0x1.c183fbf5f7a82p-1, 0x1.ea39342b24a9ep-2, 0x1.15503de0a4737p-1, 0x1.ae6589213b431p-1}},
    {-0x1.35daf6cfb59dcp-2, 0x1.e7ff52ae64191p-1, {0x1.bd3ad2086275dp-1, 0x1.f9a04c3e018bcp-2, 0x1.06558bb4fe6cp-1, 0x1.b7afe8d78e60cp-1}},
    {-0x1.311d64e6461b3p-2, 0x1.e8be57e011b38p-1, {0x1.b8cfe1dcbf92dp-1, 0x1.047084988a5dp-1, 0x1.ee16826bb998cp-2, 0x1.c074e0a8dd491p-1}},
    {-0x1.2c47610d8e66dp-2, 0x1.e97de23a01f13p-1, {0x1.b443813d92e11p-1, 0x1.0bfd2167b3b84p-1, 0x1.ceec040d47913p-2, 0x1.c8b1c76f5f22p-1}},
    {-0x1.275957b84fcd2p-2, 0x1.ea3db27e3b216p-1, {0x1.af96087ec1ec2p-1, 0x1.137569f1abf6cp-1, 0x1.af3511118b992p-2, 0x1.d0641d4e03e28p-1}},
    {-0x1.2253b7ab21233p-2, 0x1.eafd89ac04f6bp-1, {0x1.aac7d276e09cbp-1, 0x1.1ad8cd266bbf6p-1, 0x1.8efb48d90ac3ep-2, 0x1.d7898c72988d3p-1}},
    {-0x1.1d36f1edc5a5cp-2, 0x1.ebbd29169aec3p-1, {0x1.a5d93c784d2a8p-1, 0x1.2226bb8bb6546p-1, 0x1.6e4872768012ap-2, 0x1.de1fe9cb29d8dp-1}},
    {-0x1.180379bbc0135p-2, 0x1.ec7c527b64e26p-1, {0x1.a0caa64a1bd43p-1, 0x1.295ea747fbde8p-1, 0x1.4d2679b766d38p-2, 0x1.e42535ae6e3edp-1}},
    {-0x1.12b9c4742993p-2, 0x1.ed3ac817ac213p-1, {0x1.9b9c7220d2e51p-1, 0x1.3080042d1c1cfp-1, 0x1.2b9f6c21601b7p-2, 0x1.e9979c770455ap-1}},
    {-0x1.0d5a4988d4f7ep-2, 0x1.edf84cbdc3883p-1, {0x1.964f0496f797p-1, 0x1.378a47c308a7fp-1, 0x1.09bd75e55d29ap-2, 0x1.ee757711565d5p-1}},
    {-0x1.07e5826cc7cf2p-2, 0x1.eeb4a3e99a563p-1, {0x1.90e2c4a56c609p-1, 0x1.3e7ce95245f8fp-1, 0x1.cf15bd92f73bbp-3, 0x1.f2bd4b7bf7f0fp-1}},
    {-0x1.025bea8213808p-2, 0x1.ef6f91d4b19adp-1, {0x1.8b581b9ba143ep-1, 0x1.455761ee4a6a8p-1, 0x1.8a240e1506823p-3, 0x1.f66dcd3a56ea9p-1}},
    {-0x1.f97bfe0e331b9p-3, 0x1.f028db896d0d3p-1, {0x1.85af751796b55p-1, 0x1.4c192c7fba68dp-1, 0x1.44bac86bef466p-3, 0x1.f985ddb99cadp-1}},
    {-0x1.ee187e068d66ap-3, 0x1.f0e046f5b8b62p-1, {0x1.7fe93efdb3b5ep-1, 0x1.52c1c5ce810a2p-1, 0x1.fdddf7f6c8594p-4, 0x1.fc048ca7a1384p-1}},
    {-0x1.e28e5666a2971p-3, 0x1.f1959afcfd8b6p-1, {0x1.7a05e9706fbffp-1, 0x1.5950ac8bc44bcp-1, 0x1.71abac17ea285p-4, 0x1.fde9183bd5a64p-1}},
    {-0x1.d6de8bea0fc89p-3, 0x1.f2489f895fd0cp-1, {0x1.7405e6c7d126dp-1, 0x1.5fc5615bb432dp-1, 0x1.ca126d78bb2b2p-5, 0x1.ff32ed720ff0fp-1}},
    {-0x1.cb0a26657adeap-3, 0x1.f2f91d9c42c8ap-1, {0x1.6de9ab88c0903p-1, 0x1.661f66df34119p-1, 0x1.60850db4df375p-6, 0x1.ffe1a837262a7p-1}},
    {-0x1.bf12309cc1b5ap-3, 0x1.f3a6df5e0df3fp-1, {0x1.67b1ae5c322efp-1, 0x1.6c5e41bd5d354p-1, -0x1.a70b69b64064p-7, 0x1.fff513874b9eap-1}},
    {-0x1.b2f7b8189c516p-3, 0x1.f451b02d30d7bp-1, {0x1.615e6806256a2p-1, 0x1.728178acda46p-1, -0x1.83a824e7e08d4p-5, 0x1.ff6d297e26a81p-1}},
    {-0x1.a6bbccfbceb6dp-3, 0x1.f4f95cac62f26p-1, {0x1.5af0535c7ba1bp-1, 0x1.7888947d1a9f9p-1, -0x1.4e8be86cca0fbp-4, 0x1.fe4a13589a561p-1}},
    {-0x1.9a5f81d80751p-3, 0x1.f59db2d01e3dp-1, {0x1.5467ed3da6befp-1, 0x1.7e73201f5cf3fp-1, -0x1.dade3d1bcceb5p-4, 0x1.fc8c2968435ap-1}},
    {-0x1.8de3eb8286e81p-3, 0x1.f63e81eb53434p-1, {0x1.4dc5b48730495p-1, 0x1.8440a8af90851p-1, -0x1.33503ea3d40a6p-3, 0x1.fa33f2f8ac071p-1}},
    {-0x1.814a20e8af13dp-3, 0x1.f6db9abb56884p-1, {0x1.470a2a0c19b53p-1, 0x1.89f0bd7d0c4bap-1, -0x1.78d420b719e4bp-3, 0x1.f74226263f85dp-1}},
    {-0x1.74933ae493dc2p-3, 0x1.f774cf7307948p-1, {0x1.4035d08b16a87p-1, 0x1.8f82f0131b601p-1, -0x1.bde5ad510f849p-3, 0x1.f3b7a7a708b0dp-1}},
    {-0x1.67c05411accccp-3, 0x1.f809f3c532a83p-1, {0x1.39492ca4a1f29p-1, 0x1.94f6d4415e00cp-1, -0x1.0137f7d5dc9eep-2, 0x1.ef958a854d5cfp-1}},
    {-0x1.5ad288a1c133ap-3, 0x1.f89adcee2ea9ep-1, {0x1.3244c4d0edf87p-1, 0x1.9a4c0023fe921p-1, -0x1.232f0e06c196p-2, 0x1.eadd0fcc1b1c7p-1}},
    {-0x1.4dcaf6322a891p-3, 0x1.f92761bcb97a8p-1, {0x1.2b292155b157bp-1, 0x1.9f820c2bb9f94p-1, -0x1.44cdcb0c43e67p-2, 0x1.e58fa625decddp-1}},
    {-0x1.40aabba18724cp-3, 0x1.f9af5a9a1564cp-1, {0x1.23f6cc3bd087bp-1, 0x1.a4989325bab6p-1, -0x1.6609fb85bc0eap-2, 0x1.dfaee96d24854p-1}},
    {-0x1.3372f8e5f65e7p-3, 0x1.fa32a1916ae05p-1, {0x1.1cae5144e5409p-1, 0x1.a98f324346224p-1, -0x1.86d989f91fc8fp-2, 0x1.d93ca22fa190cp-1}},
    {-0x1.2624cee3f61dcp-3, 0x1.fab11256725e1p-1, {0x1.15503de0a4737p-1, 0x1.ae6589213b431p-1, -0x1.a73281e241853p-2, 0x1.d23ac523ae822p-1}},
    {-0x1.18c15f45f8979p-3, 0x1.fb2a8a4b6a419p-1, {0x1.0ddd212223a35p-1, 0x1.b31b39cf6298ap-1, -0x1.c70b12b80fbfp-2, 0x1.caab72905b463p-1}},
    {-0x1.0b49cc54c79d4p-3, 0x1.fb9ee8865d96dp-1, {0x1.06558bb4fe6cp-1, 0x1.b7afe8d78e60cp-1, -0x1.e65992e6e997fp-2, 0x1.c290f5a84b601p-1}},
    {-0x1.fb7e71a192d7dp-4, 0x1.fc0e0dd5c06fap-1, {0x1.fd741fa4ba1a3p-2, 0x1.bc233d448abfap-1, -0x1.028a415f90b08p-1, 0x1.b9edc3d78c65cp-1}},
    {-0x1.e0458f9872c09p-4, 0x1.fc77dcc46728cp-1, {0x1.ee16826bb998cp-2, 0x1.c074e0a8dd491p-1, -0x1.119947ab64b04p-1, 0x1.b0c47c049ccaep-1}},
    {-0x1.c4eb390cca98dp-4, 0x1.fcdc399cde216p-1, {0x1.de936a24b60c6p-2, 0x1.c4a47f255367dp-1, -0x1.20554aaef57f9p-1, 0x1.a717e5c4dcea8p-1}},
    {-0x1.a971b48ffd13p-4, 0x1.fd3b0a6c27adp-1, {0x1.ceec040d47913p-2, 0x1.c8b1c76f5f22p-1, -0x1.2eb9d1f22648fp-1, 0x1.9ceaf084a8161p-1}},
    {-0x1.8ddb488118242p-4, 0x1.fd943703e63dep-1, {0x1.bf21802409a18p-2, 0x1.cc9c6ad741c0cp-1, -0x1.3cc27f87f73bep-1, 0x1.9240b2a35726fp-1}},
    {-0x1.722a3aca126f9p-4, 0x1.fde7a8fbf8ee9p-1, {0x1.af3511118b992p-2, 0x1.d0641d4e03e28p-1, -0x1.4a6b1161b662dp-1, 0x1.871c688371c2bp-1}},
    {-0x1.5660d09f755f7p-4, 0x1.fe354bb390b25p-1, {0x1.9f27ec110d7cp-2, 0x1.d408956b3a834p-1, -0x1.57af6299bbd9ap-1, 0x1.7b81738f57145p-1}},
    {-0x1.3a814e4283b7ap-4, 0x1.fe7d0c51c486p-1, {0x1.8efb48d90ac3ep-2, 0x1.d7898c72988d3p-1, -0x1.648b6cb54d0c4p-1, 0x1.6f735932aa39cp-1}},
    {-0x1.1e8df6c5e8dcdp-4, 0x1.febed9c5ab083p-1, {0x1.7eb0618395012p-2, 0x1.dae6be594c821p-1, -0x1.70fb48dd454fbp-1, 0x1.62f5c1c8d2162p-1}},
    {-0x1.02890bd4f943cp-4, 0x1.fefaa4c5ffdd7p-1, {0x1.6e4872768012ap-2, 0x1.de1fe9cb29d8dp-1, -0x1.7cfb310d24fd4p-1, 0x1.560c7780df7e6p-1}},
    {-0x1.cce99afb12072p-5, 0x1.ff305fd05b3d1p-1, {0x1.5dc4ba4b61cc1p-2, 0x1.e134d02f9da7fp-1, -0x1.888781382b169p-1, 0x1.48bb65372ff96p-1}},
    {-0x1.94a6f3f8b3b62p-5, 0x1.ff5fff2801eeep-1, {0x1.4d2679b766d38p-2, 0x1.e42535ae6e3edp-1, -0x1.939cb864208b1p-1, 0x1.3b069545265dep-1}},
    {-0x1.5c4e9b183d45dp-5, 0x1.ff8978d453e5cp-1, {0x1.3c6ef372fe95p-2, 0x1.e6f0e134454ffp-1, -0x1.9e3779b97f4a7p-1, 0x1.2cf2304755a5fp-1}},
    {-0x1.23e5046e1d4e3p-5, 0x1.ffacc49edf7edp-1, {0x1.2b9f6c21601b7p-2, 0x1.e9979c770455ap-1, -0x1.a8548d88a297ap-1, 0x1.1e827bda7d2b3p-1}},
    {-0x1.d6dd3eac01219p-6, 0x1.ffc9dc111f3dfp-1, {0x1.1ab92a37e9b2ap-2, 0x1.ec1933f9e2db6p-1, -0x1.b1f0e243b1571p-1, 0x1.0fbbd94fb8531p-1}},
    {-0x1.65dfac3ffc418p-6, 0x1.ffe0ba71e7acp-1, {0x1.09bd75e55d29ap-2, 0x1.ee757711565d5p-1, -0x1.bb098d6cf68a3p-1, 0x1.00a2c45846517p-1}},
    {-0x1.e9b4370a743f1p-7, 0x1.fff15cc28abe7p-1, {0x1.f15b31f1f5361p-3, 0x1.f0ac37e6c3713p-1, -0x1.c39bcc795fa21p-1, 0x1.e277a352a283dp-2}},
    {-0x1.07aa96464287p-7, 0x1.fffbc1bbb5edp-1, {0x1.cf15bd92f73bbp-3, 0x1.f2bd4b7bf7f0fp-1, -0x1.cba505a6dbf37p-1, 0x1.c3175b303c785p-2}},
    {-0x1.2d9edf205b52fp-10, 0x1.ffffe9ca0fdp-1, {0x1.acad2837e1823p-3, 0x1.f4a889ae6de4bp-1, -0x1.d322c8c65c41cp-1, 0x1.a32e355e24ad1p-2}},
    {0x1.783d5615fb20bp-8, 0x1.fffdd70a99d48p-1, {0x1.8a240e1506823p-3, 0x1.f66dcd3a56ea9p-1, -0x1.da12cff935147p-1, 0x1.82c5e077f57d2p-2}},
    {0x1.9dbbcb05a80ccp-7, 0x1.fff58d46da3ep-1, {0x1.677d0dd639b1fp-3, 0x1.f80cf3bd6fe39p-1, -0x1.e0730061aa63bp-1, 0x1.61e831b0101abp-2}},
    {0x1.3f89357db44c2p-6, 0x1.ffe711f0d258ap-1, {0x1.44bac86bef466p-3, 0x1.f985ddb99cadp-1, -0x1.e6416ac66f095p-1, 0x1.409f21d3dde93p-2}},
    {0x1.b008c68ef8021p-6, 0x1.ffd26c1ec460ap-1, {0x1.21dfe0d82fe47p-3, 0x1.fad86e974bb49p-1, -0x1.eb7c4c28e65cp-1, 0x1.1ef4ca45443adp-2}},
    {0x1.102a13e92986dp-5, 0x1.ffb7a486cc485p-1, {0x1.fdddf7f6c8594p-4, 0x1.fc048ca7a1384p-1, -0x1.f0220e4dfa5c2p-1, 0x1.f9e6c3d46af65p-3}},
    {0x1.48317b60c0093p-5, 0x1.ff96c57a4e243p-1, {0x1.b7d580c1f7e2fp-4, 0x1.fd0a21266a089p-1, -0x1.f43148395cf13p-1, 0x1.b54a74269b748p-3}},
    {0x1.80166fc4aca94p-5, 0x1.ff6fdae13ca57p-1, {0x1.71abac17ea285p-4, 0x1.fde9183bd5a64p-1, -0x1.f7a8be9b0ecd5p-1, 0x1.702976b4d6c69p-3}},
    {0x1.b7d4ceacb135bp-5, 0x1.ff42f23539a71p-1, {0x1.2b65cc868bbd1p-4, 0x1.fea160fdf79b6p-1, -0x1.fa87642f0ac01p-1, 0x1.2a98c4f46e719p-3}},
    {0x1.ef687d5723f77p-5, 0x1.ff101a7c9270fp-1, {0x1.ca126d78bb2b2p-5, 0x1.ff32ed720ff0fp-1, -0x1.fccc5a0ef86e8p-1, 0x1.c95af47e43a1bp-4}},
    {0x1.1366b465f6c3p-4, 0x1.fed7644518f2fp-1, {0x1.3d368241de892p-5, 0x1.ff9db28d9aa95p-1, -0x1.fe76eff5cda8dp-1, 0x1.3cf99ad75d6aap-4}},
    {0x1.2effc2fec3e2fp-4, 0x1.fe98e19edad98p-1, {0x1.60850db4df375p-6, 0x1.ffe1a837262a7p-1, -0x1.ff86a47549d6ep-1, 0x1.607029782bd54p-5}},
    {0x1.4a7d68f42073bp-4, 0x1.fe54a616b6ff8p-1, {0x1.1a09643d4cc7p-8, 0x1.fffec946f0879p-1, -0x1.fffb251d3b43p-1, 0x1.1a08b913ac2b8p-7}},
    {0x1.65dda8d8021a7p-4, 0x1.fe0ac6b0d165ap-1, {-0x1.a70b69b64064p-7, 0x1.fff513874b9eap-1, -0x1.ffd44e9482576p-1, -0x1.a702631a31637p-6}},
    {0x1.811e895e74b33p-4, 0x1.fdbb59e2e57ebp-1, {-0x1.ed7db710d5548p-6, 0x1.ffc487b4c8017p-1, -0x1.ff122ca3cb384p-1, -0x1.ed44652246195p-5}},
    {0x1.9c3e156b64ad9p-4, 0x1.fd66778e764c9p-1, {-0x1.83a824e7e08d4p-5, 0x1.ff6d297e26a81p-1, -0x1.fdb4fa31fa797p-1, -0x1.8338f78bc294bp-4}},
    {0x1.b73a5c200a88dp-4, 0x1.fd0c38fadb789p-1, {-0x1.083a030b352d1p-4, 0x1.feeeff84116c7p-1, -0x1.fbbd21324e04dp-1, -0x1.07ad1fdca0a46p-3}},
    {0x1.d21170e814971p-4, 0x1.fcacb8cf2a462p-1, {-0x1.4e8be86cca0fbp-4, 0x1.fe4a13589a561p-1, -0x1.f92b3a84379e6p-1, -0x1.4d6dc3610b032p-3}},
    {0x1.ecc16b86aac9ep-4, 0x1.fc48130bf8f99p-1, {-0x1.94c46d00b3ac8p-4, 0x1.fd7e717e81bdep-1, -0x1.f6000dc4fac5bp-1, -0x1.92c93c6d62c24p-3}},
    {0x1.03a43411b358ap-3, 0x1.fbde6504fb0aep-1, {-0x1.dade3d1bcceb5p-4, 0x1.fc8c2968435ap-1, -0x1.f23c91131c097p-1, -0x1.d7aa7fcdca6c3p-3}},
    {0x1.10d243abac144p-3, 0x1.fb6fcd5a74432p-1, {-0x1.106a03b39c7c4p-3, 0x1.fb734d76ea429p-1, -0x1.ede1e8c3b42adp-1, -0x1.0dfe53b166edep-2}},
    {0x1.1de9f71d169e2p-3, 0x1.fafc6bf280ae3p-1, {-0x1.33503ea3d40a6p-3, 0x1.fa33f2f8ac071p-1, -0x1.e8f16709bdbb7p-1, -0x1.2fd57c3c559adp-2}},
    {0x1.2aea6337c8f96p-3, 0x1.fa8461f22f1d8p-1, {-0x1.561f29a233b1fp-3, 0x1.f8ce32274aef1p-1, -0x1.e36c8b8f781d3p-1, -0x1.51507508b7a8bp-2}},
    {0x1.37d29f1a6d3d7p-3, 0x1.fa07d1b66bd39p-1, {-0x1.78d420b719e4bp-3, 0x1.f74226263f85dp-1, -0x1.dd550301ff07fp-1, -0x1.7265158ffe772p-2}},
    {0x1.44a1c43784131p-3, 0x1.f986deccb8ce6p-1, {-0x1.9b6c81e2e4121p-3, 0x1.f58fed00a9942p-1, -0x1.d6aca68f39e57p-1, -0x1.930954590d6e3p-2}},
    {0x1.5156ee5c9bac3p-3, 0x1.f901adebb113cp-1, {-0x1.bde5ad510f849p-3, 0x1.f3b7a7a708b0dp-1, -0x1.cf757b564a7b1p-1, -0x1.b3334a03d51c5p-2}},
    {0x1.5df13bb9c128p-3, 0x1.f87864eb544ep-1, {-0x1.e03d058b3023dp-3, 0x1.f1b979ecbc93ep-1, -0x1.c7b1b1caa6706p-1, -0x1.d2d9344a95d6cp-2}},
    {0x1.6a6fcce9312f2p-3, 0x1.f7eb2abd18039p-1, {-0x1.0137f7d5dc9eep-2, 0x1.ef958a854d5cfp-1, -0x1.bf63a50a0b4d7p-1, -0x1.f1f178f7e078ep-2}},
    {0x1.76d1c4f74b6a5p-3, 0x1.f75a2763bbb2p-1, {-0x1.123de9c84a3ep-2, 0x1.ed4c03017c018p-1, -0x1.b68dda2580887p-1, -0x1.0839546837a12p-1}},
    {0x1.8316496acb4e3p-3, 0x1.f6c583eadd1c9p-1, {-0x1.232f0e06c196p-2, 0x1.eadd0fcc1b1c7p-1, -0x1.ad32ff5d9f295p-1, -0x1.1729c137fa431p-1}},
    {0x1.8f3c824d47924p-3, 0x1.f62d6a5e4a2e4p-1, {-0x1.340a1b8f2305fp-2, 0x1.e848e026b05bdp-1, -0x1.a355eb525a64ep-1, -0x1.25c57a8c006bfp-1}},
    {0x1.9b439a33f8874p-3, 0x1.f59205c10de6dp-1, {-0x1.44cdcb0c43e67p-2, 0x1.e58fa625decddp-1, -0x1.98f99c26885bep-1, -0x1.340811b8134abp-1}},
    {0x1.a72abe48c469ep-3, 0x1.f4f3820435e83p-1, {-0x1.5578d6eec33e2p-2, 0x1.e2b196ad9a543p-1, -0x1.8e2136976de45p-1, -0x1.41ed331b42921p-1}},
    {0x1.b2f11e538fbd3p-3, 0x1.f4520bfd4e5fap-1, {-0x1.6609fb85bc0eap-2, 0x1.dfaee96d24854p-1, -0x1.82d0050893e01p-1, -0x1.4f70a76ff582ep-1}},
    {0x1.be95ecc3ceb1p-3, 0x1.f3add15c92348p-1, {-0x1.767ff71753508p-2, 0x1.dc87d8dad34afp-1, -0x1.77097684303b8p-1, -0x1.5c8e55136161fp-1}},
    {0x1.ca185eba53a1cp-3, 0x1.f30700a2cd999p-1, {-0x1.86d989f91fc8fp-2, 0x1.d93ca22fa190cp-1, -0x1.6ad11db0701cdp-1, -0x1.694241440204bp-1}},
    {0x1.d577ac1355d7p-3, 0x1.f25dc916f158bp-1, {-0x1.971576a869dc5p-2, 0x1.d5cd85628a564p-1, -0x1.5e2aafb9f4312p-1, -0x1.75889156b3d28p-1}},
    {0x1.e0b30f70aac47p-3, 0x1.f1b25abb5572ap-1, {-0x1.a73281e241853p-2, 0x1.d23ac523ae822p-1, -0x1.511a0333d34cap-1, -0x1.815d8be2116ecp-1}},
    {0x1.ebc9c6442b549p-3, 0x1.f104e642a9f31p-1, {-0x1.b72f72bb68a1ap-2, 0x1.ce84a6d745d11p-1, -0x1.43a30eed7aba7p-1, -0x1.8cbd99dfba3d8p-1}},
    {0x1.f6bb10da3dffcp-3, 0x1.f0559d0495266p-1, {-0x1.c70b12b80fbfp-2, 0x1.caab72905b463p-1, -0x1.35c9e8bec6b5ep-1, -0x1.97a547c329f62p-1}},
    {0x1.00c319323eeedp-2, 0x1.efa4b0f1feaf9p-1, {-0x1.d6c42de3639c3p-2, 0x1.c6af730b55804p-1, -0x1.2792c44ab0751p-1, -0x1.a2114685ccaf2p-1}},
    {0x1.061538823b264p-2, 0x1.eef2548907546p-1, {-0x1.e65992e6e997fp-2, 0x1.c290f5a84b601p-1, -0x1.1901f1b8f20e2p-1, -0x1.abfe6ca7fe095p-1}},
    {0x1.0b538aeb35299p-2, 0x1.ee3ebac8adaf6p-1, {-0x1.f5ca1321a9451p-2, 0x1.be504a65256c2p-1, -0x1.0a1bdc67033abp-1, -0x1.b569b726a5834p-1}},
    {0x1.107db67e0f411p-2, 0x1.ed8a17242056dp-1, {-0x1.028a415f90b08p-1, 0x1.b9edc3d78c65cp-1, -0x1.f5ca1321a9454p-2, -0x1.be504a65256cp-1}},
    {0x1.159362d3cdeb4p-2, 0x1.ecd49d75be689p-1, {-0x1.0a1bdc67033a9p-1, 0x1.b569b726a5835p-1, -0x1.d6c42de3639cep-2, -0x1.c6af730b55802p-1}},
    {0x1.1a943912f0f1cp-2, 0x1.ec1e81f1c7cebp-1, {-0x1.119947ab64b04p-1, 0x1.b0c47c049ccaep-1, -0x1.b72f72bb68a25p-2, -0x1.ce84a6d745d0ep-1}},
    {0x1.1f7fe3f4bf3a8p-2, 0x1.eb67f918bef91p-1, {-0x1.1901f1b8f20dap-1, 0x1.abfe6ca7fe09bp-1, -0x1.971576a869dd1p-2, -0x1.d5cd85628a561p-1}},
    {0x1.24560fca806f6p-2, 0x1.eab137a97e2cep-1, {-0x1.20554aaef57f9p-1, 0x1.a717e5c4dcea8p-1, -0x1.767ff7175350cp-2, -0x1.dc87d8dad34aep-1}},
    {0x1.29166a829f9bp-2, 0x1.e9fa729302f63p-1, {-0x1.2792c44ab074cp-1, 0x1.a2114685ccaf5p-1, -0x1.5578d6eec33e6p-2, -0x1.e2b196ad9a542p-1}},
    {0x1.2dc0a3adb1f37p-2, 0x1.e943dee5f2b04p-1, {-0x1.2eb9d1f22648fp-1, 0x1.9ceaf084a8161p-1, -0x1.340a1b8f2306bp-2, -0x1.e848e026b05bbp-1}},
    {0x1.32546c835d2adp-2, 0x1.e88db1c5db817p-1, {-0x1.35c9e8bec6b59p-1, 0x1.97a547c329f66p-1, -0x1.123de9c84a3ecp-2, -0x1.ed4c03017c016p-1}},
    {0x1.36d177e718c8p-2, 0x1.e7d8205a35912p-1, {-0x1.3cc27f87f73bep-1, 0x1.9240b2a35726fp-1, -0x1.e03d058b30255p-3, -0x1.f1b979ecbc93dp-1}},
    {0x1.3b377a6cc6438p-2, 0x1.e7235fbf28a3bp-1, {-0x1.43a30eed7aba6p-1, 0x1.8cbd99dfba3d9p-1, -0x1.9b6c81e2e4129p-3, -0x1.f58fed00a9942p-1}},
    {0x1.3f862a5d1bdc8p-2, 0x1.e66fa4f61aae5p-1, {-0x1.4a6b1161b662dp-1, 0x1.871c688371c2bp-1, -0x1.561f29a233b28p-3, -0x1.f8ce32274aefp-1}},
    {0x1.43bd3fb9de6a7p-2, 0x1.e5bd24d60c56dp-1, {-0x1.511a0333d34c9p-1, 0x1.815d8be2116edp-1, -0x1.106a03b39c7d5p-3, -0x1.fb734d76ea428p-1}},
    {0x1.47dc7441e6b99p-2, 0x1.e50c13fbc8b3p-1, {-0x1.57af6299bbd9ap-1, 0x1.7b81738f57145p-1, -0x1.94c46d00b3af9p-4, -0x1.fd7e717e81bddp-1}},
    {0x1.4be38374ef5d7p-2, 0x1.e45ca6b9edf79p-1, {-0x1.5e2aafb9f4313p-1, 0x1.75889156b3d27p-1, -0x1.083a030b352d2p-4, -0x1.feeeff84116c7p-1}},
    {0x1.4fd22a97283e6p-2, 0x1.e3af1108d51e6p-1, {-0x1.648b6cb54d0c4p-1, 0x1.6f735932aa39cp-1, -0x1.ed7db710d558fp-6, -0x1.ffc487b4c8017p-1}},
    {0x1.53a828b48d914p-2, 0x1.e30386765eep-1, {-0x1.6ad11db0701c9p-1, 0x1.694241440205p-1, 0x1.1a09643d4ca55p-8, -0x1.fffec946f0879p-1}},
    {0x1.57653ea4004c3p-2, 0x1.e25a3a15acaabp-1, {-0x1.70fb48dd454fbp-1, 0x1.62f5c1c8d2162p-1, 0x1.3d368241de84fp-5, -0x1.ff9db28d9aa95p-1}},
    {0x1.5b092f0a1e9dcp-2, 0x1.e1b35e6ecc8aep-1, {-0x1.77097684303b7p-1, 0x1.5c8e55136162p-1, 0x1.2b65cc868bbdp-4, -0x1.fea160fdf79b6p-1}},
    {0x1.5e93be5bdb54bp-2, 0x1.e10f256e5f3ddp-1, {-0x1.7cfb310d24fd4p-1, 0x1.560c7780df7e6p-1, 0x1.b7d580c1f7e2dp-4, -0x1.fd0a21266a089p-1}},
    {0x1.6204b2e0d3a44p-2, 0x1.e06dc0553fe2bp-1, {-0x1.82d0050893ep-1, 0x1.4f70a76ff583p-1, 0x1.21dfe0d82fe47p-3, -0x1.fad86e974bb49p-1}},
    {0x1.655bd4b563156p-2, 0x1.dfcf5fa834f85p-1, {-0x1.888781382b169p-1, 0x1.48bb65372ff96p-1, 0x1.677d0dd639b0fp-3, -0x1.f80cf3bd6fe3ap-1}},
    {0x1.6898edcc75f3bp-2, 0x1.df34331fb2853p-1, {-0x1.8e2136976de47p-1, 0x1.41ed331b4292p-1, 0x1.acad2837e1832p-3, -0x1.f4a889ae6de4bp-1}},
    {0x1.6bbbc9f11aefbp-2, 0x1.de9c6997b570fp-1, {-0x1.939cb864208b1p-1, 0x1.3b069545265dep-1, 0x1.f15b31f1f5368p-3, -0x1.f0ac37e6c3712p-1}},
    {0x1.6ec436c7d522dp-2, 0x1.de0830ffc03a3p-1, {-0x1.98f99c26885bfp-1, 0x1.340811b8134aap-1, 0x1.1ab92a37e9b2ap-2, -0x1.ec1933f9e2db6p-1}},
    {0x1.71b203cfb0096p-2, 0x1.dd77b64b014ecp-1, {-0x1.9e3779b97f4a7p-1, 0x1.2cf2304755a5fp-1, 0x1.3c6ef372fe94cp-2, -0x1.e6f0e134455p-1}},
    {0x1.748502631773bp-2, 0x1.dceb2560ab5e7p-1, {-0x1.a355eb525a64dp-1, 0x1.25c57a8c006c1p-1, 0x1.5dc4ba4b61cc8p-2, -0x1.e134d02f9da7ep-1}},
    {0x1.773d05b875cb4p-2, 0x1.dc62a90c88109p-1, {-0x1.a8548d88a297ap-1, 0x1.1e827bda7d2b3p-1, 0x1.7eb0618395015p-2, -0x1.dae6be594c82p-1}},
    {0x1.79d9e2e29b6f8p-2, 0x1.dbde6aefcd842p-1, {-0x1.ad32ff5d9f294p-1, 0x1.1729c137fa433p-1, 0x1.9f27ec110d7bfp-2, -0x1.d408956b3a834p-1}},
    {0x1.7c5b70d0f2345p-2, 0x1.db5e93723f043p-1, {-0x1.b1f0e243b1571p-1, 0x1.0fbbd94fb8531p-1, 0x1.bf21802409a14p-2, -0x1.cc9c6ad741c0dp-1}},
    {0x1.7ec1884f806bfp-2, 0x1.dae349b3a14b3p-1, {-0x1.b68dda2580886p-1, 0x1.0839546837a14p-1, 0x1.de936a24b60c3p-2, -0x1.c4a47f255367ep-1}},
    {0x1.810c0406bf1b7p-2, 0x1.da6cb37d8aa05p-1, {-0x1.bb098d6cf68a3p-1, 0x1.00a2c45846517p-1, 0x1.fd741fa4ba19cp-2, -0x1.bc233d448abfdp-1}},
    {0x1.833ac07b4742bp-2, 0x1.d9faf53596fd1p-1, {-0x1.bf63a50a0b4d8p-1, 0x1.f1f178f7e078bp-2, 0x1.0ddd212223a36p-1, -0x1.b31b39cf62989p-1}},
    {0x1.854d9c0d5a488p-2, 0x1.d98e31d0084a8p-1, {-0x1.c39bcc795fa21p-1, 0x1.e277a352a283dp-2, 0x1.1cae5144e5409p-1, -0x1.a98f324346224p-1}},
    {0x1.874476f849ceep-2, 0x1.d9268ac2da984p-1, {-0x1.c7b1b1caa6707p-1, 0x1.d2d9344a95d68p-2, 0x1.2b292155b157ap-1, -0x1.9f820c2bb9f95p-1}},
    {0x1.891f3351c34b5p-2, 0x1.d8c41ff954034p-1, {-0x1.cba505a6dbf37p-1, 0x1.c3175b303c785p-2, 0x1.39492ca4a1f28p-1, -0x1.94f6d4415e00ep-1}},
    {0x1.8addb50903d52p-2, 0x1.d8670fc817c65p-1, {-0x1.cf757b564a7bp-1, 0x1.b3334a03d51c9p-2, 0x1.470a2a0c19b5p-1, -0x1.89f0bd7d0c4bdp-1}},
    {0x1.8c7fe1e5f8a72p-2, 0x1.d80f76e1c3b31p-1, {-0x1.d322c8c65c41cp-1, 0x1.a32e355e24ad1p-2, 0x1.5467ed3da6bfp-1, -0x1.7e73201f5cf3ep-1}},
    {0x1.8e05a18850cd8p-2, 0x1.d7bd704c1f0a4p-1, {-0x1.d6aca68f39e56p-1, 0x1.930954590d6e8p-2, 0x1.615e6806256a3p-1, -0x1.728178acda45fp-1}},
    {0x1.8f6edd66846dbp-2, 0x1.d7711555e1601p-1, {-0x1.da12cff935147p-1, 0x1.82c5e077f57d2p-2, 0x1.6de9ab88c0903p-1, -0x1.661f66df34119p-1}},
    {0x1.90bb80ccd6005p-2, 0x1.d72a7d8d17e53p-1, {-0x1.dd550301ff07ep-1, 0x1.7265158ffe776p-2, 0x1.7a05e9706fbfdp-1, -0x1.5950ac8bc44bep-1}},
    {0x1.91eb78dc51afap-2, 0x1.d6e9beb62f188p-1, {-0x1.e0730061aa63bp-1, 0x1.61e831b0101abp-2, 0x1.85af751796b51p-1, -0x1.4c192c7fba691p-1}},
    {0x1.92feb489cee46p-2, 0x1.d6aeecc3a6841p-1, {-0x1.e36c8b8f781d2p-1, 0x1.51507508b7a8fp-2, 0x1.90e2c4a56c606p-1, -0x1.3e7ce95245f94p-1}},
    {0x1.93f5249cf7d3bp-2, 0x1.d67a19ce73c82p-1, {-0x1.e6416ac66f095p-1, 0x1.409f21d3dde93p-2, 0x1.9b9c7220d2e4cp-1, -0x1.3080042d1c1d5p-1}},
    {0x1.94cebbaf5aa0dp-2, 0x1.d64b560f19ce7p-1, {-0x1.e8f16709bdbb5p-1, 0x1.2fd57c3c559b9p-2, 0x1.a5d93c784d2a3p-1, -0x1.2226bb8bb654dp-1}},
    {0x1.958b6e2b875dp-2, 0x1.d622afd778935p-1, {-0x1.eb7c4c28e65cp-1, 0x1.1ef4ca45443adp-2, 0x1.af96087ec1ec5p-1, -0x1.137569f1abf68p-1}},
    {0x1.962b324c3de0ep-2, 0x1.d600338d59832p-1, {-0x1.ede1e8c3b42adp-1, 0x1.0dfe53b166edbp-2, 0x1.b8cfe1dcbf92fp-1, -0x1.047084988a5cep-1}},
    {0x1.96ae001bae205p-2, 0x1.d5e3eba5bbf4ep-1, {-0x1.f0220e4dfa5c2p-1, 0x1.f9e6c3d46af65p-3, 0x1.c183fbf5f7a83p-1, -0x1.ea39342b24a9bp-2}},
    {0x1.9713d172cd3dcp-2, 0x1.d5cde0a0e4d5cp-1, {-0x1.f23c91131c096p-1, 0x1.d7aa7fcdca6ccp-3, 0x1.c9afb2c2ac405p-1, -0x1.cafca1ef87dbp-2}},
    {0x1.975ca1f8c139cp-2, 0x1.d5be1907341ccp-1, {-0x1.f43148395cf13p-1, 0x1.b54a74269b748p-3, 0x1.d1508b9ccd63fp-1, -0x1.ab34ccbd48026p-2}},
    {0x1.97886f2264b66p-2, 0x1.d5b49966c2224p-1, {-0x1.f6000dc4fac5ap-1, 0x1.92c93c6d62c2dp-3, 0x1.d8643600883ccp-1, -0x1.8aeb5914522ebp-2}},
    {0x1.97973831e3d55p-2, 0x1.d5b16451c677fp-1, {-0x1.f7a8be9b0ecd5p-1, 0x1.702976b4d6c69p-3, 0x1.dee88c400d98dp-1, -0x1.6a2a12c87e95dp-2}},
    {0x1.9788fe3672c62p-2, 0x1.d5b47a5dc95d7p-1, {-0x1.f92b3a84379e5p-1, 0x1.4d6dc3610b04bp-3, 0x1.e4db942a59396p-1, -0x1.48faea08a9ab4p-2}},
    {0x1.975dc40c1e2d8p-2, 0x1.d5bdda23a06bdp-1, {-0x1.fa87642f0ac01p-1, 0x1.2a98c4f46e719p-3, 0x1.ea3b7fa4c7515p-1, -0x1.2767f05ac55c2p-2}},
    {0x1.97158e5bb5121p-2, 0x1.d5cd8040368fep-1, {-0x1.fbbd21324e04dp-1, 0x1.07ad1fdca0a5ep-3, 0x1.ef06ad37499c3p-1, -0x1.057b558dcca94p-2}},
    {0x1.96b0639acb8ffp-2, 0x1.d5e367561ee7dp-1, {-0x1.fccc5a0ef86e8p-1, 0x1.c95af47e43a1bp-4, 0x1.f33ba88b1181p-1, -0x1.c67ec9450dcbp-3}},
    {0x1.962e4c0bd51ccp-2, 0x1.d5ff880ff1985p-1, {-0x1.fdb4fa31fa797p-1, 0x1.8338f78bc293cp-4, 0x1.f6d92adb88d4cp-1, -0x1.817d01581553ep-3}},
    {0x1.958f51be54b9dp-2, 0x1.d621d92371272p-1, {-0x1.fe76eff5cda8dp-1, 0x1.3cf99ad75d6aap-4, 0x1.f9de1b5976f31p-1, -0x1.3c064351e63a5p-3}},
    {0x1.94d3808f20ff9p-2, 0x1.d64a4f55766cfp-1, {-0x1.ff122ca3cb384p-1, 0x1.ed446522461b9p-5, 0x1.fc498f80341bdp-1, -0x1.ec5f4558f0ecep-4}},
    {0x1.93fae628b98e5p-2, 0x1.d678dd7ea0acbp-1, {-0x1.ff86a47549d6ep-1, 0x1.607029782bd54p-5, 0x1.fe1acb5cd1379p-1, -0x1.601c9ff2f3f0ap-4}},
    {0x1.93059203ab01fp-2, 0x1.d6ad7490c6e34p-1, {-0x1.ffd44e9482576p-1, 0x1.a702631a316fep-6, 0x1.ff5141c71e6f7p-1, -0x1.a6de49d1bca91p-5}},
    {0x1.91f39566fe331p-2, 0x1.d6e8039d26e6dp-1, {-0x1.fffb251d3b43p-1, 0x1.1a08b913ac2b8p-7, 0x1.ffec948c7f492p-1, -0x1.1a060c6f98fdap-6}},
    {0x1.90c50368af335p-2, 0x1.d72877db4e743p-1, {-0x1.fffb251d3b43p-1, -0x1.1a08b913ac12bp-7, 0x1.ffec948c7f492p-1, 0x1.1a060c6f98e4dp-6}},
    {0x1.8f79f0ee2828p-2, 0x1.d76ebcb0b9d3ap-1, {-0x1.ffd44e9482576p-1, -0x1.a702631a31637p-6, 0x1.ff5141c71e6f8p-1, 0x1.a6de49d1bc9cap-5}},
    {0x1.8e1274acbbdfdp-2, 0x1.d7babbb9234dbp-1, {-0x1.ff86a47549d6ep-1, -0x1.607029782bd3p-5, 0x1.fe1acb5cd137ap-1, 0x1.601c9ff2f3ee7p-4}},
    {0x1.8c8ea72a1bc45p-2, 0x1.d80c5ccf7e39bp-1, {-0x1.ff122ca3cb384p-1, -0x1.ed44652246195p-5, 0x1.fc498f80341bep-1, 0x1.ec5f4558f0eabp-4}},
    {0x1.8aeea2bcc4956p-2, 0x1.d86386179808dp-1, {-0x1.fe76eff5cda8dp-1, -0x1.3cf99ad75d6b9p-4, 0x1.f9de1b5976f31p-1, 0x1.3c064351e63b4p-3}},
    {0x1.8932838c5d342p-2, 0x1.d8c01c08594a6p-1, {-0x1.fdb4fa31fa797p-1, -0x1.8338f78bc294bp-4, 0x1.f6d92adb88d4cp-1, 0x1.817d01581554cp-3}},
    {0x1.875a679202abp-2, 0x1.d9220176a048fp-1, {-0x1.fccc5a0ef86e9p-1, -0x1.c95af47e439eap-4, 0x1.f33ba88b11813p-1, 0x1.c67ec9450dc8p-3}},
    {0x1.85666e987c868p-2, 0x1.d98917a0ae853p-1, {-0x1.fbbd21324e04dp-1, -0x1.07ad1fdca0a46p-3, 0x1.ef06ad37499c6p-1, 0x1.057b558dcca7cp-2}},
    {0x1.8356ba3c54943p-2, 0x1.d9f53e3a22021p-1, {-0x1.fa87642f0ac02p-1, -0x1.2a98c4f46e7p-3, 0x1.ea3b7fa4c7519p-1, 0x1.2767f05ac55abp-2}},
    {0x1.812b6debcd1edp-2, 0x1.da6653787306cp-1, {-0x1.f92b3a84379e6p-1, -0x1.4d6dc3610b032p-3, 0x1.e4db942a5939ap-1, 0x1.48faea08a9a9dp-2}},
    {0x1.7ee4aee6b0cecp-2, 0x1.dadc341feeb69p-1, {-0x1.f7a8be9b0ecd6p-1, -0x1.702976b4d6c6p-3, 0x1.dee88c400d98fp-1, 0x1.6a2a12c87e955p-2}},
    {0x1.7c82a43df7783p-2, 0x1.db56bb91269dep-1, {-0x1.f6000dc4fac5bp-1, -0x1.92c93c6d62c24p-3, 0x1.d8643600883cdp-1, 0x1.8aeb5914522e2p-2}},
    {0x1.7a0576d33b406p-2, 0x1.dbd5c3d6cd1bdp-1, {-0x1.f43148395cf13p-1, -0x1.b54a74269b74p-3, 0x1.d1508b9ccd641p-1, 0x1.ab34ccbd4801ep-2}},
    {0x1.776d5157f9bedp-2, 0x1.dc5925b3f66p-1, {-0x1.f23c91131c097p-1, -0x1.d7aa7fcdca6c3p-3, 0x1.c9afb2c2ac407p-1, 0x1.cafca1ef87da8p-2}},
    {0x1.74ba604c9cf84p-2, 0x1.dce0b8b2b587dp-1, {-0x1.f0220e4dfa5c3p-1, -0x1.f9e6c3d46af5cp-3, 0x1.c183fbf5f7a85p-1, 0x1.ea39342b24a93p-2}},
    {0x1.71ecd1ff485bfp-2, 0x1.dd6c53330d489p-1, {-0x1.ede1e8c3b42adp-1, -0x1.0dfe53b166edep-2, 0x1.b8cfe1dcbf92dp-1, 0x1.047084988a5d1p-1}},
    {0x1.6f04d68a663f3p-2, 0x1.ddfbca7a2b769p-1, {-0x1.eb7c4c28e65bfp-1, -0x1.1ef4ca45443bp-2, 0x1.af96087ec1ec3p-1, 0x1.137569f1abf6bp-1}},
    {0x1.6c029fd2f2abp-2, 0x1.de8ef2c1e6abp-1, {-0x1.e8f16709bdbb7p-1, -0x1.2fd57c3c559adp-2, 0x1.a5d93c784d2aap-1, 0x1.2226bb8bb6543p-1}},
    {0x1.68e6618680ba1p-2, 0x1.df259f48753d1p-1, {-0x1.e6416ac66f096p-1, -0x1.409f21d3dde8fp-2, 0x1.9b9c7220d2e4fp-1, 0x1.3080042d1c1d1p-1}},
    {0x1.65b05118f82abp-2, 0x1.dfbfa26054c4cp-1, {-0x1.e36c8b8f781d3p-1, -0x1.51507508b7a8bp-2, 0x1.90e2c4a56c608p-1, 0x1.3e7ce95245f9p-1}},
    {0x1.6260a5c209409p-2, 0x1.e05ccd8059614p-1, {-0x1.e0730061aa63cp-1, -0x1.61e831b0101a7p-2, 0x1.85af751796b54p-1, 0x1.4c192c7fba68ep-1}},
    {0x1.5ef7987a5587ep-2, 0x1.e0fcf153dc0ecp-1, {-0x1.dd550301ff07fp-1, -0x1.7265158ffe772p-2, 0x1.7a05e9706fcp-1, 0x1.5950ac8bc44bbp-1}},
    {0x1.5b7563f84c8a3p-2, 0x1.e19fddcaff6abp-1, {-0x1.da12cff935148p-1, -0x1.82c5e077f57cep-2, 0x1.6de9ab88c0906p-1, 0x1.661f66df34116p-1}},
    {0x1.57da44acbc06ep-2, 0x1.e245622b02679p-1, {-0x1.d6aca68f39e57p-1, -0x1.930954590d6e3p-2, 0x1.615e6806256a6p-1, 0x1.728178acda45cp-1}},
    {0x1.542678bf13c7fp-2, 0x1.e2ed4d1e9894bp-1, {-0x1.d322c8c65c41dp-1, -0x1.a32e355e24acdp-2, 0x1.5467ed3da6bf4p-1, 0x1.7e73201f5cf3bp-1}},
    {0x1.505a40095dad7p-2, 0x1.e3976cc63fcf5p-1, {-0x1.cf757b564a7b1p-1, -0x1.b3334a03d51c5p-2, 0x1.470a2a0c19b53p-1, 0x1.89f0bd7d0c4bap-1}},
    {0x1.4c75dc13eb171p-2, 0x1.e4438ec88b65ep-1, {-0x1.cba505a6dbf36p-1, -0x1.c3175b303c788p-2, 0x1.39492ca4a1f25p-1, 0x1.94f6d4415e01p-1}},
    {0x1.48799010b9564p-2, 0x1.e4f180625cf3p-1, {-0x1.c7b1b1caa6706p-1, -0x1.d2d9344a95d6cp-2, 0x1.2b292155b1577p-1, 0x1.9f820c2bb9f97p-1}},
    {0x1.4465a0d68f5a3p-2, 0x1.e5a10e77037abp-1, {-0x1.c39bcc795fa2p-1, -0x1.e277a352a284p-2, 0x1.1cae5144e5406p-1, 0x1.a98f324346226p-1}},
    {0x1.403a54dbd749ap-2, 0x1.e65205a0399c6p-1, {-0x1.bf63a50a0b4d7p-1, -0x1.f1f178f7e078ep-2, 0x1.0ddd212223a33p-1, 0x1.b31b39cf6298bp-1}},
    {0x1.3bf7f431373cap-2, 0x1.e704323dfbfd8p-1, {-0x1.bb098d6cf68a4p-1, -0x1.00a2c45846515p-1, 0x1.fd741fa4ba1a3p-2, 0x1.bc233d448abfap-1}},
    {0x1.379ec87becc4ep-2, 0x1.e7b7608631659p-1, {-0x1.b68dda2580887p-1, -0x1.0839546837a12p-1, 0x1.de936a24b60cap-2, 0x1.c4a47f255367cp-1}},
    {0x1.332f1cefef643p-2, 0x1.e86b5c941e60ep-1, {-0x1.b1f0e243b1572p-1, -0x1.0fbbd94fb852fp-1, 0x1.bf21802409a1cp-2, 0x1.cc9c6ad741c0bp-1}},
    {0x1.2ea93e49de81bp-2, 0x1.e91ff2779e9ddp-1, {-0x1.ad32ff5d9f295p-1, -0x1.1729c137fa431p-1, 0x1.9f27ec110d7c7p-2, 0x1.d408956b3a833p-1}},
    {0x1.2a0d7ac8bfd23p-2, 0x1.e9d4ee441e9cep-1, {-0x1.a8548d88a297bp-1, -0x1.1e827bda7d2b1p-1, 0x1.7eb061839501dp-2, 0x1.dae6be594c81ep-1}},
    {0x1.255c22279383ep-2, 0x1.ea8a1c1f50b6ap-1, {-0x1.a355eb525a64ep-1, -0x1.25c57a8c006bfp-1, 0x1.5dc4ba4b61cdp-2, 0x1.e134d02f9da7cp-1}},
    {0x1.20958596c3d4ap-2, 0x1.eb3f484f98e17p-1, {-0x1.9e3779b97f4a6p-1, -0x1.2cf2304755a6p-1, 0x1.3c6ef372fe945p-2, 0x1.e6f0e13445501p-1}},
    {0x1.1bb9f7b576027p-2, 0x1.ebf43f4a2b149p-1, {-0x1.98f99c26885bep-1, -0x1.340811b8134abp-1, 0x1.1ab92a37e9b23p-2, 0x1.ec1933f9e2db7p-1}},
    {0x1.16c9cc8ac2bd6p-2, 0x1.eca8cdc0d892ap-1, {-0x1.939cb864208bp-1, -0x1.3b069545265dfp-1, 0x1.f15b31f1f535ap-3, 0x1.f0ac37e6c3713p-1}},
    {0x1.11c5597edc7fap-2, 0x1.ed5cc0af88da8p-1, {-0x1.8e2136976de45p-1, -0x1.41ed331b42921p-1, 0x1.acad2837e1824p-3, 0x1.f4a889ae6de4bp-1}},
    {0x1.0cacf5542a504p-2, 0x1.ee0fe5695b6eap-1, {-0x1.888781382b16bp-1, -0x1.48bb65372ff95p-1, 0x1.677d0dd639b2p-3, 0x1.f80cf3bd6fe39p-1}},
    {0x1.0780f8205d8dap-2, 0x1.eec209a57018dp-1, {-0x1.82d0050893e01p-1, -0x1.4f70a76ff582ep-1, 0x1.21dfe0d82fe58p-3, 0x1.fad86e974bb49p-1}},
    {0x1.0241bb45896f5p-2, 0x1.ef72fb8b53c28p-1, {-0x1.7cfb310d24fd5p-1, -0x1.560c7780df7e4p-1, 0x1.b7d580c1f7e5p-4, 0x1.fd0a21266a088p-1}},
    {0x1.f9df32d685d39p-3, 0x1.f02289bf106c8p-1, {-0x1.77097684303b8p-1, -0x1.5c8e55136161fp-1, 0x1.2b65cc868bbf3p-4, 0x1.fea160fdf79b6p-1}},
    {0x1.ef15dcef9f27p-3, 0x1.f0d0836cdf437p-1, {-0x1.70fb48dd455p-1, -0x1.62f5c1c8d215dp-1, 0x1.3d368241de915p-5, 0x1.ff9db28d9aa95p-1}},
    {0x1.e4282f12d4209p-3, 0x1.f17cb8547c3ccp-1, {-0x1.6ad11db0701cdp-1, -0x1.694241440204bp-1, 0x1.1a09643d4d08ap-8, 0x1.fffec946f0879p-1}},
    {0x1.d916e5df44bbep-3, 0x1.f226f8d41b159p-1, {-0x1.648b6cb54d0c8p-1, -0x1.6f735932aa398p-1, -0x1.ed7db710d5402p-6, 0x1.ffc487b4c8018p-1}},
    {0x1.cde2c049c0511p-3, 0x1.f2cf15f2fdf67p-1, {-0x1.5e2aafb9f4312p-1, -0x1.75889156b3d28p-1, -0x1.083a030b352efp-4, 0x1.feeeff84116c7p-1}},
    {0x1.c28c7f901a1aep-3, 0x1.f374e16bae64ap-1, {-0x1.57af6299bbd9cp-1, -0x1.7b81738f57143p-1, -0x1.94c46d00b3ad6p-4, 0x1.fd7e717e81bdep-1}},
    {0x1.b714e72cd8babp-3, 0x1.f4182db5d98c7p-1, {-0x1.511a0333d34cap-1, -0x1.815d8be2116ecp-1, -0x1.106a03b39c7c3p-3, 0x1.fb734d76ea429p-1}},
    {0x1.ab7cbccb4b3bdp-3, 0x1.f4b8ce0fd14cap-1, {-0x1.4a6b1161b662cp-1, -0x1.871c688371c2cp-1, -0x1.561f29a233b36p-3, 0x1.f8ce32274aefp-1}},
    {0x1.9fc4c83c0d35cp-3, 0x1.f5569687b3c31p-1, {-0x1.43a30eed7aba7p-1, -0x1.8cbd99dfba3d8p-1, -0x1.9b6c81e2e4118p-3, 0x1.f58fed00a9942p-1}},
    {0x1.93edd36a02ce6p-3, 0x1.f5f15c043b6d4p-1, {-0x1.3cc27f87f73bfp-1, -0x1.9240b2a35726dp-1, -0x1.e03d058b30244p-3, 0x1.f1b979ecbc93ep-1}},
    {0x1.87f8aa4fd4746p-3, 0x1.f688f44d3a3bp-1, {-0x1.35c9e8bec6b5ep-1, -0x1.97a547c329f62p-1, -0x1.123de9c84a3d4p-2, 0x1.ed4c03017c01ap-1}},
    {0x1.7be61aedf0fcap-3, 0x1.f71d3613c238bp-1, {-0x1.2eb9d1f226491p-1, -0x1.9ceaf084a816p-1, -0x1.340a1b8f23062p-2, 0x1.e848e026b05bcp-1}},
    {0x1.6fb6f5411bdc8p-3, 0x1.f7adf8f9feb29p-1, {-0x1.2792c44ab0751p-1, -0x1.a2114685ccaf2p-1, -0x1.5578d6eec33cfp-2, 0x1.e2b196ad9a546p-1}},
    {0x1.636c0b398bdb6p-3, 0x1.f83b159ac0ee1p-1, {-0x1.20554aaef57fbp-1, -0x1.a717e5c4dcea6p-1, -0x1.767ff71753504p-2, 0x1.dc87d8dad34bp-1}},
    {0x1.570630b29d8d2p-3, 0x1.f8c46590c3c1fp-1, {-0x1.1901f1b8f20e2p-1, -0x1.abfe6ca7fe095p-1, -0x1.971576a869dabp-2, 0x1.d5cd85628a56ap-1}},
    {0x1.4a863b6b1b6fcp-3, 0x1.f949c37da981dp-1, {-0x1.119947ab64b03p-1, -0x1.b0c47c049ccaep-1, -0x1.b72f72bb68a2cp-2, 0x1.ce84a6d745d0dp-1}},
    {0x1.3ded02fe1c64bp-3, 0x1.f9cb0b10b7d07p-1, {-0x1.0a1bdc67033abp-1, -0x1.b569b726a5834p-1, -0x1.d6c42de3639c6p-2, 0x1.c6af730b55804p-1}},
    {0x1.313b60dc77addp-3, 0x1.fa48190d55047p-1, {-0x1.028a415f90b06p-1, -0x1.b9edc3d78c65dp-1, -0x1.f5ca1321a945bp-2, 0x1.be504a65256bfp-1}},
    {0x1.24723046cc7a7p-3, 0x1.fac0cb514adb8p-1, {-0x1.f5ca1321a9454p-2, -0x1.be504a65256cp-1, -0x1.0a1bdc67033a7p-1, 0x1.b569b726a5837p-1}},
    {0x1.17924e481969p-3, 0x1.fb3500dad2407p-1, {-0x1.e65992e6e9983p-2, -0x1.c290f5a84b6p-1, -0x1.1901f1b8f20dep-1, 0x1.abfe6ca7fe097p-1}},
    {0x1.0a9c99b0df3e4p-3, 0x1.fba499ce6be61p-1, {-0x1.d6c42de3639cep-2, -0x1.c6af730b55802p-1, -0x1.2792c44ab0747p-1, 0x1.a2114685ccaf9p-1}},
    {0x1.fb23e62590f91p-4, 0x1.fc0f777c89723p-1, {-0x1.c70b12b80fbf3p-2, -0x1.caab72905b462p-1, -0x1.35c9e8bec6b5ap-1, 0x1.97a547c329f65p-1}},
    {0x1.e0e679799cb0ep-4, 0x1.fc757c670ae1p-1, {-0x1.b72f72bb68a25p-2, -0x1.ce84a6d745d0ep-1, -0x1.43a30eed7ab9ep-1, 0x1.8cbd99dfba3dfp-1}},
    {0x1.c682b56fa4087p-4, 0x1.fcd68c4693b09p-1, {-0x1.a73281e241857p-2, -0x1.d23ac523ae821p-1, -0x1.511a0333d34c7p-1, 0x1.815d8be2116efp-1}},
    {0x1.abfa65874054bp-4, 0x1.fd328c0fbb424p-1, {-0x1.971576a869dd1p-2, -0x1.d5cd85628a561p-1, -0x1.5e2aafb9f4308p-1, 0x1.75889156b3d31p-1}},
    {0x1.914f58a8a5f93p-4, 0x1.fd8961f81bb7fp-1, {-0x1.86d989f91fc8bp-2, -0x1.d93ca22fa190cp-1, -0x1.6ad11db0701dp-1, 0x1.6942414402049p-1}},
    {0x1.768361200c7f1p-4, 0x1.fddaf57b425eep-1, {-0x1.767ff7175350cp-2, -0x1.dc87d8dad34aep-1, -0x1.77097684303b5p-1, 0x1.5c8e551361622p-1}},
    {0x1.5b9854999e9aap-4, 0x1.fe272f5f84868p-1, {-0x1.6609fb85bc0e7p-2, -0x1.dfaee96d24854p-1, -0x1.82d0050893e04p-1, 0x1.4f70a76ff582bp-1}},
    {0x1.40900c1dd4927p-4, 0x1.fe6df9babb5dcp-1, {-0x1.5578d6eec33e6p-2, -0x1.e2b196ad9a542p-1, -0x1.8e2136976de43p-1, 0x1.41ed331b42925p-1}},
    {0x1.256c640e18d54p-4, 0x1.feaf3ff6e92dcp-1, {-0x1.44cdcb0c43e64p-2, -0x1.e58fa625decdep-1, -0x1.98f99c26885cp-1, 0x1.340811b8134a8p-1}},
    {0x1.0a2f3c21953bcp-4, 0x1.feeaeed6c9fe1p-1, {-0x1.340a1b8f2306bp-2, -0x1.e848e026b05bbp-1, -0x1.a355eb525a647p-1, 0x1.25c57a8c006c9p-1}},
    {0x1.ddb4eec40ac38p-5, 0x1.ff20f47a5158ap-1, {-0x1.232f0e06c1964p-2, -0x1.eadd0fcc1b1c7p-1, -0x1.ad32ff5d9f292p-1, 0x1.1729c137fa435p-1}},
    {0x1.a6dff850d2d8p-5, 0x1.ff51406316909p-1, {-0x1.123de9c84a3ecp-2, -0x1.ed4c03017c016p-1, -0x1.b68dda258088p-1, 0x1.0839546837a1dp-1}},
    {0x1.6fe36832e5dd9p-5, 0x1.ff7bc378b090bp-1, {-0x1.0137f7d5dc9f2p-2, -0x1.ef958a854d5cep-1, -0x1.bf63a50a0b4d5p-1, 0x1.f1f178f7e0795p-2}},
    {0x1.38c318430a128p-5, 0x1.ffa0700d01d54p-1, {-0x1.e03d058b30255p-3, -0x1.f1b979ecbc93dp-1, -0x1.c7b1b1caa67p-1, 0x1.d2d9344a95d82p-2}},
    {0x1.0182e8e03f28p-5, 0x1.ffbf39e074d3dp-1, {-0x1.bde5ad510f85ap-3, -0x1.f3b7a7a708b0cp-1, -0x1.cf757b564a7adp-1, 0x1.b3334a03d51d4p-2}},
    {0x1.944d81ca34631p-6, 0x1.ffd8162628a7ep-1, {-0x1.9b6c81e2e4129p-3, -0x1.f58fed00a9942p-1, -0x1.d6aca68f39e55p-1, 0x1.930954590d6ecp-2}},
    {0x1.25651b36aa825p-6, 0x1.ffeafb880d75bp-1, {-0x1.78d420b719e44p-3, -0x1.f74226263f85dp-1, -0x1.dd550301ff08p-1, 0x1.7265158ffe76bp-2}},
    {0x1.6ca90ab504b64p-7, 0x1.fff7e22aef85ap-1, {-0x1.561f29a233b28p-3, -0x1.f8ce32274aefp-1, -0x1.e36c8b8f781d1p-1, 0x1.51507508b7a94p-2}},
    {0x1.1c8ed0a640ba1p-8, 0x1.fffec3b26faf2p-1, {-0x1.33503ea3d40a7p-3, -0x1.fa33f2f8ac07p-1, -0x1.e8f16709bdbb7p-1, 0x1.2fd57c3c559aep-2}},
    {-0x1.412abf84f86a4p-9, 0x1.ffff9b44e73bap-1, {-0x1.106a03b39c7d5p-3, -0x1.fb734d76ea428p-1, -0x1.ede1e8c3b42aap-1, 0x1.0dfe53b166eefp-2}},
    {-0x1.2efd247cb9c7bp-7, 0x1.fffa658f34fd6p-1, {-0x1.dade3d1bccec7p-4, -0x1.fc8c2968435ap-1, -0x1.f23c91131c096p-1, 0x1.d7aa7fcdca6d5p-3}},
    {-0x1.06dfe1f427255p-6, 0x1.ffef20c870e82p-1, {-0x1.94c46d00b3af9p-4, -0x1.fd7e717e81bddp-1, -0x1.f6000dc4fac58p-1, 0x1.92c93c6d62c55p-3}},
    {-0x1.7641226c41e0ep-6, 0x1.ffddccb5830fp-1, {-0x1.4e8be86cca11dp-4, -0x1.fe4a13589a56p-1, -0x1.f92b3a84379e4p-1, 0x1.4d6dc3610b053p-3}},
    {-0x1.e59a236a2bc68p-6, 0x1.ffc66aac9a82p-1, {-0x1.083a030b352d2p-4, -0x1.feeeff84116c7p-1, -0x1.fbbd21324e04dp-1, 0x1.07ad1fdca0a47p-3}},
    {-0x1.2a7154b33ab25p-5, 0x1.ffa8fd98801eap-1, {-0x1.83a824e7e0918p-5, -0x1.ff6d297e26a8p-1, -0x1.fdb4fa31fa796p-1, 0x1.8338f78bc298ep-4}},
    {-0x1.620936f1bd75fp-5, 0x1.ff8589fbc104dp-1, {-0x1.ed7db710d558fp-6, -0x1.ffc487b4c8017p-1, -0x1.ff122ca3cb384p-1, 0x1.ed446522461dcp-5}},
    {-0x1.99908fe5bb9p-5, 0x1.ff5c15f3ac037p-1, {-0x1.a70b69b64064dp-7, -0x1.fff513874b9eap-1, -0x1.ffd44e9482576p-1, 0x1.a702631a31645p-6}},
    {-0x1.d10331ec2e79cp-5, 0x1.ff2ca93b1cf4bp-1, {0x1.1a09643d4ca55p-8, -0x1.fffec946f0879p-1, -0x1.fffb251d3b43p-1, -0x1.1a08b913ac09ep-7}},
    {-0x1.042e75417678p-4, 0x1.fef74d2d10b04p-1, {0x1.60850db4df36fp-6, -0x1.ffe1a837262a7p-1, -0x1.ff86a47549d6ep-1, -0x1.607029782bd4dp-5}},
    {-0x1.1fccc14375dd3p-4, 0x1.febc0cc6fbeafp-1, {0x1.3d368241de84fp-5, -0x1.ff9db28d9aa95p-1, -0x1.fe76eff5cda8ep-1, -0x1.3cf99ad75d667p-4}},
    {-0x1.3b5a5f3bf1caap-4, 0x1.fe7af4aadf13cp-1, {0x1.ca126d78bb26fp-5, -0x1.ff32ed720ff0fp-1, -0x1.fccc5a0ef86e9p-1, -0x1.c95af47e439d8p-4}},
    {-0x1.56d52f60bd472p-4, 0x1.fe34132111005p-1, {0x1.2b65cc868bbdp-4, -0x1.fea160fdf79b6p-1, -0x1.fa87642f0ac01p-1, -0x1.2a98c4f46e717p-3}},
    {-0x1.723b100504871p-4, 0x1.fde77819ba012p-1, {0x1.71abac17ea263p-4, -0x1.fde9183bd5a65p-1, -0x1.f7a8be9b0ecd7p-1, -0x1.702976b4d6c48p-3}},
    {-0x1.8d89ddc385984p-4, 0x1.fd95352df8c99p-1, {0x1.b7d580c1f7e2dp-4, -0x1.fd0a21266a089p-1, -0x1.f43148395cf13p-1, -0x1.b54a74269b747p-3}},
    {-0x1.a8bf73aba3e6dp-4, 0x1.fd3d5da0aa6e8p-1, {0x1.fdddf7f6c8573p-4, -0x1.fc048ca7a1385p-1, -0x1.f0220e4dfa5c4p-1, -0x1.f9e6c3d46af44p-3}},
    {-0x1.c3d9ab7157b6p-4, 0x1.fce0065ecea4cp-1, {0x1.21dfe0d82fe47p-3, -0x1.fad86e974bb49p-1, -0x1.eb7c4c28e65cp-1, -0x1.1ef4ca45443acp-2}},
    {-0x1.ded65d9ff682dp-4, 0x1.fc7d45ff81526p-1, {0x1.44bac86bef465p-3, -0x1.f985ddb99cadp-1, -0x1.e6416ac66f096p-1, -0x1.409f21d3dde92p-2}},
    {-0x1.f9b361cfcdb56p-4, 0x1.fc1534c382809p-1, {0x1.677d0dd639b0fp-3, -0x1.f80cf3bd6fe3ap-1, -0x1.e0730061aa63ep-1, -0x1.61e831b01019bp-2}},
    {-0x1.0a37476f4271cp-3, 0x1.fba7ec9445b9ep-1, {0x1.8a240e1506822p-3, -0x1.f66dcd3a56ea9p-1, -0x1.da12cff935147p-1, -0x1.82c5e077f57d2p-2}},
    {-0x1.1782dd951c8p-3, 0x1.fb35890281f01p-1, {0x1.acad2837e1832p-3, -0x1.f4a889ae6de4bp-1, -0x1.d322c8c65c419p-1, -0x1.a32e355e24adfp-2}},
    {-0x1.24bb5e679f06cp-3, 0x1.fabe27443b1ap-1, {0x1.cf15bd92f73b2p-3, -0x1.f2bd4b7bf7f1p-1, -0x1.cba505a6dbf39p-1, -0x1.c3175b303c77dp-2}},
    {-0x1.31dfb4f438761p-3, 0x1.fa41e6323edc5p-1, {0x1.f15b31f1f5368p-3, -0x1.f0ac37e6c3712p-1, -0x1.c39bcc795fa2p-1, -0x1.e277a352a2844p-2}},
    {-0x1.3eeecc68ff85p-3, 0x1.f9c0e6450dbdep-1, {0x1.09bd75e55d292p-2, -0x1.ee757711565d6p-1, -0x1.bb098d6cf68a8p-1, -0x1.00a2c4584650fp-1}},
    {-0x1.4be7903743212p-3, 0x1.f93b49912a9f8p-1, {0x1.1ab92a37e9b2ap-2, -0x1.ec1933f9e2db6p-1, -0x1.b1f0e243b1571p-1, -0x1.0fbbd94fb853p-1}},
    {-0x1.58c8ec3735a4fp-3, 0x1.f8b133c2ca737p-1, {0x1.2b9f6c21601afp-2, -0x1.e9979c770455cp-1, -0x1.a8548d88a297ep-1, -0x1.1e827bda7d2acp-1}},
    {-0x1.6591cccca1022p-3, 0x1.f822ca18de7d9p-1, {0x1.3c6ef372fe94cp-2, -0x1.e6f0e134455p-1, -0x1.9e3779b97f4aap-1, -0x1.2cf2304755a5bp-1}},
    {-0x1.72411f0c8fb12p-3, 0x1.f790335f73be8p-1, {0x1.4d2679b766d2dp-2, -0x1.e42535ae6e3efp-1, -0x1.939cb864208b9p-1, -0x1.3b069545265d4p-1}},
    {-0x1.7ed5d0e3d4e96p-3, 0x1.f6f997e9628f2p-1, {0x1.5dc4ba4b61cc8p-2, -0x1.e134d02f9da7ep-1, -0x1.888781382b164p-1, -0x1.48bb65372ff9cp-1}},
    {-0x1.8b4ed13e5cf8p-3, 0x1.f65f218949df5p-1, {0x1.6e4872768012ap-2, -0x1.de1fe9cb29d8dp-1, -0x1.7cfb310d24fd4p-1, -0x1.560c7780df7e6p-1}},
    {-0x1.97ab102f2d7fcp-3, 0x1.f5c0fb89d1ff7p-1, {0x1.7eb0618395015p-2, -0x1.dae6be594c82p-1, -0x1.70fb48dd454f9p-1, -0x1.62f5c1c8d2164p-1}},
    {-0x1.a3e97f18fbf33p-3, 0x1.f51f52a533612p-1, {0x1.8efb48d90ac3ap-2, -0x1.d7898c72988d3p-1, -0x1.648b6cb54d0c7p-1, -0x1.6f735932aa399p-1}},
    {-0x1.b00910d73fd12p-3, 0x1.f47a54fbfe3ddp-1, {0x1.9f27ec110d7bfp-2, -0x1.d408956b3a834p-1, -0x1.57af6299bbd9ap-1, -0x1.7b81738f57144p-1}},
    {-0x1.bc08b9e7a50c3p-3, 0x1.f3d2320b20a9ep-1, {0x1.af3511118b98ap-2, -0x1.d0641d4e03e2ap-1, -0x1.4a6b1161b6634p-1, -0x1.871c688371c25p-1}},
    {-0x1.c7e77093c2738p-3, 0x1.f3271aa1292e4p-1, {0x1.bf21802409a14p-2, -0x1.cc9c6ad741c0dp-1, -0x1.3cc27f87f73c1p-1, -0x1.9240b2a35726cp-1}},
    {-0x1.d3a42d1af72f2p-3, 0x1.f27940d2c4a53p-1, {0x1.ceec040d47908p-2, -0x1.c8b1c76f5f222p-1, -0x1.2eb9d1f226499p-1, -0x1.9ceaf084a815ap-1}},
    {-0x1.df3de9dc521f2p-3, 0x1.f1c8d7ee76bbcp-1, {0x1.de936a24b60c3p-2, -0x1.c4a47f255367ep-1, -0x1.20554aaef57fcp-1, -0x1.a717e5c4dcea5p-1}},
    {-0x1.eab3a38065816p-3, 0x1.f116146f8d24ep-1, {0x1.ee16826bb997dp-2, -0x1.c074e0a8dd495p-1, -0x1.119947ab64b12p-1, -0x1.b0c47c049cca5p-1}},
    {-0x1.f6045922e9548p-3, 0x1.f0612bf04e3b8p-1, {0x1.fd741fa4ba19cp-2, -0x1.bc233d448abfdp-1, -0x1.028a415f90b0fp-1, -0x1.b9edc3d78c658p-1}},
    {-0x1.0097863e076d9p-2, 0x1.efaa551b64847p-1, {0x1.06558bb4fe6bep-1, -0x1.b7afe8d78e60ep-1, -0x1.e65992e6e9987p-2, -0x1.c290f5a84b5ffp-1}},
    {-0x1.06196104b407dp-2, 0x1.eef1c79c89384p-1, {0x1.0ddd212223a36p-1, -0x1.b31b39cf62989p-1, -0x1.c70b12b80fbe9p-2, -0x1.caab72905b464p-1}},
    {-0x1.0b87409b23143p-2, 0x1.ee37bc1070b6bp-1, {0x1.15503de0a4735p-1, -0x1.ae6589213b432p-1, -0x1.a73281e24185bp-2, -0x1.d23ac523ae82p-1}},
    {-0x1.10e0aa41b980ep-2, 0x1.ed7c6bf3fc7fp-1, {0x1.1cae5144e5409p-1, -0x1.a98f324346224p-1, -0x1.86d989f91fc8fp-2, -0x1.d93ca22fa190bp-1}},
    {-0x1.162524d714fd3p-2, 0x1.ecc01192b7036p-1, {0x1.23f6cc3bd0878p-1, -0x1.a4989325bab63p-1, -0x1.6609fb85bc0fap-2, -0x1.dfaee96d24851p-1}},
    {-0x1.1b5438eb1aed6p-2, 0x1.ec02e7f49e69p-1, {0x1.2b292155b157ap-1, -0x1.9f820c2bb9f95p-1, -0x1.44cdcb0c43e68p-2, -0x1.e58fa625decddp-1}},
    {-0x1.206d70d18d30bp-2, 0x1.eb452acb43fdfp-1, {0x1.3244c4d0edf83p-1, -0x1.9a4c0023fe925p-1, -0x1.232f0e06c1978p-2, -0x1.eadd0fcc1b1c4p-1}},
    {-0x1.257058b418bccp-2, 0x1.ea87165e46e3ep-1, {0x1.39492ca4a1f28p-1, -0x1.94f6d4415e00ep-1, -0x1.0137f7d5dc9f6p-2, -0x1.ef958a854d5cep-1}},
    {-0x1.2a5c7ea3d2b37p-2, 0x1.e9c8e7773124fp-1, {0x1.4035d08b16a82p-1, -0x1.8f82f0131b606p-1, -0x1.bde5ad510f881p-3, -0x1.f3b7a7a708b0ap-1}},
    {-0x1.2f3172aa1976dp-2, 0x1.e90adb4cbf127p-1, {0x1.470a2a0c19b5p-1, -0x1.89f0bd7d0c4bdp-1, -0x1.78d420b719e6cp-3, -0x1.f74226263f85bp-1}},
    {-0x1.33eec6d8d0012p-2, 0x1.e84d2f6d997c5p-1, {0x1.4dc5b48730494p-1, -0x1.8440a8af90852p-1, -0x1.33503ea3d40afp-3, -0x1.fa33f2f8ac07p-1}},
    {-0x1.38940f59eac75p-2, 0x1.e79021aa8beffp-1, {0x1.5467ed3da6bfp-1, -0x1.7e73201f5cf3ep-1, -0x1.dade3d1bcce99p-4, -0x1.fc8c2968435ap-1}},
    {-0x1.3d20e27e464f4p-2, 0x1.e6d3f00040ce5p-1, {0x1.5af0535c7ba19p-1, -0x1.7888947d1a9fcp-1, -0x1.4e8be86cca12ep-4, -0x1.fe4a13589a56p-1}},
    {-0x1.4194d8cbc0b16p-2, 0x1.e618d8808d9d5p-1, {0x1.615e6806256a3p-1, -0x1.728178acda45fp-1, -0x1.83a824e7e08bbp-5, -0x1.ff6d297e26a81p-1}},
    {-0x1.45ef8d0a9043fp-2, 0x1.e55f193b5a881p-1, {0x1.67b1ae5c322ebp-1, -0x1.6c5e41bd5d358p-1, -0x1.a70b69b6408dap-7, -0x1.fff513874b9eap-1}},
    {-0x1.4a309c51d2cc8p-2, 0x1.e4a6f0273086ap-1, {0x1.6de9ab88c0903p-1, -0x1.661f66df34119p-1, 0x1.60850db4df328p-6, -0x1.ffe1a837262a7p-1}},
    {-0x1.4e57a61351a02p-2, 0x1.e3f09b097a22dp-1, {0x1.7405e6c7d1268p-1, -0x1.5fc5615bb4332p-1, 0x1.ca126d78bb1ccp-5, -0x1.ff32ed720ff1p-1}},
    {-0x1.52644c267852dp-2, 0x1.e33c575e83407p-1, {0x1.7a05e9706fbfdp-1, -0x1.5950ac8bc44bep-1, 0x1.71abac17ea252p-4, -0x1.fde9183bd5a65p-1}},
    {-0x1.565632d27ca07p-2, 0x1.e28a624144b9ep-1, {0x1.7fe93efdb3b59p-1, -0x1.52c1c5ce810a8p-1, 0x1.fdddf7f6c8522p-4, -0x1.fc048ca7a1386p-1}},
    {-0x1.5a2d00d7b7753p-2, 0x1.e1daf85308fc3p-1, {0x1.85af751796b51p-1, -0x1.4c192c7fba691p-1, 0x1.44bac86bef43cp-3, -0x1.f985ddb99cad2p-1}},
    {-0x1.5de85f7830099p-2, 0x1.e12e55a2f7224p-1, {0x1.8b581b9ba143dp-1, -0x1.455761ee4a6a9p-1, 0x1.8a240e1506819p-3, -0x1.f66dcd3a56eaap-1}},
    {-0x1.6187fa7f5b349p-2, 0x1.e084b5959252ep-1, {0x1.90e2c4a56c606p-1, -0x1.3e7ce95245f94p-1, 0x1.cf15bd92f738bp-3, -0x1.f2bd4b7bf7f12p-1}},
    {-0x1.650b80491225ap-2, 0x1.dfde52cc3b615p-1, {0x1.964f0496f796ep-1, -0x1.378a47c308a82p-1, 0x1.09bd75e55d28dp-2, -0x1.ee757711565d7p-1}},
    {-0x1.6872a1c7c4ccbp-2, 0x1.df3b670cc2dd8p-1, {0x1.9b9c7220d2e4cp-1, -0x1.3080042d1c1d5p-1, 0x1.2b9f6c216019bp-2, -0x1.e9979c770455fp-1}},
    {-0x1.6bbd1289ed3f7p-2, 0x1.de9c2b2919e36p-1, {0x1.a0caa64a1bd41p-1, -0x1.295ea747fbdebp-1, 0x1.4d2679b766d28p-2, -0x1.e42535ae6e3fp-1}},
    {-0x1.6eea88beca61ap-2, 0x1.de00d6e7300eep-1, {0x1.a5d93c784d2a3p-1, -0x1.2226bb8bb654dp-1, 0x1.6e48727680108p-2, -0x1.de1fe9cb29d94p-1}},
    {-0x1.71fabd3a690ccp-2, 0x1.dd69a0e90d02dp-1, {0x1.aac7d276e09c8p-1, -0x1.1ad8cd266bbfcp-1, 0x1.8efb48d90ac27p-2, -0x1.d7898c72988d7p-1}},
    {-0x1.74ed6b7903c67p-2, 0x1.dcd6be9533ef2p-1, {0x1.af96087ec1ec5p-1, -0x1.137569f1abf68p-1, 0x1.af3511118b9a3p-2, -0x1.d0641d4e03e24p-1}},
    {-0x1.77c251a1c1efp-2, 0x1.dc4863ff5f731p-1, {0x1.b443813d92e11p-1, -0x1.0bfd2167b3b84p-1, 0x1.ceec040d47912p-2, -0x1.c8b1c76f5f22p-1}},
    {-0x1.7a793088e006fp-2, 0x1.dbbec3d1a41b1p-1, {0x1.b8cfe1dcbf92fp-1, -0x1.047084988a5cep-1, 0x1.ee16826bb9995p-2, -0x1.c074e0a8dd48fp-1}},
    {-0x1.7d11cbb14b4bdp-2, 0x1.db3a0f360797ep-1, {0x1.bd3ad2086275cp-1, -0x1.f9a04c3e018bfp-2, 0x1.06558bb4fe6bcp-1, -0x1.b7afe8d78e60fp-1}},
    {-0x1.7f8be94dbb8ecp-2, 0x1.daba75c09a928p-1, {0x1.c183fbf5f7a83p-1, -0x1.ea39342b24a9bp-2, 0x1.15503de0a473ap-1, -0x1.ae6589213b42fp-1}},
    {-0x1.81e75241568fap-2, 0x1.da40255a22c88p-1, {0x1.c5ab0c6adefbep-1, -0x1.daacec1651995p-2, 0x1.23f6cc3bd0876p-1, -0x1.a4989325bab64p-1}},
    {-0x1.8423d21fe8a08p-2, 0x1.d9cb4a2b62ce4p-1, {0x1.c9afb2c2ac405p-1, -0x1.cafca1ef87dbp-2, 0x1.3244c4d0edf87p-1, -0x1.9a4c0023fe921p-1}},
    {-0x1.8641372dbe8f1p-2, 0x1.d95c0e890c833p-1, {0x1.cd91a0f5454e5p-1, -0x1.bb2986620b647p-2, 0x1.4035d08b16a8p-1, -0x1.8f82f0131b607p-1}},
    {-0x1.883f525f2d168p-2, 0x1.d8f29ae06ae3bp-1, {0x1.d1508b9ccd63fp-1, -0x1.ab34ccbd48026p-2, 0x1.4dc5b48730492p-1, -0x1.8440a8af90854p-1}},
    {-0x1.8a1df757d22b2p-2, 0x1.d88f15a4cf7bdp-1, {0x1.d4ec29fb5d583p-1, -0x1.9b1faadd817e4p-2, 0x1.5af0535c7ba12p-1, -0x1.7888947d1aa02p-1}},
    {-0x1.8bdcfc699c7fbp-2, 0x1.d831a33dcf4c4p-1, {0x1.d8643600883ccp-1, -0x1.8aeb5914522ebp-2, 0x1.67b1ae5c322e9p-1, -0x1.6c5e41bd5d359p-1}},
    {-0x1.8d7c3a93a57fep-2, 0x1.d7da65f65a771p-1, {0x1.dbb86c4eabfd1p-1, -0x1.7a991210f9d8bp-2, 0x1.7405e6c7d126cp-1, -0x1.5fc5615bb432ep-1}},
    {-0x1.8efb8d80e9dbap-2, 0x1.d7897decb984bp-1, {0x1.dee88c400d98dp-1, -0x1.6a2a12c87e95dp-2, 0x1.7fe93efdb3b58p-1, -0x1.52c1c5ce810a9p-1}},
    {-0x1.905ad386ec6a3p-2, 0x1.d73f09037a86dp-1, {0x1.e1f457ebc0939p-1, -0x1.599f9a5da198bp-2, 0x1.8b581b9ba143cp-1, -0x1.455761ee4a6abp-1}},
    {-0x1.9199eda44ed3cp-2, 0x1.d6fb22d357c99p-1, {0x1.e4db942a59396p-1, -0x1.48faea08a9ab4p-2, 0x1.964f0496f7968p-1, -0x1.378a47c308a8ap-1}},
    {-0x1.92b8bf7f6af85p-2, 0x1.d6bde49e2128cp-1, {0x1.e79e089a69613p-1, -0x1.383d44ff05271p-2, 0x1.a0caa64a1bd3fp-1, -0x1.295ea747fbdedp-1}},
    {-0x1.93b72f64f779dp-2, 0x1.d6876542b07cbp-1, {0x1.ea3b7fa4c7515p-1, -0x1.2767f05ac55c2p-2, 0x1.aac7d276e09c2p-1, -0x1.1ad8cd266bc04p-1}},
    {-0x1.94952646c1346p-2, 0x1.d657b931f0ea4p-1, {0x1.ecb3c6809e76cp-1, -0x1.167c3301f524cp-2, 0x1.b443813d92e14p-1, -0x1.0bfd2167b3b7fp-1}},
    {-0x1.95528fba82b17p-2, 0x1.d62ef26500356p-1, {0x1.ef06ad37499c3p-1, -0x1.057b558dcca94p-2, 0x1.bd3ad20862753p-1, -0x1.f9a04c3e018dfp-2}},
    {-0x1.95ef59f8e1e2fp-2, 0x1.d60d2054707f8p-1, {0x1.f13406a7f65cap-1, -0x1.e8cd44638804fp-3, 0x1.c5ab0c6adefcp-1, -0x1.daacec165198ap-2}},
    {-0x1.966b75dc9b911p-2, 0x1.d5f24ff0b028bp-1, {0x1.f33ba88b1181p-1, -0x1.c67ec9450dcbp-3, 0x1.cd91a0f5454ddp-1, -0x1.bb2986620b668p-2}},
    {-0x1.96c6d6e1e307p-2, 0x1.d5de8b9b9ccb4p-1, {0x1.f51d6b757c122p-1, -0x1.a40dd3f995d2dp-3, 0x1.d4ec29fb5d586p-1, -0x1.9b1faadd817d9p-2}},
    {-0x1.97017325fb8afp-2, 0x1.d5d1db23458d8p-1, {0x1.f6d92adb88d4cp-1, -0x1.817d01581553ep-3, 0x1.dbb86c4eabfd3p-1, -0x1.7a991210f9d8p-2}},
    {-0x1.971b436710375p-2, 0x1.d5cc43bde0423p-1, {0x1.f86ec513c2006p-1, -0x1.5ecef0a24ec41p-3, 0x1.e1f457ebc0938p-1, -0x1.599f9a5da198fp-2}},
    {-0x1.971443044db68p-2, 0x1.d5cdc806f40ebp-1, {0x1.f9de1b5976f31p-1, -0x1.3c064351e63a5p-3, 0x1.e79e089a69615p-1, -0x1.383d44ff05266p-2}},
    {-0x1.96ec6ffe4057cp-2, 0x1.d5d667fdbb851p-1, {0x1.fb2711cf11b4cp-1, -0x1.19259ce54ac62p-3, 0x1.ecb3c6809e769p-1, -0x1.167c3301f525fp-2}},
    {-0x1.96a3caf777da4p-2, 0x1.d5e62104bf5c5p-1, {0x1.fc498f80341bdp-1, -0x1.ec5f4558f0ecep-4, 0x1.f13406a7f65c9p-1, -0x1.e8cd446388058p-3}},
    {-0x1.963a57357130ap-2, 0x1.d5fcede2aa281p-1, {0x1.fd457e639c69p-1, -0x1.a64df72b2e5fep-4, 0x1.f51d6b757c11fp-1, -0x1.a40dd3f995d55p-3}},
    {-0x1.95b01aa1c565ep-2, 0x1.d61ac6c454a7dp-1, {0x1.fe1acb5cd1379p-1, -0x1.601c9ff2f3f0ap-4, 0x1.f86ec513c2005p-1, -0x1.5ecef0a24ec49p-3}},
    {-0x1.95051dcb9bb14p-2, 0x1.d63fa14009816p-1, {0x1.fec9663d949fbp-1, -0x1.19d092d005bd1p-4, 0x1.fb2711cf11b4bp-1, -0x1.19259ce54ac8bp-3}},
    {-0x1.94396be95bb29p-2, 0x1.d66b7059fe6f9p-1, {0x1.ff5141c71e6f7p-1, -0x1.a6de49d1bca91p-5, 0x1.fd457e639c68fp-1, -0x1.a64df72b2e60fp-4}},
    {-0x1.934d12da9bc02p-2, 0x1.d69e248a002b8p-1, {0x1.ffb253ab1d635p-1, -0x1.19fb5a063ff3ep-5, 0x1.fec9663d949fbp-1, -0x1.19d092d005ba3p-4}},
    {-0x1.9240232a46234p-2, 0x1.d6d7abc24d924p-1, {0x1.ffec948c7f492p-1, -0x1.1a060c6f98fdap-6, 0x1.ffb253ab1d634p-1, -0x1.19fb5a063ffe2p-5}},
}};

SunOfDay SunOfDayAt(int day) {
  // The day must lie in 0 to 364, as the table is read without a check.
  const DayOfYear& held = kDaysOfYear[static_cast<std::size_t>(day)];
  const DayHarmonics& t = held.harmonics;
  SunOfDay sun;
  sun.sinDeclination = held.sinDeclination;
  sun.cosDeclination = held.cosDeclination;
  // In minutes, positive when the sun runs ahead of the clock. On day 0 the sines are 0 and the
  // bracket is 0.000075 + 0.001868 - 0.014615, which gives about -2.9 minutes.
  sun.equationOfTime =
      229.18 * (0.000075 + 0.001868 * t.cos1 - 0.032077 * t.sin1 - 0.014615 * t.cos2 - 0.040849 * t.sin2);
  // The factor on the solar constant for the changing distance to the sun. Day 0 gives 1.00011 +
  // 0.034221 + 0.000719, about 1.035, and so about 1415 W/m2 above the atmosphere.
  sun.eccentricity = 1.000110 + 0.034221 * t.cos1 + 0.001280 * t.sin1 + 0.000719 * t.cos2 + 0.000077 * t.sin2;
  return sun;
}

// Six instants to the hour, ten minutes apart. The tables of kInstantSteps hold the values for
// just this number, so another count needs new tables as well.
constexpr int kSunSteps = 6;
// The clock times of the instants of the hours, hour h's at [h * kSunSteps, (h + 1) * kSunSteps).
constexpr std::array<double, 24 * kSunSteps> kInstantClocks = [] {
  // The instants lie in the middle of their ten minutes: hour 12 is sampled at 12:05, 12:15 and so
  // on to 12:55. None falls on an hour's border, so no instant belongs to two hours.
  std::array<double, 24 * kSunSteps> clocks{};
  for (int h = 0; h < 24; ++h)
    for (int k = 0; k < kSunSteps; ++k)
      clocks[static_cast<std::size_t>(h * kSunSteps + k)] = h + (k + 0.5) / kSunSteps;
  return clocks;
}();
// The cosine and sine of each instant's hour angle less the day's first: instant j lies j steps
// of 2.5 degrees after instant 0, whatever the day. The values of std::cos and std::sin of
// j * (15.0 / kSunSteps) * kPi / 180.0.
struct InstantSteps {
  // Both arrays have 144 entries, and 144 steps of 2.5 degrees make one full turn.
  std::array<double, 24 * kSunSteps> cos;
  std::array<double, 24 * kSunSteps> sin;
};
// Written out to the last bit, so that the results do not hang on the mathematics library of the
// machine. Entry 0 is an angle of 0 and entry 72 half a turn; the tiny values near the quarter
// turns, where 0 might be expected, are the rounding of the library's own results and belong to
// the table.
constexpr InstantSteps kInstantSteps = {
    {0x1p+0, 0x1.ff833f9da45f7p-1, 0x1.fe0d3b41815a2p-1, 0x1.fb9ea92ec689bp-1, 0x1.f838b8c811c17p-1,
     0x1.f3dd11fb974b6p-1, 0x1.ee8dd4748bf15p-1, 0x1.e84d9692357e1p-1, 0x1.e11f642522d1cp-1, 0x1.d906bcf328d46p-1,
     0x1.d0079302dd767p-1, 0x1.c62648af65771p-1, 0x1.bb67ae8584cabp-1, 0x1.afd100eafc29p-1, 0x1.a367e59158747p-1,
     0x1.963268b572492p-1, 0x1.8836fa2cf5039p-1, 0x1.797c6a435ce84p-1, 0x1.6a09e667f3bcdp-1, 0x1.59e6f5ae6a0a7p-1,
     0x1.491b7523c161dp-1, 0x1.37af93f9513eap-1, 0x1.25abcf87c4979p-1, 0x1.1318ef2c01a5bp-1, 0x1.0000000000001p-1,
     0x1.d8d4a0e34573bp-2, 0x1.b0c2d77379853p-2, 0x1.87de2a6aea964p-2, 0x1.5e3a8748a0bf7p-2, 0x1.33ec389a5a821p-2,
     0x1.0907dc193069p-2, 0x1.bb44b13b62572p-3, 0x1.63a1a7e0b738cp-3, 0x1.0b5150f6da2d5p-3, 0x1.64fd6b8c281p-4,
     0x1.65547c4694e32p-5, 0x1.1a62633145c07p-54, -0x1.65547c4694e01p-5, -0x1.64fd6b8c28107p-4, -0x1.0b5150f6da2c9p-3,
     -0x1.63a1a7e0b7388p-3, -0x1.bb44b13b6256ep-3, -0x1.0907dc1930692p-2, -0x1.33ec389a5a81bp-2,
     -0x1.5e3a8748a0bf5p-2, -0x1.87de2a6aea962p-2, -0x1.b0c2d77379851p-2, -0x1.d8d4a0e345735p-2,
     -0x1.ffffffffffffcp-2, -0x1.1318ef2c01a58p-1, -0x1.25abcf87c4976p-1, -0x1.37af93f9513eap-1,
     -0x1.491b7523c161dp-1, -0x1.59e6f5ae6a0a7p-1, -0x1.6a09e667f3bccp-1, -0x1.797c6a435ce84p-1,
     -0x1.8836fa2cf5038p-1, -0x1.963268b572493p-1, -0x1.a367e59158745p-1, -0x1.afd100eafc29p-1, -0x1.bb67ae8584cabp-1,
     -0x1.c62648af65771p-1, -0x1.d0079302dd767p-1, -0x1.d906bcf328d46p-1, -0x1.e11f642522d1bp-1, -0x1.e84d9692357ep-1,
     -0x1.ee8dd4748bf14p-1, -0x1.f3dd11fb974b5p-1, -0x1.f838b8c811c17p-1, -0x1.fb9ea92ec689bp-1,
     -0x1.fe0d3b41815a2p-1, -0x1.ff833f9da45f7p-1, -0x1p+0, -0x1.ff833f9da45f7p-1, -0x1.fe0d3b41815a2p-1,
     -0x1.fb9ea92ec689cp-1, -0x1.f838b8c811c17p-1, -0x1.f3dd11fb974b6p-1, -0x1.ee8dd4748bf16p-1,
     -0x1.e84d9692357e1p-1, -0x1.e11f642522d1cp-1, -0x1.d906bcf328d48p-1, -0x1.d0079302dd768p-1,
     -0x1.c62648af65772p-1, -0x1.bb67ae8584caap-1, -0x1.afd100eafc291p-1, -0x1.a367e59158749p-1,
     -0x1.963268b572492p-1, -0x1.8836fa2cf5039p-1, -0x1.797c6a435ce88p-1, -0x1.6a09e667f3bcep-1,
     -0x1.59e6f5ae6a0a8p-1, -0x1.491b7523c161ep-1, -0x1.37af93f9513ecp-1, -0x1.25abcf87c497bp-1,
     -0x1.1318ef2c01a5ep-1, -0x1.0000000000004p-1, -0x1.d8d4a0e34574p-2, -0x1.b0c2d7737985cp-2, -0x1.87de2a6aea95ep-2,
     -0x1.5e3a8748a0c01p-2, -0x1.33ec389a5a82ap-2, -0x1.0907dc193068ep-2, -0x1.bb44b13b6256fp-3,
     -0x1.63a1a7e0b7389p-3, -0x1.0b5150f6da2d2p-3, -0x1.64fd6b8c28108p-4, -0x1.65547c4694e24p-5,
     -0x1.a79394c9e8a0ap-53, 0x1.65547c4694defp-5, 0x1.64fd6b8c280eep-4, 0x1.0b5150f6da2e4p-3, 0x1.63a1a7e0b737cp-3,
     0x1.bb44b13b62562p-3, 0x1.0907dc1930697p-2, 0x1.33ec389a5a815p-2, 0x1.5e3a8748a0bebp-2, 0x1.87de2a6aea967p-2,
     0x1.b0c2d77379856p-2, 0x1.d8d4a0e34572cp-2, 0x1.0000000000001p-1, 0x1.1318ef2c01a5bp-1, 0x1.25abcf87c4978p-1,
     0x1.37af93f9513e9p-1, 0x1.491b7523c161cp-1, 0x1.59e6f5ae6a0a6p-1, 0x1.6a09e667f3bcbp-1, 0x1.797c6a435ce83p-1,
     0x1.8836fa2cf5037p-1, 0x1.963268b57249p-1, 0x1.a367e59158745p-1, 0x1.afd100eafc28ep-1, 0x1.bb67ae8584ca8p-1,
     0x1.c62648af65772p-1, 0x1.d0079302dd765p-1, 0x1.d906bcf328d47p-1, 0x1.e11f642522d1cp-1, 0x1.e84d9692357dfp-1,
     0x1.ee8dd4748bf15p-1, 0x1.f3dd11fb974b6p-1, 0x1.f838b8c811c16p-1, 0x1.fb9ea92ec689bp-1, 0x1.fe0d3b41815a2p-1,
     0x1.ff833f9da45f7p-1},
    {0x0p+0, 0x1.65547c4694e11p-5, 0x1.64fd6b8c28102p-4, 0x1.0b5150f6da2dp-3, 0x1.63a1a7e0b7389p-3,
     0x1.bb44b13b62571p-3, 0x1.0907dc193069p-2, 0x1.33ec389a5a81ep-2, 0x1.5e3a8748a0bf5p-2, 0x1.87de2a6aea963p-2,
     0x1.b0c2d77379853p-2, 0x1.d8d4a0e345738p-2, 0x1.fffffffffffffp-2, 0x1.1318ef2c01a5bp-1, 0x1.25abcf87c4978p-1,
     0x1.37af93f9513eap-1, 0x1.491b7523c161cp-1, 0x1.59e6f5ae6a0a7p-1, 0x1.6a09e667f3bccp-1, 0x1.797c6a435ce85p-1,
     0x1.8836fa2cf5039p-1, 0x1.963268b572492p-1, 0x1.a367e59158747p-1, 0x1.afd100eafc29p-1, 0x1.bb67ae8584caap-1,
     0x1.c62648af6577p-1, 0x1.d0079302dd767p-1, 0x1.d906bcf328d46p-1, 0x1.e11f642522d1bp-1, 0x1.e84d9692357ep-1,
     0x1.ee8dd4748bf15p-1, 0x1.f3dd11fb974b6p-1, 0x1.f838b8c811c17p-1, 0x1.fb9ea92ec689bp-1, 0x1.fe0d3b41815a2p-1,
     0x1.ff833f9da45f7p-1, 0x1p+0, 0x1.ff833f9da45f7p-1, 0x1.fe0d3b41815a2p-1, 0x1.fb9ea92ec689cp-1,
     0x1.f838b8c811c17p-1, 0x1.f3dd11fb974b6p-1, 0x1.ee8dd4748bf15p-1, 0x1.e84d9692357e1p-1, 0x1.e11f642522d1cp-1,
     0x1.d906bcf328d46p-1, 0x1.d0079302dd768p-1, 0x1.c62648af65772p-1, 0x1.bb67ae8584cabp-1, 0x1.afd100eafc291p-1,
     0x1.a367e59158749p-1, 0x1.963268b572492p-1, 0x1.8836fa2cf5039p-1, 0x1.797c6a435ce85p-1, 0x1.6a09e667f3bcdp-1,
     0x1.59e6f5ae6a0a8p-1, 0x1.491b7523c161ep-1, 0x1.37af93f9513e8p-1, 0x1.25abcf87c497bp-1, 0x1.1318ef2c01a5ap-1,
     0x1.fffffffffffffp-2, 0x1.d8d4a0e345738p-2, 0x1.b0c2d77379854p-2, 0x1.87de2a6aea965p-2, 0x1.5e3a8748a0bf8p-2,
     0x1.33ec389a5a822p-2, 0x1.0907dc1930695p-2, 0x1.bb44b13b6257cp-3, 0x1.63a1a7e0b7387p-3, 0x1.0b5150f6da2dp-3,
     0x1.64fd6b8c28124p-4, 0x1.65547c4694e1bp-5, 0x1.1a62633145c07p-53, -0x1.65547c4694e38p-5, -0x1.64fd6b8c280f2p-4,
     -0x1.0b5150f6da2c7p-3, -0x1.63a1a7e0b738ep-3, -0x1.bb44b13b62573p-3, -0x1.0907dc1930689p-2,
     -0x1.33ec389a5a81dp-2, -0x1.5e3a8748a0bf4p-2, -0x1.87de2a6aea959p-2, -0x1.b0c2d7737985p-2, -0x1.d8d4a0e345735p-2,
     -0x1.0000000000001p-1, -0x1.1318ef2c01a58p-1, -0x1.25abcf87c4976p-1, -0x1.37af93f9513eap-1,
     -0x1.491b7523c161cp-1, -0x1.59e6f5ae6a0a3p-1, -0x1.6a09e667f3bccp-1, -0x1.797c6a435ce83p-1,
     -0x1.8836fa2cf5038p-1, -0x1.963268b57249p-1, -0x1.a367e59158745p-1, -0x1.afd100eafc28ep-1, -0x1.bb67ae8584ca8p-1,
     -0x1.c62648af6576fp-1, -0x1.d0079302dd765p-1, -0x1.d906bcf328d47p-1, -0x1.e11f642522d1ap-1,
     -0x1.e84d9692357dfp-1, -0x1.ee8dd4748bf15p-1, -0x1.f3dd11fb974b6p-1, -0x1.f838b8c811c17p-1,
     -0x1.fb9ea92ec689bp-1, -0x1.fe0d3b41815a2p-1, -0x1.ff833f9da45f7p-1, -0x1p+0, -0x1.ff833f9da45f7p-1,
     -0x1.fe0d3b41815a2p-1, -0x1.fb9ea92ec689bp-1, -0x1.f838b8c811c18p-1, -0x1.f3dd11fb974b7p-1,
     -0x1.ee8dd4748bf14p-1, -0x1.e84d9692357e2p-1, -0x1.e11f642522d1dp-1, -0x1.d906bcf328d45p-1,
     -0x1.d0079302dd767p-1, -0x1.c62648af65774p-1, -0x1.bb67ae8584caap-1, -0x1.afd100eafc29p-1, -0x1.a367e59158747p-1,
     -0x1.963268b572492p-1, -0x1.8836fa2cf503ap-1, -0x1.797c6a435ce86p-1, -0x1.6a09e667f3bcep-1,
     -0x1.59e6f5ae6a0a9p-1, -0x1.491b7523c161fp-1, -0x1.37af93f9513ecp-1, -0x1.25abcf87c497cp-1,
     -0x1.1318ef2c01a5ep-1, -0x1.0000000000004p-1, -0x1.d8d4a0e345733p-2, -0x1.b0c2d7737985dp-2,
     -0x1.87de2a6aea95fp-2, -0x1.5e3a8748a0bf3p-2, -0x1.33ec389a5a82bp-2, -0x1.0907dc193068fp-2,
     -0x1.bb44b13b62571p-3, -0x1.63a1a7e0b73abp-3, -0x1.0b5150f6da2d4p-3, -0x1.64fd6b8c2810dp-4,
     -0x1.65547c4694dadp-5},
};

// The same steps by instant within the hour, then hour: step k of hour h at [k * 24 + h], so that
// two hours side by side take their k-th instants in one load.
constexpr InstantSteps kInstantStepsByHour = [] {
  // Turns hour-by-instant into instant-by-hour. Instant 2 of hour 10 is read at 10 x 6 + 2 = 62
  // and stored at 2 x 24 + 10 = 58, beside instant 2 of hour 11 at 59, which is what a vector load
  // needs.
  InstantSteps byHour{};
  for (int h = 0; h < 24; ++h)
    for (int k = 0; k < kSunSteps; ++k) {
      byHour.cos[static_cast<std::size_t>(k * 24 + h)] = kInstantSteps.cos[static_cast<std::size_t>(h * kSunSteps + k)];
      byHour.sin[static_cast<std::size_t>(k * 24 + h)] = kInstantSteps.sin[static_cast<std::size_t>(h * kSunSteps + k)];
    }
  return byHour;
}();

// The 24 hours of a day from `hours` on set to +0, whose bits are all 0: in one fill of the whole
// day, which g++ would otherwise make an hour at a time.
QN7_HOT inline void NoSunAllDay(double* hours) { std::memset(hours, 0, 24 * sizeof(double)); }

// A day's sun at its instants: the sine of the altitude base + swing x the cosine of the hour
// angle, that cosine from the day's first instant's cosine and sine and the instant's step after
// it, and the radiation above the atmosphere `top` x that sine where it is above 0.
struct SunOfInstants {
  double base, swing, top, cosFirst, sinFirst;
};

// The hourly means of hours a..b (0 <= a <= b <= 23) into hours[a..b], W hours side by side, each
// hour's instants in their order, each with the operations it takes alone. The last W hours may
// reach beyond b, or begin before a so as to end at 23: any hour summed comes out as its own sun,
// which is 0 for an hour the sun does not reach. std::max(x, 0.0) is x < 0 ? 0 : x.
template <class V, int W>
QN7_HOT inline void HoursOfSun(const SunOfInstants& sun, int a, int b, double* hours) {
  const InstantSteps& byHour = kInstantStepsByHour;
  V byCos, bySin, base, swing, top;
  for (int l = 0; l < W; ++l) {
    byCos[l] = sun.cosFirst;
    bySin[l] = sun.sinFirst;
    base[l] = sun.base;
    swing[l] = sun.swing;
    top[l] = sun.top;
  }
  const V zero = {};
  for (int from = a; from <= b; from += W) {
    // Moves the last vector back so that it ends at hour 23. With two lanes and hours 5 to 9 the
    // vectors start at 5, 7 and 9, and the last also writes hour 10; for a range ending at 23 a
    // start at 23 becomes 22, and hour 22 is computed again to the same value.
    const int h = std::min(from, 24 - W);
    V sum = {};
#pragma GCC unroll 6
    for (int k = 0; k < kSunSteps; ++k) {
      const std::size_t j = static_cast<std::size_t>(k * 24 + h);
      V c, s;
      LoadLanes(c, &byHour.cos[j]);
      LoadLanes(s, &byHour.sin[j]);
      // The cosine of a sum of two angles: the day's first hour angle plus the fixed step. Base
      // and swing then turn it into the sine of the sun's altitude.
      const V sinAltitude = base + swing * (byCos * c - bySin * s);
      // Below the horizon the instant adds 0. Clamping each instant and not the hour's mean gives
      // the hour of sunrise its true part: with three of six instants above the horizon, only
      // those three count.
      sum += top * (sinAltitude < zero ? zero : sinAltitude);
    }
    const V mean = sum / static_cast<double>(kSunSteps);
    std::memcpy(hours + h, &mean, sizeof mean);
  }
}

#if defined(__x86_64__)
// Four hours side by side where the processor has the registers for them (and no fused
// multiply-add, which would round otherwise).
__attribute__((target("avx2"))) void FourHoursOfSun(const SunOfInstants& sun, int a, int b, double* hours) {
  HoursOfSun<Four, 4>(sun, a, b, hours);
}
#endif

// The hourly means into g0[0..kClimateYearHours): each hour's mean of kSunSteps instants. An
// instant's cosine comes from the day's first instant's cosine and sine and its steps after it
// (to an ulp or two of the cosine of its own angle), so a day takes two cosines, not 144. Only the
// hours with an instant within a step beyond sunrise or sunset are summed: every instant of the
// others is below the horizon by far more than a rounding and would add a zero.
void ExtraterrestrialInto(double latitude, double longitude, double* g0, SunlitHours& sunlit) {
  // Fills g0 with the radiation on a horizontal surface above the atmosphere in W/m2, and sunlit
  // with the clock hours between which a day has any. All 24 hours of each day are written, with
  // zeros where there is no sun, because the caller's memory may be uninitialised. The work is
  // kept small by finding the daylight window first and summing only inside it.
  const double phi = latitude * kPi / 180.0;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  constexpr double kStep = (15.0 / kSunSteps) * kPi / 180.0;
  constexpr int kInstants = 24 * kSunSteps;
#if defined(__x86_64__)
  const bool fourAtOnce = FourWideRoad();
#endif
  for (int day = 0; day < kYearDays; ++day) {
    const SunOfDay sun = SunOfDayAt(day);
    double* hours = g0 + day * 24;
    // Clock time is standard time of UTC+1 (meridian 15 degrees east).
    const double solarOffsetHours = (4.0 * (longitude - 15.0) + sun.equationOfTime) / 60.0;
    // The sine of the altitude is base + swing x cos(hour angle). Base holds the part that stays
    // the same through the day, swing the part that turns, so a day's highest and lowest sun
    // follow from these two numbers alone.
    const double base = sinPhi * sun.sinDeclination;
    const double swing = cosPhi * sun.cosDeclination;
    const double top = kSolarConstant * sun.eccentricity;
    // The sun below the horizon all day (polar night): its highest sine of altitude, base +
    // |swing| (at noon, or at midnight for a latitude beyond a pole), below 0 with room to spare.
    std::array<int, 2>& lit = sunlit[static_cast<std::size_t>(day)];
    if (base + std::fabs(swing) < -1e-9) {
      NoSunAllDay(hours);
      // First after last marks an empty range. Loops over the sunlit hours then run zero times
      // without a test for polar night.
      lit = {1, 0};
      continue;
    }
    // The hour angle of the day's first instant in radians, 0 when the sun stands in the south. At
    // 15 degrees east with no equation of time, 00:05 gives (0.0833 - 12) x 15 = -178.75 degrees.
    // Each degree further east adds 4 minutes, so at 18 degrees east the sun is 12 minutes earlier
    // by the clock.
    const double first = (kInstantClocks[0] + solarOffsetHours - 12.0) * 15.0 * kPi / 180.0;
    // Both of one reduction of the angle: the library's sine and cosine of it to the bit.
    double sinFirst, cosFirst;
    sincos(first, &sinFirst, &cosFirst);
    const SunOfInstants instants = {base, swing, top, cosFirst, sinFirst};
    const auto hoursOfSun = [&](int a, int b) {
#if defined(__x86_64__)
      if (fourAtOnce) return FourHoursOfSun(instants, a, b, hours);
#endif
      HoursOfSun<Two, 2>(instants, a, b, hours);
    };
    // The sun's instants, counted from instant 0, lie within the sunset hour angle of noon's (once
    // round the clock), and a step more; the hours without one get nothing. Under a midnight sun,
    // close to a pole or at a place not a number, every hour is summed.
    const double cosSunset = -base / swing;
    // Half the day's length counted in instants, with one more for rounding. If the cosine of the
    // sunset angle is outside -1 to 1, or the swing is practically 0, there is no sunset to
    // compute and the width becomes the whole day, which leads to the branch that sums every hour.
    // At the equinox it is 90 / 2.5 + 1 = 37.
    const double halfWidth = swing > 1e-9 && cosSunset > -1.0 && cosSunset < 1.0
                                 ? std::acos(cosSunset) / kStep + 1.0
                                 : static_cast<double>(kInstants);
    // The place of solar noon among the day's instants. In the example of -178.75 degrees it is
    // 71.5, midway between 11:55 and 12:05. The next line brings it into 0 to 144 for places whose
    // noon would fall outside the day.
    double noon = -first / kStep;
    noon -= kInstants * std::floor(noon / kInstants);
    // With noon at 71.5 and a half width of 37 the first hour is floor(34.5 / 6) = 5 and the last
    // floor(108.5 / 6) = 18. Both can still lie outside 0 to 23 at this point.
    const double firstHour = std::floor((noon - halfWidth) / kSunSteps);
    const double lastHour = std::floor((noon + halfWidth) / kSunSteps);
    lit = {0, 23};
    // The negated test also takes the case where a bound is not a number. A window of nearly a
    // whole day is summed completely, since its two ends could otherwise meet on the clock and an
    // hour be handled twice.
    if (!(lastHour - firstHour < 23.0)) {
      hoursOfSun(0, 23);
      continue;
    }
    NoSunAllDay(hours);
    // An hour before the day's first or after its last is the same clock hour of the turn before
    // or after (the hours are fewer than 24, so at most one end passes).
    const int from = static_cast<int>(firstHour), to = static_cast<int>(lastHour);
    // Three pieces cover a window that crosses midnight. From -2 to 15 the first call sums hours 0
    // to 15, the second hours 22 and 23; the third serves a window that runs past 23. The hours
    // between keep the zeros written above.
    if (std::max(from, 0) <= std::min(to, 23)) hoursOfSun(std::max(from, 0), std::min(to, 23));
    if (from + 24 <= 23) hoursOfSun(from + 24, 23);
    if (to - 24 >= 0) hoursOfSun(0, to - 24);
    // A window that crosses midnight keeps the range 0 to 23, because its hours are not one
    // unbroken run. The loops after this trim hours of exactly 0 from both ends; zeros in the
    // middle may remain and are harmless in the sums.
    if (from >= 0 && to <= 23) lit = {from, to};
    while (lit[0] <= lit[1] && hours[lit[0]] == 0.0) ++lit[0];
    while (lit[1] >= lit[0] && hours[lit[1]] == 0.0) --lit[1];
  }
}

// The seasonal cosine, 1 in mid-January: winter's weight and the season's swing take it. The
// cosine is even, so day d's is the first harmonic of day |d - 14|.
double SeasonCosine(int d) {
  // Day 14 gives 1. The table covers day 0 to 364, and |d - 14| reaches at most 350, so the index
  // stays inside it.
  return kDaysOfYear[static_cast<std::size_t>(d < 14 ? 14 - d : d - 14)].harmonics.cos1;
}

// The daily cosine at the middle of each clock hour, highest at clock time `peak` (hours).
std::array<double, 24> DailyCosines(double peak) {
  // Each value is taken at the middle of its hour, so a peak at 15 is shared by hours 14 and 15,
  // both with the cosine of 7.5 degrees, about 0.991. The coolest hours lie twelve hours away.
  std::array<double, 24> c{};
  for (int h = 0; h < 24; ++h) c[static_cast<std::size_t>(h)] = std::cos(2.0 * kPi * (h + 0.5 - peak) / 24.0);
  return c;
}

}  // namespace

// In radians, with day 0 as 1 January. It evaluates the series afresh and so serves as the
// yardstick for the sines and cosines held in kDaysOfYear.
double SunDeclinationOnDay(int day) { return DeclinationOf(HarmonicsOfDay(day), day); }

std::vector<double> ClimateYearWeatherNormals(std::uint64_t seed, int count) {
  // The same generator and the same sequence as in GenerateClimateYear: the numbers returned are
  // the first ones a year with this seed is built from. A count of 0 or less gives an empty list.
  Random random(seed);
  std::vector<double> normals(static_cast<std::size_t>(std::max(count, 0)));
  for (double& x : normals) x = random.Normal();
  return normals;
}

std::vector<double> ExtraterrestrialHourly(double latitude, double longitude) {
  // One value per hour of the year; the sunlit ranges that ExtraterrestrialInto also reports are
  // not passed on.
  std::vector<double> g0(kClimateYearHours);
  SunlitHours sunlit;
  ExtraterrestrialInto(latitude, longitude, g0.data(), sunlit);
  return g0;
}

SyntheticClimateYear GenerateClimateYear(const MonthlyNormals& normals, double latitude, double longitude,
                                         std::uint64_t seed, ClimateYearFields fields) {
  // Builds a year in dependent stages: daily temperature, daily clearness tied to it, hourly
  // radiation, hourly temperature, then humidity from that temperature, and wind. Several stages
  // draw from the one stream, in that order. The first takes 1 + 30 + 365 normal numbers, the
  // second 1 + 365, the third 1 + 8760, so the number of draws depends neither on the place nor on
  // the normals.
  static const std::array<int, 12> start = MonthStartDays();
  static const std::array<double, 24> kTemperatureCycle = DailyCosines(15.0);
#if defined(__x86_64__)
  // Whether the hours go four at a time (each hour as alone).
  const bool fourAtOnce = FourWideRoad();
#endif
  Random random(seed);

  // ---- Daily mean temperature: the normal curve plus weather that averages out per month.
  const DayArray normalTemp = SmoothDaily(normals.meanTemp);
  // The yearly swing from January to July, at least 8 K. Kiruna's normals give 13.8 + 12.3 = 26.1
  // and a winter spread of about 5.7 K, Falsterbo's 16.0 and about 3.5 K. Both lie above the fixed
  // summer spread.
  const double amplitude = std::max(8.0, normals.meanTemp[6] - normals.meanTemp[0]);
  const double sigmaWinter = 0.22 * amplitude;  // day-to-day spread grows with continentality
  constexpr double kSigmaSummer = 2.2;
  DayArray sigma;
  DayArray anomaly;
  {
    Ar1 weather(0.8, random);
    // After 30 steps the first value weighs 0.8^30, about 0.001. The count is part of the seed's
    // sequence: another count would shift every later draw and give another year.
    for (int w = 0; w < 30; ++w) weather.Next();  // forget the start
    for (int d = 0; d < kYearDays; ++d) {
      // Weight of winter on a day: 1 in mid-January, 0 in mid-July.
      const double winter = 0.5 * (1.0 + SeasonCosine(d));
      // Runs from the winter spread in mid-January to 2.2 K in mid-July. It is kept for each day
      // because the clearness below divides the anomaly by it.
      sigma[d] = kSigmaSummer + (sigmaWinter - kSigmaSummer) * winter;
      const double x = weather.Next();
      // Winter cold spells reach further below the mean than mild spells above it.
      const double skew = x < 0.0 ? 1.0 + 0.25 * winter * -x : 1.0;
      // In mid-January a draw of -2 gets a skew of 1.5 and lands 3 spreads below normal, while +2
      // lands 2 spreads above. In mid-July the winter weight is about 0 and both sides are alike.
      anomaly[d] = sigma[d] * x * skew;
    }
    // The random anomalies of a month do not average to 0, and the skew pulls winter months down
    // further. These means measure the surplus that is to be removed.
    std::array<double, 12> monthMean{};
    for (int m = 0; m < 12; ++m) {
      for (int d = start[m]; d < start[m] + kMonthDays[m]; ++d) monthMean[m] += anomaly[d];
      monthMean[m] /= kMonthDays[m];
    }
    // Subtracting the surplus as a smooth curve, and not as one number per month, avoids a step in
    // temperature on the first of a month. The monthly means then lie close to the normals; the
    // last rest is removed on the hourly values.
    const DayArray correction = SmoothDaily(monthMean);
    for (int d = 0; d < kYearDays; ++d) anomaly[d] -= correction[d];
  }
  DayArray dailyTemp;
  for (int d = 0; d < kYearDays; ++d) dailyTemp[d] = normalTemp[d] + anomaly[d];

  // The hourly working values: the radiation above the atmosphere, the global radiation and the
  // temperature (every hour is written before it is read).
  const auto work = std::make_unique_for_overwrite<double[]>(3 * kClimateYearHours);
  // Three years of hours in one block, one after the other and not initialised. The humidity stage
  // at the end still reads temp, so the block has to live until the function returns.
  double* const g0 = work.get();
  double* const global = g0 + kClimateYearHours;
  double* const temp = global + kClimateYearHours;

  // ---- Daily clearness: tied to the temperature anomaly (clear winter days are cold, clear
  // summer days warm), scaled so every month receives its normal radiation.
  SunlitHours sunlit;
  ExtraterrestrialInto(latitude, longitude, g0, sunlit);
  // The hours without sun add zeros, which leave the sums as they are.
  DayArray g0Day;
  // Hourly means in W/m2 summed over the hours give Wh/m2 for the day. On a day of polar night the
  // loop does not run and the sum is 0.
  for (int d = 0; d < kYearDays; ++d) {
    double sum = 0.0;
    for (int h = sunlit[d][0]; h <= sunlit[d][1]; ++h) sum += g0[d * 24 + h];
    g0Day[d] = sum;
  }
  DayArray clearness;
  std::array<double, 12> meanClearness{};
  DayArray cloudNoise;
  {
    Ar1 clouds(0.45, random);
    for (int d = 0; d < kYearDays; ++d) {
      // The tie between temperature and clear sky: -0.45 in mid-January, when a cold day tends to
      // be clear, through 0 in spring and autumn to about +0.45 in mid-July.
      const double rho = -0.45 * SeasonCosine(d);
      const double zt = anomaly[d] / sigma[d];
      cloudNoise[d] = clouds.Next();
      // Mixes the day's temperature anomaly with independent noise; the root keeps the variance of
      // the mix at that of its parts. The noise is stored because months without radiation use it
      // for the daily temperature range.
      const double z = rho * zt + std::sqrt(1.0 - rho * rho) * cloudNoise[d];
      constexpr double kSpread = 0.5;
      // A log-normal factor, so it is positive on every day. Subtracting 0.125 makes its mean 1
      // for a standard normal z, and the scaling that follows starts close to its goal.
      clearness[d] = std::exp(kSpread * z - 0.5 * kSpread * kSpread);
    }
    for (int m = 0; m < 12; ++m) {
      const int d0 = start[m];
      const int d1 = d0 + kMonthDays[m];
      // From kWh/m2 to Wh/m2, the unit of the daily sums.
      const double target = normals.globalKWh[m] * 1000.0;
      double available = 0.0;
      for (int d = d0; d < d1; ++d) available += g0Day[d];
      // Without sun above the horizon, or with a normal of 0, nothing can be shared out and the
      // division below would fail. The month's mean clearness stays 0, which the temperature range
      // later takes as the sign to use the cloud noise.
      if (available <= 0.0 || target <= 0.0) {
        for (int d = d0; d < d1; ++d) clearness[d] = 0.0;
        continue;
      }
      meanClearness[m] = target / available;
      for (int d = d0; d < d1; ++d) clearness[d] *= meanClearness[m];
      // A day cut at 0.76 loses radiation that the month still needs. Each round spreads the lack
      // over the days by one common factor, which may push others to the limit, hence several
      // rounds. If the target is higher than the limit allows, the rounds end with the days at the
      // limit and the month short of its normal.
      for (int iteration = 0; iteration < 12; ++iteration) {
        double sum = 0.0;
        for (int d = d0; d < d1; ++d) sum += clearness[d] * g0Day[d];
        if (sum <= 0.0) break;
        const double f = target / sum;
        // Once every day is at most the highest clearness, a factor of exactly 1 leaves the month
        // as it is, and every iteration after it would too.
        if (f == 1.0 && iteration > 0) break;
        for (int d = d0; d < d1; ++d) clearness[d] = std::min(kMaxDailyClearness, clearness[d] * f);
      }
    }
  }

  // ---- Hourly global radiation: the day's sum spread by the sun's height, with passing clouds.
  {
    Ar1 passing(0.7, random);
    for (int d = 0; d < kYearDays; ++d) {
      // The day's clearness as a share of the highest allowed, 0 for a dark day and 1 for a fully
      // clear one.
      const double q = std::clamp(clearness[d] / kMaxDailyClearness, 0.0, 1.0);
      // The strength of the passing clouds: 0 at both ends and 1.4 x 0.25 = 0.35 for a day halfway
      // between.
      const double v = 1.4 * q * (1.0 - q);  // clouds vary most on half-clear days
      const double daySum = clearness[d] * g0Day[d];
      std::array<double, 24> weight;
      const double* const above = g0 + d * 24;
      double* const hours = global + d * 24;
      // Every hour draws its cloud, sun or not, so that the weather after it stays the same.
      std::array<double, 24> eta;
      // Draws 24 numbers whatever the daylight is. Drawing for sunlit hours alone would make the
      // stream depend on the latitude, and the humidity and wind after it would change with the
      // place.
      passing.Next(eta.data(), eta.size());
      const int first = sunlit[d][0], last = sunlit[d][1];
      // The usual route, which touches only the sunlit hours. The conditions let through finite,
      // non-negative amounts; other values, such as those from normals that are not numbers, go
      // the long way below so that they spread as the plain formula would spread them.
      if (v >= 0.0 && daySum >= 0.0 && daySum <= std::numeric_limits<double>::max()) {
        // A clear or a dark day's clouds weigh exp(0 x eta - 0) = exp(+-0), exactly 1: every
        // cloud is a finite number.
        std::array<double, 24> cloud;
        if (v == 0.0) {
          for (int h = first; h <= last; ++h) cloud[h] = 1.0;
        } else {
          // Half the variance of the exponent. Subtracting it keeps the cloud factor at a mean of
          // 1, so the noise moves radiation between hours without favouring days with strong
          // variation.
          const double damping = 0.5 * v * v;
          for (int h = first; h <= last; ++h) cloud[h] = above[h] == 0.0 ? 0.0 : std::exp(v * eta[h] - damping);
        }
        double weightSum = 0.0;
        for (int h = first; h <= last; ++h) {
          weight[h] = above[h] == 0.0 ? 0.0 : above[h] * cloud[h];
          weightSum += weight[h];
        }
        // The block was not initialised, so the night hours need their zeros here. It stands
        // before the test for an empty sum, since a day that is skipped must be zero as well.
        NoSunAllDay(hours);
        if (weightSum <= 0.0) continue;
        // Each hour gets its part of the day's sum by weight, but at most 0.85 of what arrives
        // above the atmosphere. What the limit cuts off is missing from the day and is given back
        // month by month below.
        for (int h = first; h <= last; ++h)
          hours[h] = std::min(daySum * weight[h] / weightSum, kMaxHourlyClearness * above[h]);
        continue;
      }
      double weightSum = 0.0;
      for (int h = 0; h < 24; ++h) {
        // No sun weighs nothing whatever the cloud (v is at most 0.35, so the factor is finite).
        weight[h] = above[h] == 0.0 && v >= 0.0 ? 0.0 : above[h] * std::exp(v * eta[h] - 0.5 * v * v);
        weightSum += weight[h];
      }
      // Such a day's every hour may have radiation.
      sunlit[d] = {0, 23};
      if (weightSum <= 0.0) {
        NoSunAllDay(hours);
        continue;
      }
      for (int h = 0; h < 24; ++h) hours[h] = std::min(daySum * weight[h] / weightSum, kMaxHourlyClearness * above[h]);
    }
    // What the caps took, given back to the month's other hours. An hour before a day's first
    // sunlit one or after its last is 0, which adds nothing to a sum, with a cap of 0: only the
    // sunlit hours are summed, in their order, and scaled, until a factor that is not a finite
    // number of 0 or more takes every hour from then on.
    for (int m = 0; m < 12; ++m) {
      const int d0 = start[m];
      const int d1 = d0 + kMonthDays[m];
      bool everyHour = false;
      double sum = 0.0;
      // The first sum is taken here; after that ScaleUnderCaps returns the new sum with each
      // scaling, and the hours need not be read again.
      for (int d = d0; d < d1; ++d)
        for (int i = d * 24 + sunlit[d][0]; i <= d * 24 + sunlit[d][1]; ++i) sum += global[i];
      for (int iteration = 0; iteration < 4; ++iteration) {
        if (sum <= 0.0) break;
        // The factor that would bring the month to its normal: a normal of 100 kWh/m2 against a
        // sum of 98000 Wh/m2 gives about 1.02. Hours already at their limit do not follow, so the
        // result can fall short again and up to four rounds are made.
        const double f = normals.globalKWh[m] * 1000.0 / sum;
        // Every hour is at most its cap already, so a factor of exactly 1 leaves the month as it
        // is, and every iteration after it would too.
        if (f == 1.0) break;
        // Once set it stays set for the month. After a factor that is not finite, hours outside
        // the sunlit range may no longer be 0, and later rounds must not skip them.
        everyHour = everyHour || !(f >= 0.0 && f <= std::numeric_limits<double>::max());
#if defined(__x86_64__)
        if (fourAtOnce) {
          sum = ScaleUnderCapsOfFour(global, g0, sunlit, d0, d1, everyHour, f);
          continue;
        }
#endif
        sum = ScaleUnderCaps<Two>(global, g0, sunlit, d0, d1, everyHour, f);
      }
    }
  }

  SyntheticClimateYear year;
  // Must come before the split: SplitRadiation writes only hours with sun and leaves the others as
  // they are.
  YearOfZeros({&year.temperature, &year.direct, &year.diffuse});

  // ---- Radiation split into direct and diffuse on the horizontal (an hour without sun has none).
#if defined(__x86_64__)
  if (fourAtOnce)
    SplitRadiationOfFour(global, g0, sunlit, year.direct.data(), year.diffuse.data());
  else
#endif
    SplitRadiation<Two>(global, g0, sunlit, year.direct.data(), year.diffuse.data());

  // ---- Hourly temperature: the daily means joined smoothly, a daily cycle whose range follows
  // the normal and the day's clearness, then each month set exactly on its normal mean.
  const DayArray normalRange = SmoothDaily(normals.dailyRange);
  DayArray range;
  for (int m = 0; m < 12; ++m) {
    for (int d = start[m]; d < start[m] + kMonthDays[m]; ++d) {
      double factor;
      // On a day as clear as its month's average the factor is 0.45 + 0.55 = 1. Twice as clear
      // gives 1.55, and beyond about 2.1 times the limit of 1.6 holds; a heavily clouded day comes
      // near 0.45. In a month or on a day without radiation there is no clearness to compare, and
      // the stored noise takes its place.
      if (meanClearness[m] > 0.0 && clearness[d] > 0.0)
        factor = std::clamp(0.45 + 0.55 * clearness[d] / meanClearness[m], 0.35, 1.6);
      else
        factor = std::clamp(1.0 + 0.3 * cloudNoise[d], 0.4, 1.6);
      range[d] = normalRange[d] * factor;
    }
  }
#if defined(__x86_64__)
  if (fourAtOnce)
    TemperatureHoursOfFour(dailyTemp, range, kTemperatureCycle, temp);
  else
#endif
    TemperatureHours<Two>(dailyTemp, range, kTemperatureCycle, temp);
  for (int m = 0; m < 12; ++m) {
    const int h0 = start[m] * 24;
    const int h1 = h0 + kMonthDays[m] * 24;
    double sum = 0.0;
#pragma GCC unroll 8
    for (int i = h0; i < h1; ++i) sum += temp[i];
    // Interpolating between days moves the monthly means slightly. This one shift sets the month's
    // mean on its normal before the values are rounded to tenths. Without it the climate's mean
    // temperature would drift from the table.
    const double shift = normals.meanTemp[m] - sum / static_cast<double>(h1 - h0);
#if defined(__x86_64__)
    if (fourAtOnce) {
      ShiftToTenthsOfFour(temp + h0, shift, year.temperature.data() + h0, h1 - h0);
      continue;
    }
#endif
    ShiftToTenths<Two>(temp + h0, shift, year.temperature.data() + h0, h1 - h0);
  }
  // The humidity's and the wind's weather come last in the seed's sequence: what comes before
  // is the same without them.
  if (fields == ClimateYearFields::kTemperatureAndRadiation) return year;
  // Filled only when all fields are asked for. A year made for temperature and radiation alone
  // comes back with these three untouched, so it must not be given to TestYearFileText, which
  // reads them for each hour.
  YearOfZeros({&year.humidity, &year.windSpeed, &year.windDirection});

  // ---- Relative humidity from a daily dew point and the hour's temperature.
  {
    std::array<double, 12> monthlyHumidity{};
    for (int m = 0; m < 12; ++m)
      monthlyHumidity[m] = std::clamp(GenericMonthlyHumidity()[m] + normals.humidityOffset, 40.0, 97.0);
    const DayArray normalHumidity = SmoothDaily(monthlyHumidity);
    // Created after the loop over the months and before the days, as its constructor draws the
    // next number of the stream.
    Ar1 moisture(0.6, random);
    DayArray dewPoint;
    DayArray meanTemp;
    for (int d = 0; d < kYearDays; ++d) {
      double sum = 0.0;
      for (int h = 0; h < 24; ++h) sum += temp[d * 24 + h];
      // The mean of the shifted hours and not dailyTemp, so that the dew point matches the
      // temperatures that the year really contains.
      meanTemp[d] = sum / 24.0;
      // The day's humidity wanders about the seasonal curve with a spread of 7 points and is held
      // between 35 and 99 percent, which also keeps the logarithm in DewPoint defined.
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
        // The ratio of the vapour pressure at the dew point to that at the air's temperature.
        // Since the dew point follows only half the swing, the ratio falls in the warm afternoon
        // and rises at night, where it can exceed 100 before the next line.
        double rh = 100.0 * SaturationPressure(dew) / SaturationPressure(temp[i]);
        // Bends the curve above 92 so that it nears 100 without reaching beyond it. A raw value of
        // 100 becomes 92 + 8 x tanh(1), about 98.1. At 92 the two parts meet with the same slope,
        // so there is no kink.
        if (rh > 92.0) rh = 92.0 + 8.0 * std::tanh((rh - 92.0) / 8.0);
        year.humidity[static_cast<std::size_t>(i)] = static_cast<float>(RoundHalfAway(std::clamp(rh, 10.0, 100.0)));
      }
    }
  }

  // ---- Wind: windier winters and afternoons, day-to-day and hour-to-hour variation.
  {
    // Made here, so that a year of temperature and radiation alone takes none of its cosines.
    static const std::array<double, 24> kWindCycle = DailyCosines(14.0);
    // Four processes, and each declaration draws a number. Their order, like that of the calls of
    // Next in the loops, is part of what a seed means; swapping two lines gives another wind for
    // every site.
    Ar1 dailyWind(0.55, random);
    Ar1 hourlyWind(0.8, random);
    Ar1 dailyDirection(0.7, random);
    Ar1 hourlyDirection(0.6, random);
    for (int d = 0; d < kYearDays; ++d) {
      // The subtracted 0.08 is half of 0.4 squared, which keeps the mean of the day factor at 1
      // and the year's wind near the normal. The hourly factor below does the same with 0.01125,
      // half of 0.15 squared.
      const double dayFactor = std::exp(0.4 * dailyWind.Next() - 0.08);
      const double seasonFactor = 1.0 + 0.15 * SeasonCosine(d);
      // Degrees about 225, the south-west, with a spread of 70 from day to day. The hours then
      // wander a further 15 about the day's value.
      const double prevailing = 225.0 + 70.0 * dailyDirection.Next();
      for (int h = 0; h < 24; ++h) {
        const std::size_t k = static_cast<std::size_t>(d * 24 + h);
        const double diurnal = 1.0 + 0.2 * kWindCycle[static_cast<std::size_t>(h)];
        const double speed =
            normals.meanWind * dayFactor * seasonFactor * diurnal * std::exp(0.15 * hourlyWind.Next() - 0.01125);
        year.windSpeed[k] = static_cast<float>(Tenths(std::max(0.0, speed)) / 10.0);
        // The sum can leave the circle on either side. A value of -20 keeps its sign here and
        // becomes 340 in the next line.
        double direction = RemainderOfTurn(prevailing + 15.0 * hourlyDirection.Next());
        if (direction < 0.0) direction += 360.0;
        // Rounding can bring 359.6 up to 360; the remainder turns that into 0, so the stored
        // direction lies in 0 to 359.
        year.windDirection[k] = static_cast<float>(RoundHalfAway(direction) % 360);
      }
    }
  }
  return year;
}

std::string TestYearFileText(const SyntheticClimateYear& year, const TestYearHeader& header) {
  // Writes a test year as text: three header lines, then one line for each hour with twelve fields
  // between semicolons, a comma as decimal sign and Windows line ends. The header says plainly
  // that the year is synthetic and names the seed and the stations it was made from.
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
  // Only the header holds letters outside ASCII and needs converting. The hour lines consist of
  // digits and punctuation, the same bytes in both encodings, and are appended to the converted
  // text directly.
  std::string text = Utf8ToCp1252(utf8);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // The global radiation is written as the sum of the two rounded parts, so the columns of a
    // line agree exactly: 12,3 direct and 4,5 diffuse give 16,8. Rounding the global value by
    // itself could differ by a tenth.
    const int directTenths = Tenths(year.direct[k]);
    const int diffuseTenths = Tenths(year.diffuse[k]);
    // The first column counts the hours from 1, the clock hour further on runs from 0 to 23, and
    // the day of the year counts from 1. The year's first line therefore starts 1;1;1;0;1.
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
  // One row for each half-degree class from -100 to 100, which is -50 to 50 degrees, found at
  // class + 100. Column 0 counts the whole year and columns 1 to 12 the months, so an hour is
  // entered twice.
  ClimateClassHours hours(201, std::array<int, 13>{});
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int h = i % 24;
    // Part 1 is the clock hours 8 to 17, ten a day and 3650 a year; part 2 is the other 5110. A
    // dayPart of 0 takes both. IsDayHour draws the same border for the other tables and has to
    // change with it.
    const int part = h >= 8 && h <= 17 ? 1 : 2;
    if (dayPart != 0 && dayPart != part) continue;
    // Works from whole tenths, so that the class is that of the temperature as it is printed in
    // the test-year file and does not hang on the float's last bits.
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
  // Three blocks follow each other without a heading: the whole day, the day hours, the other
  // hours. Each has 201 lines from the coldest class to the warmest, so a reader can tell the
  // blocks apart by counting lines.
  for (int part = 0; part <= 2; ++part) {
    const ClimateClassHours hours = CountClassHours(year, part);
    for (int c = -100; c <= 100; ++c) {
      // The label is the class's temperature (not read back).
      const int tenths = c * 5;
      // The sign is put in front separately, because class -1 is -5 tenths and its whole part 0
      // would lose the minus of -0.5. A point is the decimal sign here, unlike the comma of the
      // test-year file.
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
  // Writes the low byte first, whatever the byte order of the machine.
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
        // Of the characters without a case of their own, those from 128 up get (a - 127) x 128 +
        // 7, so byte 233 becomes 13575, far from the plain ones. Bytes below 26 are replaced by
        // 126; this also keeps a 0 inside the text from ending the string early.
        if (a >= 128) code = (a - 127) * 128 + 7;
        else if (a < 26) code = 126;
    }
    put16(code);
  }
  // The end mark. An empty text is thus two bytes long and still keeps the later fields in place.
  put16(0);
}

void AppendInt16(std::string& out, int v) {
  // Two bytes, low byte first, negative numbers in two's complement. The value has to fit 16 bits:
  // the hour counts reach at most 8760, and temperatures are passed as tenths of a degree.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

void AppendFloat(std::string& out, double v) {
  // Narrows to a 4-byte float and writes its bits low byte first. Going through an integer makes
  // the result independent of the machine's byte order.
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
  // Runs once through the year, feeding each hour into the smoothing rows and counting its own and
  // its smoothed temperatures by class. The caller may pass a table for monthly counts of the
  // smoothed levels; with a null pointer only the yearly counts are made.
  HeavinessTables t;
  HeavinessRowExtremes rows;
  // The smoothed rows carry a memory of past hours. They are started from the end of the same
  // year, so January's first hours already have a past and the year closes on itself.
  rows.StartFromYearEnd(year.temperature, [](float T) { return T; });
  if (months != nullptr) months->assign(kSmoothedMonthBlocks, {});
  for (int i = 0; i < kClimateYearHours; ++i) {
    const float T = year.temperature[static_cast<std::size_t>(i)];
    const int part = IsDayHour(i % 24) ? 1 : 2;
    // The hour is added before its smoothed values are read, so they include the hour itself.
    // Reading first would lag every level by one hour.
    rows.Add(T, part);
    for (int level = 1; level <= 5; ++level) {
      // Level 1 is the hour's own temperature; levels 2 to 5 read the smoothing rows 10, 20, 30
      // and 40.
      const float s = level == 1 ? T : rows.Smoothed(10 * (level - 1));
      // The nearest half degree with halves rounded up: -3.25 degrees gives floor(-6.5 + 0.5) =
      // -6, the class of -3.0. Temperatures outside -50 to 50 degrees are counted in the outermost
      // classes, so no hour is lost.
      const int c = std::clamp(static_cast<int>(std::floor(static_cast<double>(2.0f * s) + 0.5)), -100, 100);
      ++t.hours[static_cast<std::size_t>(part)][static_cast<std::size_t>(level)][static_cast<std::size_t>(c + 100)];
      if (months == nullptr || level == 1) continue;
      // Level 1 has no block here because its monthly counts come from CountClassHours. The eight
      // places are part 1 with levels 2 to 5 and then part 2: part 2 at level 3 lands at 4 + 1 =
      // 5.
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
  // For each hour, sums over six instants how strongly the sun's beam meets each surface behind
  // each kind of glass, and divides by the same sum for the bare horizontal. Multiplying by the
  // horizontal direct radiation then gives that on the surface. The instants are those of the
  // extraterrestrial radiation, so both see the same sun.
  const double phi = latitude * kPi / 180.0;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  for (int day = 0; day < kYearDays; ++day) {
    const SunOfDay sun = SunOfDayAt(day);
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
        // An instant below the horizon adds to neither sum; an hour at sunrise is thus judged by
        // its sunlit instants alone.
        if (sinAltitude <= 0.0) continue;
        up += sinAltitude;
        // The sun's direction: its horizontal components towards south and west.
        const double south = cd * cosOmega * sinPhi - sd * cosPhi;
        const double west = cd * std::sin(omega);
        // North is the opposite of south and east the opposite of west. A negative cosine means
        // the sun stands behind the surface, and the loop passes over it. With the sun due south
        // at 30 degrees, the horizontal has 0.5 and the south wall 0.87, so without glass the
        // wall's factor is about 1.73.
        const double cosines[kCurveDirections] = {sinAltitude, south, -west, west, -south};
        for (int d = 0; d < kCurveDirections; ++d) {
          if (cosines[d] <= 0.0) continue;
          for (int set = 1; set <= kCurveSets; ++set)
            on[static_cast<std::size_t>((set - 1) * kCurveDirections + d)] +=
                cosines[d] * ClassicGlassTransmission(set, cosines[d]);
        }
      }
      // Hours without sun keep the factors at 0, where a division would give no number.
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
  // A midpoint sum over the angle of incidence in 900 steps of 0.1 degrees. Taking middles avoids
  // the grazing angle itself, where the cosine is 0. The factor 2 at the end makes the share 1 for
  // a surface without angle loss, as set 1 has.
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
  // Temperatures up to 50 degrees taken to the fourth power would give sums of very different
  // size. Divided by 20 they stay within -2.5 to 2.5, and the elimination loses far fewer digits.
  constexpr double kScale = 20.0;
  // The normal equations with the right-hand side as the last column, large enough for degree 4.
  // For lower degrees only the upper left part is used.
  double m[5][6] = {};
  const int n = degree + 1;
  for (int c = low; c <= high; ++c) {
    const double w = weight[static_cast<std::size_t>(c + 100)];
    // A class without hours has no mean worth fitting and is passed over; the others count by
    // their number of hours, so common temperatures shape the curve more than rare ones.
    if (w <= 0.0) continue;
    double p[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    const double u = c / 2.0 / kScale;
    for (int k = 1; k < n; ++k) p[k] = p[k - 1] * u;
    for (int r = 0; r < n; ++r) {
      for (int k = 0; k < n; ++k) m[r][k] += w * p[r] * p[k];
      m[r][n] += w * p[r] * mean[static_cast<std::size_t>(c + 100)];
    }
  }
  // Gauss-Jordan elimination: the rows above the pivot are cleared along with those below, so each
  // unknown can be read from its own row without substituting back. Taking the largest entry of a
  // column as pivot limits the rounding errors.
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    // Judged relative to the size of the matrix and not against 0, since rounding leaves a small
    // rest in a singular system. FitSolarCurve answers a false with a lower degree.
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
    // Takes the scaling back: the coefficient of the k-th power is divided by 20 to the k. A value
    // of 8 for the square becomes 8 / 400 = 0.02 in plain degrees. Coefficients above the fitted
    // degree stay 0.
    a[static_cast<std::size_t>(k)] = m[k][n] / m[k][k] / scale;
    scale *= kScale;
  }
  return true;
}

double EvaluateCurve(const std::array<double, 5>& a, double x) {
  // Horner's form, with x in degrees Celsius and not in classes. FitSolarCurve tests with this
  // function the same coefficients that it stores.
  return a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * a[4])));
}

// The curve of one surface from the hours' intensities, inside classes low..high.
SolarCurve FitSolarCurve(const std::vector<int>& hourClass, const std::vector<double>& intensity, int low, int high) {
  // Describes how a surface's radiation depends on the outdoor temperature. Between low and high a
  // polynomial is fitted through the class means; outside it the plain mean of the hours takes
  // over, since a polynomial runs away quickly beyond the range it was fitted to.
  std::array<double, 201> hours{};
  std::array<double, 201> mean{};
  double belowSum = 0.0, belowHours = 0.0, aboveSum = 0.0, aboveHours = 0.0;
  for (std::size_t i = 0; i < hourClass.size(); ++i) {
    const int c = hourClass[i];
    // Hours colder than the range are pooled into one mean and hours warmer into another. The
    // limits themselves belong to the fitted range.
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
  // n classes with hours can carry a degree of n - 1 at most, so three classes start at degree 2.
  // If no class has hours the loop does not run and the coefficients stay 0.
  for (int degree = std::min(4, classesWithHours - 1); degree >= 0; --degree) {
    std::array<double, 5> trial{};
    if (!FitPolynomial(hours, mean, low, high, degree, trial)) continue;
    // The curve is used through its Single coefficients.
    for (double& v : trial) v = static_cast<float>(v);
    bool negative = false;
    for (int c = low; c <= high && !negative; ++c) negative = EvaluateCurve(trial, c / 2.0) < 0.0;
    // The test looks at the half-degree points of the range. A constant is the mean of amounts of
    // radiation and is taken without further question, so the search ends at degree 0 at the
    // latest if the fit succeeds.
    if (!negative || degree == 0) {
      a = trial;
      break;
    }
  }
  SolarCurve curve{};
  curve[0] = low / 2.0;
  curve[2] = high / 2.0;
  // Where no hour lies outside the limit, the curve's own value at the limit is carried on, held
  // at 0 or above.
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
    // A blend taken from one nearby station leaves the other two shares empty, with a null pointer
    // that must not be followed.
    if (!share.station) continue;
    if (!sources.empty()) sources += ", ";
    // Each share is rounded by itself, so the printed percentages can add up to 99 or 101.
    sources += std::string(share.station->name) + " " + std::to_string(std::lround(share.weight * 100.0)) + " %";
  }
  return sources;
}

std::string ClassicClimateDescription(const std::string& sources) {
  return "QN7 syntetiskt klimatår ur månadsnormaler för " + sources + " - inte uppmätt väder";
}
}  // namespace

double ClassicGlassTransmission(int set, double cosIncidence) {
  // The sun behind or exactly along the pane lets nothing through; testing first also avoids the
  // division by 0 below.
  if (cosIncidence <= 0.0) return 0.0;
  // Angle loss 1 - b (1 / cos - 1): b 0.1 for ordinary clear glass, 0.25 for coated glass.
  const double b = set == 2 ? 0.1 : set == 3 ? 0.25 : 0.0;
  // At an incidence of 60 degrees the cosine is 0.5 and the loss b x (2 - 1), so set 2 lets
  // through 0.9 and set 3 0.75, relative to straight incidence. Set 1 has b 0 and stays at 1. At
  // grazing angles the formula would turn negative, for set 3 below a cosine of 0.2, and is held
  // at 0.
  return std::max(0.0, 1.0 - b * (1.0 / cosIncidence - 1.0));
}

std::string DurationFileText(const SyntheticClimateYear& year, double latitude, double longitude) {
  // Extends the duration tables by the solar radiation of each month and temperature class. The
  // counts stay first and unchanged, then a marker line, then the new lines, so the first part
  // reads the same with and without them.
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
      // A horizontal surface sees the whole sky, a wall half of it. Radiation reflected from the
      // ground is not counted.
      const double view = d == 0 ? 1.0 : 0.5;
      const double on = year.direct[h] * beam[h][static_cast<std::size_t>(d)] + year.diffuse[h] * view;
      // Four indices folded into one with the month innermost. Part 1, surface 0 and class -100 in
      // January is place 0; the next class begins 12 places on. The writing loop below uses the
      // same formula and must follow any change.
      sums[static_cast<std::size_t>((((part - 1) * kCurveDirections + d) * 201 + (c + 100)) * 12 + (m - 1))] += on;
    }
  }
  for (int part = 1; part <= 2; ++part)
    for (int d = 0; d < kCurveDirections; ++d)
      for (int c = -100; c <= 100; ++c) {
        const int tenths = c * 5;
        // The lines run by part, then surface, then class, which makes 2 x 5 x 201 = 2010 lines,
        // each a label and twelve whole numbers in Wh/m2.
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
  // Called for the monthly table alone; the yearly counts it returns are not used. The result
  // holds the same numbers that SmoothedMonthsText writes, without the detour over a file.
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
  // The marker line lets this part follow the duration tables in one .sta file. The folder writers
  // append it after the solar lines.
  std::string text = std::string(kSmoothedMonthsMarker) + "\r\n";
  text.reserve(8 * 201 * 40);
  for (const auto& block : months)
    for (int c = -100; c <= 100; ++c) {
      const int tenths = c * 5;
      text += tenths < 0 ? "-" : "";
      text += std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
      // Thirteen numbers: the year's total first, then the months, the same layout as in the
      // duration tables.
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
  // Writes the binary climate file: a header of texts and numbers, then the table part. The fields
  // carry no names or lengths, so their order and width are the format; a field added or left out
  // shifts everything after it.
  std::string out;
  out.reserve(6000);

  // The year's mean over the stored hourly values, summed in double precision, goes into the
  // header as one number.
  double meanTemp = 0.0;
  for (const float t : year.temperature) meanTemp += t;
  meanTemp /= kClimateYearHours;

  // Header.
  AppendCodeString(out, header.name);
  // The name stands both before these numbers and after them, and the description follows the
  // second one; both places have to be filled.
  AppendFloat(out, header.latitude);
  AppendFloat(out, header.longitude);
  AppendFloat(out, meanTemp);
  AppendCodeString(out, header.name);
  AppendCodeString(out, header.description);
  AppendInt16(out, 0);         // type code
  AppendFloat(out, -1.0);      // altitude: not known
  AppendFloat(out, 0.3);       // humidity compensation: the program's own value
  // The station number is written as a float. Numbers of five digits such as 37401 are held
  // exactly, as a float is exact for whole numbers up to 2^24.
  AppendFloat(out, header.station);
  for (int k = 0; k < 3; ++k) AppendFloat(out, 0.0);
  AppendInt16(out, 0);  // site area
  for (int k = 0; k < 4; ++k) AppendInt16(out, 0);
  // Five empty texts still take two bytes each and keep the table part at the place where a reader
  // looks for it.
  for (int k = 0; k < 5; ++k) AppendCodeString(out, "");

  AppendClassicTablePart(out, year, header);
  return out;
}

std::string ClassicClimateTablePartBytes(const SyntheticClimateYear& year, const ClassicClimateHeader& header) {
  // The table part without a header, as the older .klm files hold it. The header's name,
  // description and station play no part here; latitude and longitude do, because the curves need
  // the sun's path.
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
    // The same rounding to classes as in CountHeaviness at level 1, so the curves stand on the
    // same classes as the hour counts beside them.
    const int c = std::clamp(static_cast<int>(std::floor(static_cast<double>(2.0f * T) + 0.5)), -100, 100);
    hourClass[static_cast<std::size_t>(i)] = c;
    ++classHours[static_cast<std::size_t>(c + 100)];
  }
  // Half a percent of 8760 hours, 43.8 hours, may lie outside the curve at either end.
  const double tail = kCurveTailShare * kClimateYearHours;
  int low = -100;
  // Raises the lower limit while the hours passed over stay within the tail. With 20, 20 and 10
  // hours in the coldest classes, the first two are left out (40 hours) and the third would make
  // 50, so the limit stops there. Empty classes at the cold end are passed over at no cost.
  for (double below = 0.0; low < 100 && below + classHours[static_cast<std::size_t>(low + 100)] <= tail; ++low)
    below += classHours[static_cast<std::size_t>(low + 100)];
  int high = 100;
  // The same from the warm end. The limit does not fall below the lower one, so the range keeps at
  // least one class.
  for (double above = 0.0; high > low && above + classHours[static_cast<std::size_t>(high + 100)] <= tail; --high)
    above += classHours[static_cast<std::size_t>(high + 100)];

  const auto beam = BeamFactors(latitude, longitude);
  YearCurves curves{};
  // The hours' intensities in the curves' unit.
  std::vector<double> intensity(kClimateYearHours);
  for (int set = 1; set <= kCurveSets; ++set) {
    // The glass dims diffuse light by one fixed share, so it is computed once per set. Direct
    // light needs no such number, as its loss is already inside the beam factors of the hour.
    const double diffuseShare = DiffuseGlassShare(set);
    for (int d = 0; d < kCurveDirections; ++d) {
      for (int i = 0; i < kClimateYearHours; ++i)
        intensity[static_cast<std::size_t>(i)] =
            year.direct[static_cast<std::size_t>(i)] *
            beam[static_cast<std::size_t>(i)][static_cast<std::size_t>((set - 1) * kCurveDirections + d)] /
            kSolarCurveUnit;
      // Direct radiation goes to index 0 and diffuse, further down, to index 1. Both fits use the
      // same classes and limits, so the two curves can be added at one temperature.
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
  // Writes the part that the headed and the headerless files share, in the order in which
  // ReadClimateTablePart takes it: two header values, hours per class, temperature rows, glass set
  // 2, then sets 1 and 3.
  AppendFloat(out, 0.0);
  const HeavinessTables heaviness = CountHeaviness(year);
  // The class is the outermost loop, then the part of the day, then the heaviness level: 201 x 2 x
  // 5 = 2010 numbers of 16 bits.
  for (int c = -100; c <= 100; ++c)
    for (int part = 1; part <= 2; ++part)
      for (int level = 1; level <= 5; ++level)
        AppendInt16(out, heaviness.hours[static_cast<std::size_t>(part)][static_cast<std::size_t>(level)]
                                        [static_cast<std::size_t>(c + 100)]);
  // For each row the highest and lowest temperature of the day hours, then those of the other
  // hours, in tenths of a degree. The range array holds them as highest day, highest night, lowest
  // day, lowest night, hence the order 0, 2, 1, 3.
  for (const auto& row : heaviness.range)
    for (const int value : {0, 2, 1, 3}) AppendInt16(out, static_cast<int>(std::lround(row[static_cast<std::size_t>(value)] * 10.0)));
  // A fixed word between the tables of whole numbers and the curves; a second one stands after the
  // curves of set 2.
  AppendInt16(out, 1111);

  const YearCurves curves = CurvesOfYear(year, header.latitude, header.longitude);
  auto appendSet = [&](int set) {
    // One set is 2 x 5 curves of nine floats, 90 values or 360 bytes, direct radiation first.
    for (int solarCase = 1; solarCase <= 2; ++solarCase)
      for (int d = 0; d < kCurveDirections; ++d)
        for (const double v : curves[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(solarCase - 1)]
                                    [static_cast<std::size_t>(d)])
          AppendFloat(out, v);
  };
  // Set 2 comes first, and sets 1 and 3 follow with a number of their own in front of each. The
  // final 0 stands where another number would be.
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
  // Gives the same curves as the file's table part, but straight into memory. The nine values are
  // numbered from -4 to 4 there: -4 to -1 are the limits and the values outside them, 0 to 4 the
  // coefficients a0 to a4. They are narrowed to single precision as in the file.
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
    // Only rows with a file and the reference flag can match, and the name is compared exactly,
    // case included. For an ordinary test year the answer is an empty text, and the writer then
    // makes no binary file.
    if (row.NrOfFile < 1 || row.RefFlag != 1 || hourlyFileName != row.RefName_SVEBY) continue;
    // Reads the digits at the start of the file name and stops at the first other character, so
    // the number is taken from the name itself. Both output pointers may be null.
    if (station) *station = std::atoi(row.RefName_QN7);
    if (stationName) *stationName = row.Name;
    return row.RefName_QN7;
  }
  // Without a match the outputs are set too, to 0 and an empty text, so a caller does not go on
  // with values from an earlier call.
  if (station) *station = 0;
  if (stationName) stationName->clear();
  return {};
}

std::vector<SyntheticClimateSite> StandardSiteClimateFiles() {
  std::vector<SyntheticClimateSite> sites;
  std::vector<SyntheticClimateSite> references;
  int number = 0;
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    // Rows without a file are passed over before counting, so the numbers run without gaps from 1.
    if (row.NrOfFile < 1) continue;
    ++number;
    sites.push_back({number, row.Name, Sveby16TestYearFileName(row.Name), row.Latitud, row.Longitud,
                     kSyntheticSiteSeed});
    // A reference year repeats the number of its site but has a file name and a seed of its own.
    // With another seed the same place gets another weather.
    if (row.RefFlag == 1)
      references.push_back({number, std::string(row.Name) + " (referensår)", row.RefName_SVEBY, row.Latitud,
                            row.Longitud, kSyntheticReferenceSeed});
  }
  // The reference years come after all ordinary ones, which leaves the ordinary sites at the front
  // in the order of the table.
  sites.insert(sites.end(), references.begin(), references.end());
  return sites;
}

std::string ClimateFileListText(std::string_view dataSetFolder, const std::vector<SyntheticClimateSite>& sites) {
  std::string utf8;
  std::set<std::string> seen;
  for (const SyntheticClimateSite& site : sites) {
    // Two sites can share one file; the first one names it in the list and the others are left
    // out, in step with the writer, which makes each file once.
    if (!seen.insert(site.fileName).second) continue;
    utf8 += std::to_string(site.number) + "\t" + std::string(dataSetFolder) + "\\" + site.fileName + "\t" +
            site.name + " (syntetiskt klimatår)\t" + kListDate + "\t\r\n";
  }
  // The list's last line is never an entry.
  utf8 += "' QN7: syntetiska klimatår, framställda ur månadsnormaler; inte uppmätt väder\r\n";
  // The whole list is put together as UTF-8 and converted at the end, so the names from the tables
  // and the fixed words go through the same step.
  return Utf8ToCp1252(utf8);
}

int WriteSyntheticClimateData(const std::filesystem::path& climateFolder, std::string_view dataSetFolder,
                              const std::vector<SyntheticClimateSite>& sites, int threads) {
  namespace fs = std::filesystem;
  // Building the path from a u8string states that the bytes are UTF-8; from a plain string the
  // system's own encoding would decide, and names with Swedish letters could come out wrong on
  // some systems.
  const fs::path folder = climateFolder / fs::path(std::u8string(dataSetFolder.begin(), dataSetFolder.end()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());

  // Points into the caller's list, which must not change during the run. Since each file name
  // occurs once, no two threads write the same file.
  std::vector<const SyntheticClimateSite*> unique;
  std::set<std::string> seen;
  for (const SyntheticClimateSite& site : sites)
    if (seen.insert(site.fileName).second) unique.push_back(&site);

  // Years of an earlier run whose site is gone would still be found by the name search: remove
  // the generated files that are not made again (other files are left alone).
  std::set<std::string> keep;
  // The names to be kept are the year itself and its companion, whose name comes from replacing
  // the last four characters. That presumes an ending of four characters such as .csv.
  for (const SyntheticClimateSite* site : unique) {
    keep.insert(site->fileName);
    keep.insert(site->fileName.substr(0, site->fileName.size() - 4) + ".sta");
  }
  // The names are gathered first and the files removed afterwards, because removing entries while
  // the folder is being read leaves open what the reading still delivers.
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::u8string u8 = entry.path().filename().u8string();
    const std::string name(u8.begin(), u8.end());
    const bool generated = name.ends_with(" Sveby16.csv") || name.ends_with(" Sveby16.sta") ||
                           name.ends_with(" SvebySMHI.csv") || name.ends_with(" SvebySMHI.sta");
    if (generated && !keep.contains(name)) stale.push_back(entry.path());
  }
  // A file that cannot be removed is passed over without an error; the run goes on.
  for (const fs::path& p : stale) fs::remove(p, ec);

  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  std::exception_ptr error;
  auto work = [&] {
    // Taking a number and moving on is one atomic step, so each site goes to exactly one thread,
    // and a thread that finishes early takes the next. The order of the work does not affect the
    // files, since each year depends only on its site and seed.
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
        // The test year and its companion come from the same year object, so the counts in the
        // .sta file are those of the hours beside it.
        WriteOrThrow(csv, TestYearFileText(year, header));
        WriteOrThrow(sta, DurationFileText(year, site.latitude, site.longitude) + SmoothedMonthsText(year));
        int station = 0;
        std::string stationName;
        const std::string clm = ClassicClimateFileNameOf(site.fileName, &station, &stationName);
        // A reference year also gets the binary climate file under its own name, together with a
        // .sta of the same content as the year's.
        if (!clm.empty()) {
          const fs::path clmPath = folder / fs::path(std::u8string(clm.begin(), clm.end()));
          WriteOrThrow(clmPath, ClassicClimateFileBytes(year, {stationName, ClassicClimateDescription(sources),
                                                               site.latitude, site.longitude, station}));
          WriteOrThrow(fs::path(clmPath).replace_extension(".sta"),
                       DurationFileText(year, site.latitude, site.longitude) + SmoothedMonthsText(year));
        }
      } catch (...) {
        // Threads can fail at the same time; the lock protects the shared pointer, and the first
        // error is kept while later ones are dropped.
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
        // Moves the counter to the end so that no thread starts another site. Sites already begun
        // in other threads are still finished.
        next = unique.size();
      }
    }
  };
  // A thread count of 0 or less counts as 1. The calling thread works too, so one fewer is started
  // than asked for, and with 1 no thread is started at all.
  const int n = std::max(1, threads);
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  // All threads must be joined before the error is thrown again: they use this function's local
  // variables, and a std::thread destroyed while still joinable ends the program.
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);

  // The list is written last and only after a run without errors. After a failure the folder may
  // hold new years, but the list file is left as it was.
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
  // A static built at the first call, which C++ makes safe between threads, so the workers below
  // may share the reference. OlderSiteYear looks a site up by its number and not by its place.
  return kSites;
}

// The place in this list is the site's number, 0 for Malmö to 5 for Östersund. OlderSiteYear uses
// it directly as an index, so the rows must not be reordered and a new one belongs at the end.
const std::vector<KlmClimateSite>& KlmClimateSites() {
  static const std::vector<KlmClimateSite> kSites = {
      {"Malmo.klm", "Malmö", 55.72, 13.22},        {"Vaxjo.klm", "Växjö", 56.93, 14.73},
      {"Goteborg.klm", "Göteborg", 57.70, 12.0},   {"Stokholm.klm", "Stockholm", 59.35, 18.07},
      {"Borlange.klm", "Borlänge", 60.48, 15.3},   {"Ostersnd.klm", "Östersund", 63.20, 14.64},
  };
  return kSites;
}

std::optional<SyntheticClimateYear> OlderSiteYear(long number) {
  // Uses the same blend, place and seed as WriteOlderClimateFiles, so temperature and radiation
  // equal those behind the written file. Humidity and wind are left out; they come last in the
  // stream, so leaving them out changes nothing before them.
  const auto yearAt = [](double latitude, double longitude) {
    return GenerateClimateYear(BlendClimateNormals(latitude, longitude).normals, latitude, longitude, kSyntheticSiteSeed,
                               ClimateYearFields::kTemperatureAndRadiation);
  };
  const std::vector<KlmClimateSite>& klm = KlmClimateSites();
  // Small numbers are places in the old list and are checked at both ends; the five-digit ones are
  // searched for below. A number in neither list gives no year instead of some default place.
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
  // One run of numbers covers both lists: those below older.size() are the numbered sites, the
  // rest the old ones after subtracting that size. A single counter can then share out all the
  // work.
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
          // A .klm file is the table part alone. The name, empty description and station 0 handed
          // over here do not reach the file.
          WriteOrThrow(klmFolder / file, ClassicClimateTablePartBytes(year, {name, {}, latitude, longitude, 0}));
          WriteOrThrow(fs::path(klmFolder / file).replace_extension(".sta"),
                       DurationFileText(year, latitude, longitude) + SmoothedMonthsText(year));
          continue;
        }
        // The number in front of the name is what the loader searches for, as in 37401
        // Kristianstad.clm. The text after it up to the point is shown as the site's name.
        const std::string file = std::to_string(older[k].number) + " " + name + ".clm";
        const fs::path clm = climateFolder / fs::path(std::u8string(file.begin(), file.end()));
        WriteOrThrow(clm, ClassicClimateFileBytes(year, {name, ClassicClimateDescription(sources), latitude, longitude,
                                                         older[k].number}));
        WriteOrThrow(fs::path(clm).replace_extension(".sta"),
                     DurationFileText(year, latitude, longitude) + SmoothedMonthsText(year));
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
        // As in the writer above, an error ends the handing out of work and sites already begun
        // run to their end.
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
  // Counts the sites and not the files; each site has a climate file and a .sta file beside it.
  return static_cast<int>(total);
}

}  // namespace qn7
