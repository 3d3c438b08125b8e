#pragma once
// The climate tables that a climate file's table part fills and the solar-curve file writes
// back: header values, hours per outdoor-temperature class, temperature rows and the
// radiation-curve coefficients; and the tables a climate load fills from an hourly test year
// and its temperature-duration file: month hours per class, month shares of a class's hours and
// the day/night split of the daily radiation. Flat, fixed-size tables; every access is checked
// (error 9).
#include <array>

#include "common/runtime/types.h"
#include "model/run/class_tables.h"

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

// Hours per month 0..12 (0 the year) and class -100..101; class 101 holds the month's total.
struct MonthClassHoursTable {
  static constexpr int kMonths = 13;
  static constexpr int kClasses = kClassCount + 1;
  std::array<Integer, kMonths * kClasses> cells{};
  Integer& at(int month, int outdoorClass);
  Integer at(int month, int outdoorClass) const;
};

// Share of a class's yearly hours per part 0..2, month 0..12 and class -100..101.
struct MonthShareTable {
  static constexpr int kParts = 3;
  static constexpr int kMonths = 13;
  static constexpr int kClasses = kClassCount + 1;
  std::array<Single, kParts * kMonths * kClasses> cells{};
  Single& at(int part, int month, int outdoorClass);
  Single at(int part, int month, int outdoorClass) const;
};

// Per daily-mean class -100..100: component 0 the number of days, 1 their radiation sum, 2 the
// share of it in the day hours 8..17, 3 the share in the other hours.
struct SolarDayNightShareTable {
  static constexpr int kComponents = 4;
  std::array<Single, kComponents * kClassCount> cells{};
  Single& at(int component, int outdoorClass);
  Single at(int component, int outdoorClass) const;
};

struct ClimateTables {
  // The two header values of the climate file's table part, carried unchanged.
  std::array<Single, 2> Kv_ClimateHeader{};
  ClimateHoursByClass Kv_TempHours;
  // The hours as the climate file gave them, before any shift (same shape as Kv_TempHours).
  ClimateHoursByClass Kv_TempHoursFile;
  TemperatureRows Kv_TempRows;
  SolarCoefficients Kv_SolarCoef;
  // The coefficient set in use, 1..3.
  Integer Kv_SolarCoefSet = 1;

  // Blocks 1, 2 and 3 of the temperature-duration file (".sta") of a test year.
  MonthClassHoursTable Kv_MonthClassHours;
  MonthClassHoursTable Kv_MonthClassHours2;
  MonthClassHoursTable Kv_MonthClassHours3;
  // Share of each class's yearly hours that falls in each month (part 0 from the duration file).
  MonthShareTable Kv_MonthShare;
  // 1 while a duration file is being read, 0 otherwise.
  Integer DurationFileReading = 0;

  // Day/night split of the daily radiation of the last hourly climate year read; used by the
  // heat distribution while SolarDayNightShareSet is true.
  SolarDayNightShareTable SolarDayNightShare;
  bool SolarDayNightShareSet = false;
};

ClimateTables& climateTables();
void resetClimateTables();

}  // namespace qn7
