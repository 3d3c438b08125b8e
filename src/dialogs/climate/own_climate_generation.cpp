/*
 * Turns means and variations into hours per temperature class for day (part 1) and night (part 2),
 * and keeps the weights for drawing. A generation clears both parts, adds each month or the whole
 * year on top of one another, and finally records the extremes; as the hours are added, the
 * clearing must come first. The results stay inside the generator until a caller copies them out.
 */
#include "dialogs/climate/own_climate_generation.h"

#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Each generation writes the same hours to the columns 1 .. 5, which is why RecordExtremes needs
// to look at column 1 only.
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 5;
constexpr double kSampleStep = 0.01;
// The bell's constant, as the weights were always made.
constexpr double kBellPi = 3.1416;
constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Classes are half degrees: 3.3 degC gives 6.6 and so class 7, which stands for 3.5 degC.
int ClassOf(double t) { return static_cast<int>(CInt(2.0 * t)); }
bool InRange(int c) { return c >= kClassMin && c <= kClassMax; }

}  // namespace

Single& OwnClimateGenerator::MonthValue(int column, int row) {
  if (column < 0 || column >= kColumns || row < kFirstRow || row > kLastRow) Raise(Err::SubscriptOutOfRange);
  return monthValues_[static_cast<std::size_t>((row - kFirstRow) * kColumns + column)];
}

Single OwnClimateGenerator::MonthValue(int column, int row) const {
  return const_cast<OwnClimateGenerator*>(this)->MonthValue(column, row);
}

Single& OwnClimateGenerator::Distribution(int part, int month, int outdoorClass) {
  if (part < 0 || part > 1 || month < 0 || month > 12 || !InRange(outdoorClass)) Raise(Err::SubscriptOutOfRange);
  return distribution_[static_cast<std::size_t>((part * 13 + month) * kClassCount + (outdoorClass - kClassMin))];
}

Single OwnClimateGenerator::MonthDistribution(int part, int month, int outdoorClass) const {
  return const_cast<OwnClimateGenerator*>(this)->Distribution(part, month, outdoorClass);
}

void OwnClimateGenerator::StartFrom(const ClimateHoursByClass& hours, const TemperatureRows& rows) {
  hours_ = hours;
  rows_ = rows;
}

void OwnClimateGenerator::ClearParts() {
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int g = kFirstColumn; g <= kLastColumn; ++g) {
      hours_.at(1, g, c) = 0;
      hours_.at(2, g, c) = 0;
    }
}

// Adds to what is there: two months with the same mean and 310 and 280 day hours leave 590 h in
// the class.
void OwnClimateGenerator::PlaceAtMean(double mean, double hours, int dayPart) {
  // A mean beyond -50.25 .. 50.25 degC has no class: its hours are left out, as a bell that
  // misses the range leaves them out.
  const int c = ClassOf(mean);
  if (!InRange(c)) return;
  for (int g = kFirstColumn; g <= kLastColumn; ++g)
    hours_.at(dayPart, g, c) = CInt(static_cast<double>(hours_.at(dayPart, g, c)) + hours);
}

// Spreads the hours as a bell over mean - variation .. mean + variation, sampled in small steps.
// The raw weights stay in the slot for the month picture.
void OwnClimateGenerator::Spread(double mean, double variation, double hours, int dayPart, int slot) {
  // Catches variations near zero, which would otherwise end up as the divisor in the sine below.
  if (std::fabs(variation) <= kOwnClimateSmallestVariation) {
    PlaceAtMean(mean, hours, dayPart);
    return;
  }
  const int part = dayPart - 1;
  for (int c = kClassMin; c <= kClassMax; ++c) Distribution(part, slot, c) = 0.0f;
  const double start = mean - variation;
  const double end = mean + variation;
  int first = kClassMax + 1;
  int lastSampled = kClassMin - 1;
  bool sampled = false;
  for (double x = start; x <= end; x += kSampleStep) {
    const int c = ClassOf(x);
    lastSampled = c;
    sampled = true;
    if (!InRange(c)) continue;
    first = std::min(first, c);
    // The angle runs from 0 at the start to about pi at the end, so the weight is 1 at the mean
    // and, halfway between start and mean, 0.707 cubed, about 0.35.
    const double s = std::fabs(std::sin(kBellPi * (x - start) / (2.0 * variation)));
    Distribution(part, slot, c) += static_cast<Single>(s * s * s);
  }
  // No sample is taken when a negative variation puts the start above the end, and first stays
  // unset when the bell misses the table. In both cases the hours are left out.
  if (!sampled || first > kClassMax) return;
  const int last = std::min(kClassMax, lastSampled);
  Single total = 0.0f;
  for (int c = first; c <= last; ++c) total += Distribution(part, slot, c);
  if (total == 0.0f) {
    PlaceAtMean(mean, hours, dayPart);
    return;
  }
  for (int c = first; c <= last; ++c) {
    // The total holds only classes inside the table, so a bell cut off at the edge still places
    // its hours in the remaining classes. Each class is rounded by itself, and the sum can differ
    // a little from the hours asked for.
    const Single share = static_cast<Single>(hours) * Distribution(part, slot, c) / total;
    for (int g = kFirstColumn; g <= kLastColumn; ++g)
      hours_.at(dayPart, g, c) = CInt(static_cast<double>(hours_.at(dayPart, g, c)) + static_cast<double>(share));
  }
}

