#pragma once
// The outdoor temperature as buildings of 41 degrees of heaviness feel it, and its extremes over a
// climate year: the temperature rows the run maps the hours of a heaviness column with. Row 0 is
// the hour's own temperature; rows 10, 20, 30 and 40 are the four smoothed temperatures of the
// hourly reader's heaviness classes 2..5; the rows between have time constants in between. Each
// smoothed temperature starts at 0 degC and moves towards the hour's: S <- (S - T) x f + T.
// Header only: the climate-file generator and the hourly reader share it, so that a year gives
// the same rows whichever of them counts it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "runtime/same_bytes.h"

namespace qn7 {

inline constexpr int kHeavinessRowCount = 41;

// Decay rates per hour of heaviness classes 2..5 (time constants of about 14.5, 42, 120 and 345
// hours); entries 0 and 1 unused.
inline constexpr float kHeavinessClassDecay[6] = {0.0f, 0.0f, -0.069f, -0.024f, -0.0083f, -0.0029f};

// The per-hour factor f of each row (row 0 unused).
inline std::array<double, kHeavinessRowCount> HeavinessRowFactors() {
  std::array<double, kHeavinessRowCount> factor{};
  std::array<double, 6> tau{};
  for (int k = 2; k <= 5; ++k) tau[k] = -1.0 / static_cast<double>(kHeavinessClassDecay[k]);
  for (int r = 1; r < kHeavinessRowCount; ++r) {
    const int level = r / 10 + 1;
    const double f = (r % 10) / 10.0;
    if (r % 10 == 0) {
      factor[r] = std::exp(static_cast<double>(kHeavinessClassDecay[level]));
      continue;
    }
    const double tauR = level == 1 ? tau[2] * f : std::pow(tau[level], 1.0 - f) * std::pow(tau[level + 1], f);
    factor[r] = std::exp(-1.0 / tauR);
  }
  return factor;
}

// The smoothed temperatures of every row through a year, hour by hour, and their extremes in the
// day hours 8..17 and in the other hours.
class HeavinessRowExtremes {
 public:
  // Extremes in the order of the run's temperature rows: highest of the day hours, highest of
  // the other hours, lowest of the day hours, lowest of the other hours.
  using Range = std::array<double, 4>;

  HeavinessRowExtremes() { Restart(); }

  // Smoothed temperatures at 0 degC, no extremes yet.
  void Restart() {
    smoothed_.fill(0.0f);
    for (Range& r : range_) r = {-1000.0, -1000.0, 1000.0, 1000.0};
  }

  // Smoothed temperatures as the year of hourly temperatures `hours` (in calendar order, a T per
  // element, read by `temperatureOf`) leaves them at its end, the year taken as often as makes a
  // year's hours (once for a whole year); no extremes yet. From 0 degC, 8760 hours leave the
  // heaviest row exp(-8760 / 345) of the start.
  template <class Hours, class TemperatureOf>
  void StartFromYearEnd(const Hours& hours, TemperatureOf temperatureOf) {
    Restart();
    const std::size_t n = std::size(hours);
    if (n == 0) return;
    const std::array<double, kHeavinessRowCount>& factor = Factors();
    for (std::size_t done = 0; done < kYearHours; done += n)
      for (const auto& hour : hours) {
        const float T = temperatureOf(hour);
        for (int r = 1; r < kHeavinessRowCount; ++r) smoothed_[r] = Step(smoothed_[r], T, factor[r]);
      }
  }

  // One hour of temperature T (degC) in day part 1 (hours 8..17) or 2 (the others).
  void Add(float T, int dayPart) {
    const int high = dayPart - 1, low = dayPart + 1;
    range_[0][high] = std::max(range_[0][high], static_cast<double>(T));
    range_[0][low] = std::min(range_[0][low], static_cast<double>(T));
    const std::array<double, kHeavinessRowCount>& factor = Factors();
    for (int r = 1; r < kHeavinessRowCount; ++r) {
      const float s = Step(smoothed_[r], T, factor[r]);
      smoothed_[r] = s;
      Range& range = range_[r];
      range[high] = std::max(range[high], static_cast<double>(s));
      range[low] = std::min(range[low], static_cast<double>(s));
    }
  }

  // The smoothed temperature of row 1..40 after the hours added so far (row 0 is the hour's own).
  float Smoothed(int row) const { return smoothed_[row]; }
  const Range& Extremes(int row) const { return range_[row]; }
  // An extreme as the climate file stores it: whole tenths of a degree.
  int ExtremeTenths(int row, int value) const { return static_cast<int>(std::lround(range_[row][value] * 10.0)); }
  // The same smoothed temperatures and extremes, to the bit.
  bool SameAs(const HeavinessRowExtremes& other) const {
    return SameBytes(smoothed_, other.smoothed_) && SameBytes(range_, other.range_);
  }

  // The per-hour factor of each row. Fetched once an hour, not once a row: a local static's guard
  // stood in every step.
  static const std::array<double, kHeavinessRowCount>& Factors() {
    static const std::array<double, kHeavinessRowCount> factor = HeavinessRowFactors();
    return factor;
  }
  // A smoothed temperature s after an hour of temperature T, by a row's factor.
  static float Step(float s, float T, double factor) { return static_cast<float>((s - T) * factor + T); }

 private:
  static constexpr std::size_t kYearHours = 8760;


  std::array<float, kHeavinessRowCount> smoothed_{};
  std::array<Range, kHeavinessRowCount> range_{};
};

}  // namespace qn7
