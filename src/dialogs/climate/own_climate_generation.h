#pragma once
// An own climate generated from monthly or yearly day and night values: the hours of each day
// part are laid over the outdoor-temperature classes (class c = c / 2 degC) either all at the
// mean or by a bell-shaped weight |sin|^3 over mean - variation .. mean + variation, sampled every
// 0.01 degC. A day has 10 day hours and 14 night hours.
//
// The generator works on tables of its own: the own-climate window shows and draws them while the
// user types, and only its commit copies them into the program's climate tables.
#include <array>

#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "runtime/types.h"

namespace qn7 {

// The monthly methods of the own-climate window's options Mode1.
enum class MonthMethod {
  MeanOnly = 0,          // all hours at the month's day and night mean
  OneVariation = 1,      // day mean, night mean, one variation for both
  TwoVariations = 2,     // day mean and variation, night mean and variation
  MaxMin = 3,            // day maximum and minimum, night maximum and minimum
  None = -1,
};

// A variation at or below this many degC places all hours at the mean: smaller ones leave every
// sample's weight at 0.
inline constexpr double kOwnClimateSmallestVariation = 0.005;
// The largest hour count a class holds (16-bit counts).
inline constexpr double kOwnClimateMostHours = 32767.0;

class OwnClimateGenerator {
 public:
  static constexpr int kFirstRow = -4;
  static constexpr int kLastRow = 12;
  static constexpr int kColumns = 4;

  // The window's table of monthly inputs: rows 1..12 columns 0..3 the months' four inputs; rows
  // 1..8 of column 0 also the yearly panel's boxes 0..7; rows -4..-1 of column 0 the lowest
  // night, highest night, lowest day and highest day temperature of the generated year.
  Single& MonthValue(int column, int row);
  Single MonthValue(int column, int row) const;
  // The bell weights of a month as last generated: part 0 day, 1 night; month 0..12.
  Single MonthDistribution(int part, int month, int outdoorClass) const;

  // Starts the window's tables from the program's: the hours and rows in force.
  void StartFrom(const ClimateHoursByClass& hours, const TemperatureRows& rows);

  // Rebuilds day parts 1 and 2 of columns 1..5 from the twelve months of MonthValue by the
  // method, then the extremes; `month` is the month the picture shows (0 none).
  void GenerateMonths(int month, MonthMethod method);
  // Rebuilds them from the yearly values: mean m and variation s of each part with its hours.
  void GenerateYear(double dayMean, double dayVariation, double dayHours, double nightMean,
                    double nightVariation, double nightHours);

  int ShownMonth() const { return shownMonth_; }
  Single LowestDay() const { return MonthValue(0, -2); }
  Single HighestDay() const { return MonthValue(0, -1); }
  Single LowestNight() const { return MonthValue(0, -4); }
  Single HighestNight() const { return MonthValue(0, -3); }
  // The temperature axis of the pictures: the extremes widened to at least -30 .. 30 degC.
  Single AxisLow() const;
  Single AxisHigh() const;

  const ClimateHoursByClass& Hours() const { return hours_; }
  const TemperatureRows& Rows() const { return rows_; }

  // Adds one part's hours (day part 1 or 2) to columns 1..5; `slot` is the month of the weights.
  void Spread(double mean, double variation, double hours, int dayPart, int slot);
  void PlaceAtMean(double mean, double hours, int dayPart);

 private:
  void ClearParts();
  void SetMonth(int month, int days, MonthMethod method);
  void RecordExtremes();
  Single& Distribution(int part, int month, int outdoorClass);

  std::array<Single, kColumns * (kLastRow - kFirstRow + 1)> monthValues_{};
  std::array<Single, 2 * 13 * kClassCount> distribution_{};
  int shownMonth_ = 0;
  ClimateHoursByClass hours_;
  TemperatureRows rows_;
};

}  // namespace qn7