// A day has 10 day hours and 14 night hours, so a month of 31 days gives 310 and 434.
void OwnClimateGenerator::SetMonth(int month, int days, MonthMethod method) {
  const double dayHours = 10.0 * days;
  const double nightHours = 14.0 * days;
  const double v0 = MonthValue(0, month);
  const double v1 = MonthValue(1, month);
  const double v2 = MonthValue(2, month);
  const double v3 = MonthValue(3, month);
  switch (method) {
    case MonthMethod::MeanOnly:
      PlaceAtMean(v0, dayHours, 1);
      PlaceAtMean(v1, nightHours, 2);
      break;
    case MonthMethod::OneVariation:
      Spread(v0, v2, dayHours, 1, month);
      Spread(v1, v2, nightHours, 2, month);
      break;
    case MonthMethod::TwoVariations:
      Spread(v0, v1, dayHours, 1, month);
      Spread(v2, v3, nightHours, 2, month);
      break;
    case MonthMethod::MaxMin:
      // Each part's hours spread over its typed minimum .. maximum.
      Spread((v0 + v1) / 2.0, (v0 - v1) / 2.0, dayHours, 1, month);
      Spread((v2 + v3) / 2.0, (v2 - v3) / 2.0, nightHours, 2, month);
      break;
    case MonthMethod::None:
      break;
  }
}

void OwnClimateGenerator::GenerateMonths(int month, MonthMethod method) {
  shownMonth_ = month;
  ClearParts();
  for (int n = 1; n <= 12; ++n) SetMonth(n, kMonthDays[n], method);
  RecordExtremes();
}

void OwnClimateGenerator::GenerateYear(double dayMean, double dayVariation, double dayHours, double nightMean,
                                       double nightVariation, double nightHours) {
  ClearParts();
  Spread(dayMean, dayVariation, dayHours, 1, 1);
  // Day and night both use slot 1 without clashing, because the weights are also separated by
  // part.
  Spread(nightMean, nightVariation, nightHours, 2, 1);
  RecordExtremes();
}

void OwnClimateGenerator::RecordExtremes() {
  Single lowDay = 999.0f, highDay = -999.0f, lowNight = 999.0f, highNight = -999.0f;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const Single t = static_cast<Single>(c) / 2.0f;
    if (hours_.at(1, 1, c) > 0) {
      lowDay = std::min(lowDay, t);
      highDay = std::max(highDay, t);
    }
    if (hours_.at(2, 1, c) > 0) {
      lowNight = std::min(lowNight, t);
      highNight = std::max(highNight, t);
    }
  }
  // Rows below zero of column 0 hold the extremes, apart from the months in 1 .. 12.
  MonthValue(0, -1) = highDay;
  MonthValue(0, -2) = lowDay;
  MonthValue(0, -3) = highNight;
  MonthValue(0, -4) = lowNight;
  for (int row = 0; row < TemperatureRows::kRows; ++row) {
    rows_.at(row, 0) = highDay;
    rows_.at(row, 1) = highNight;
    rows_.at(row, 2) = lowDay;
    rows_.at(row, 3) = lowNight;
  }
}

// The axis covers at least -30 .. 30 and widens for colder or warmer extremes: a lowest day of
// -38.5 moves the low end there.
Single OwnClimateGenerator::AxisLow() const { return std::min({LowestDay(), LowestNight(), -30.0f}); }
Single OwnClimateGenerator::AxisHigh() const { return std::max({HighestDay(), HighestNight(), 30.0f}); }

}  // namespace qn7
