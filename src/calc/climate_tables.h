#pragma once
// The climate tables that a climate file's table part fills and the solar-curve file writes
// back: header values, hours per outdoor-temperature class, temperature rows and the
// radiation-curve coefficients. Flat, fixed-size tables; every access is checked (error 9).
#include <array>

#include "calc/class_tables.h"
#include "common/runtime/types.h"

namespace qn7 {

// Hours of the year per class: part 0..2 (1 day, 2 night), column 0..12 (1..5 the building
// heaviness levels read from the file), class -100..100; the part varies fastest.
struct ClimateHoursByClass {
  static constexpr int kParts = 3;
  static constexpr int kColumns = 13;
  std::array<Integer, kParts * kColumns * kClassCount> cells{};
  Integer& at(int part, int column, int outdoorClass);
  Integer at(int part, int column, int outdoorClass) const;
};

// Outdoor temperatures (degC) by row 0..40, four values a row: 0 and 2 the day part, 1 and 3
// the night part.
struct TemperatureRows {
  static constexpr int kRows = 41;
  std::array<Single, kRows * 4> cells{};
  Single& at(int row, int value);
  Single at(int row, int value) const;
};

// Radiation-curve coefficients: set 1..3, case 1..2 (1 direct, 2 diffuse), direction 0..4
// (0 horizontal, 1 S, 2 E, 3 W, 4 N), index -4..4; the set varies fastest, then case,
// direction and index.
struct SolarCoefficients {
  std::array<Single, 3 * 2 * 5 * 9> cells{};
  Single& at(int set, int solarCase, int direction, int index);
  Single at(int set, int solarCase, int direction, int index) const;
};

struct ClimateTables {
  // The two header values of the climate file's table part, carried unchanged.
  std::array<Single, 2> Kv_ClimateHeader{};
  ClimateHoursByClass Kv_TempHours;
  TemperatureRows Kv_TempRows;
  SolarCoefficients Kv_SolarCoef;
  // The coefficient set in use, 1..3.
  Integer Kv_SolarCoefSet = 1;
};

ClimateTables& climateTables();
void resetClimateTables();

}  // namespace qn7
