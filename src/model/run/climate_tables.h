#pragma once
// The climate tables that a climate file's table part fills and the solar-curve file writes
// back: header values, hours per outdoor-temperature class, temperature rows and the
// radiation-curve coefficients; and the tables a climate load fills from an hourly test year
// and its temperature-duration file: month hours per class, month shares of a class's hours and
// the day/night split of the daily radiation. Flat, fixed-size tables; every access is checked
// (error 9).
#include <array>
#include <cstdint>
#include <cstddef>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_state.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

namespace climate_table_detail {
QN7_HOT inline void Require(bool inside) {
  if (!inside) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
}
}  // namespace climate_table_detail

// Hours of the year per class: part 0..2 (1 day, 2 night), column 0..12 (1..5 the building
// heaviness levels read from the file), class -100..100; the part varies fastest.
struct ClimateHoursByClass {
  static constexpr int kParts = 3;
  static constexpr int kColumns = 13;
  std::array<Integer, kParts * kColumns * kClassCount> cells{};
  QN7_HOT Integer& at(int part, int column, int outdoorClass) { return cells[Index(part, column, outdoorClass)]; }
  QN7_HOT Integer at(int part, int column, int outdoorClass) const { return cells[Index(part, column, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int part, int column, int outdoorClass) {
    climate_table_detail::Require(part >= 0 && part < kParts && column >= 0 && column < kColumns &&
                                  outdoorClass >= kClassMin && outdoorClass <= kClassMax);
    return static_cast<std::size_t>(part + kParts * (column + kColumns * (outdoorClass - kClassMin)));
  }
};

// Outdoor temperatures (degC) by row 0..40, four values a row: 0 and 2 the day part, 1 and 3
// the night part.
struct TemperatureRows {
  static constexpr int kRows = 41;
  std::array<Single, kRows * 4> cells{};
  QN7_HOT Single& at(int row, int value) { return cells[Index(row, value)]; }
  QN7_HOT Single at(int row, int value) const { return cells[Index(row, value)]; }
  QN7_HOT static std::size_t Index(int row, int value) {
    climate_table_detail::Require(row >= 0 && row < kRows && value >= 0 && value <= 3);
    return static_cast<std::size_t>(row * 4 + value);
  }
};

// Radiation-curve coefficients: set 1..3, case 1..2 (1 direct, 2 diffuse), direction 0..4
// (0 horizontal, 1 S, 2 E, 3 W, 4 N), index -4..4; the set varies fastest, then case,
// direction and index.
struct SolarCoefficients {
  std::array<Single, 3 * 2 * 5 * 9> cells{};
  QN7_HOT Single& at(int set, int solarCase, int direction, int index) {
    return cells[Index(set, solarCase, direction, index)];
  }
  QN7_HOT Single at(int set, int solarCase, int direction, int index) const {
    return cells[Index(set, solarCase, direction, index)];
  }
  QN7_HOT static std::size_t Index(int set, int solarCase, int direction, int index) {
    climate_table_detail::Require(set >= 1 && set <= 3 && solarCase >= 1 && solarCase <= 2 && direction >= 0 &&
                                  direction <= 4 && index >= -4 && index <= 4);
    return static_cast<std::size_t>((set - 1) + 3 * ((solarCase - 1) + 2 * (direction + 5 * (index + 4))));
  }
};

// Hours per month 0..12 (0 the year) and class -100..101; class 101 holds the month's total.
struct MonthClassHoursTable {
  static constexpr int kMonths = 13;
  static constexpr int kClasses = kClassCount + 1;
  std::array<Integer, kMonths * kClasses> cells{};
  QN7_HOT Integer& at(int month, int outdoorClass) { return cells[Index(month, outdoorClass)]; }
  QN7_HOT Integer at(int month, int outdoorClass) const { return cells[Index(month, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int month, int outdoorClass) {
    climate_table_detail::Require(month >= 0 && month < kMonths && outdoorClass >= kClassMin &&
                                  outdoorClass <= kClassMax + 1);
    return static_cast<std::size_t>(month * kClasses + (outdoorClass - kClassMin));
  }
};

// Day parts 1..2 times the four smoothed heaviness levels 2..5.
inline constexpr int kSmoothedMonthBlocks = 8;

// Share of a class's yearly hours per part 0..2, month 0..12 and class -100..101.
// The share of each class's radiation on each surface that falls in each month, per day part 1..2
// and surface 0..4 (the horizontal, then facing south, east, west, north), in 1/kUnit: the sun's
// months, which the class's hours do not follow (a cold class of December and one of March have
// the same hours, not the same sun). Classes without radiation have no shares.
struct SolarMonthShareTable {
  static constexpr int kSurfaces = 5;
  static constexpr int kMonths = 12;
  static constexpr float kUnit = 65535.0f;
  std::array<std::uint16_t, 2 * kSurfaces * kMonths * kClassCount> cells{};
  QN7_HOT static std::size_t Index(int dayPart, int surface, int month, int outdoorClass) {
    climate_table_detail::Require(dayPart >= 1 && dayPart <= 2 && surface >= 0 && surface < kSurfaces && month >= 1 &&
                                  month <= kMonths && outdoorClass >= kClassMin && outdoorClass <= kClassMax);
    return static_cast<std::size_t>(((((dayPart - 1) * kSurfaces + surface) * kClassCount) + (outdoorClass - kClassMin)) *
                                        kMonths +
                                    (month - 1));
  }
  // Month m's share (0..1).
  QN7_HOT float Share(int dayPart, int surface, int month, int outdoorClass) const {
    return static_cast<float>(cells[Index(dayPart, surface, month, outdoorClass)]) / kUnit;
  }
  // The twelve stored shares of a class, months 1..12 in a row.
  QN7_HOT const std::uint16_t* Months(int dayPart, int surface, int outdoorClass) const {
    return &cells[Index(dayPart, surface, 1, outdoorClass)];
  }
  // The class's radiation over the year in the day part, in the file's unit: only its ratios to
  // the other classes' and parts' of the same surface mean anything.
  std::array<float, 2 * kSurfaces * kClassCount> year{};
  QN7_HOT static std::size_t YearIndex(int dayPart, int surface, int outdoorClass) {
    climate_table_detail::Require(dayPart >= 1 && dayPart <= 2 && surface >= 0 && surface < kSurfaces &&
                                  outdoorClass >= kClassMin && outdoorClass <= kClassMax);
    return static_cast<std::size_t>(((dayPart - 1) * kSurfaces + surface) * kClassCount + (outdoorClass - kClassMin));
  }
  QN7_HOT float Year(int dayPart, int surface, int outdoorClass) const {
    return year[YearIndex(dayPart, surface, outdoorClass)];
  }
};

struct MonthShareTable {
  static constexpr int kParts = 3;
  static constexpr int kMonths = 13;
  static constexpr int kClasses = kClassCount + 1;
  std::array<Single, kParts * kMonths * kClasses> cells{};
  MonthShareTable() = default;
  explicit MonthShareTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int part, int month, int outdoorClass) { return cells[Index(part, month, outdoorClass)]; }
  QN7_HOT Single at(int part, int month, int outdoorClass) const { return cells[Index(part, month, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int part, int month, int outdoorClass) {
    climate_table_detail::Require(part >= 0 && part < kParts && month >= 0 && month < kMonths &&
                                  outdoorClass >= kClassMin && outdoorClass <= kClassMax + 1);
    return static_cast<std::size_t>((part * kMonths + month) * kClasses + (outdoorClass - kClassMin));
  }
};

// Per daily-mean class -100..100: component 0 the number of days, 1 their radiation sum, 2 the
// share of it in the day hours 8..17, 3 the share in the other hours.
struct SolarDayNightShareTable {
  static constexpr int kComponents = 4;
  std::array<Single, kComponents * kClassCount> cells{};
  QN7_HOT Single& at(int component, int outdoorClass) { return cells[Index(component, outdoorClass)]; }
  QN7_HOT Single at(int component, int outdoorClass) const { return cells[Index(component, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int component, int outdoorClass) {
    climate_table_detail::Require(component >= 0 && component < kComponents && outdoorClass >= kClassMin &&
                                  outdoorClass <= kClassMax);
    return static_cast<std::size_t>(component * kClassCount + (outdoorClass - kClassMin));
  }
};

// Humidity per outdoor temperature -50..50 degC and column 0..100 (the ".hum" file).
struct HumidityTable {
  static constexpr int kTemps = 101;
  static constexpr int kColumns = 101;
  std::array<Integer, kTemps * kColumns> cells{};
  QN7_HOT Integer& at(int temperature, int column) { return cells[Index(temperature, column)]; }
  QN7_HOT Integer at(int temperature, int column) const { return cells[Index(temperature, column)]; }
  QN7_HOT static std::size_t Index(int temperature, int column) {
    climate_table_detail::Require(temperature >= -50 && temperature <= 50 && column >= 0 && column < kColumns);
    return static_cast<std::size_t>((temperature + 50) * kColumns + column);
  }
};

// What a climate load fills and a run reads (or, the user climate's rows, writes in part).
struct ClimateLoadTables {
  // The two header values of the climate file's table part, carried unchanged.
  std::array<Single, 2> Kv_ClimateHeader{};
  ClimateHoursByClass Kv_TempHours;
  // The hours as the climate file gave them, before any shift (same shape as Kv_TempHours).
  ClimateHoursByClass Kv_TempHoursFile;
  TemperatureRows Kv_TempRows;
  // The rows as the climate file gave them.
  TemperatureRows Kv_TempRowsFile;
  SolarCoefficients Kv_SolarCoef;
  // The coefficient set in use, 1..3.
  Integer Kv_SolarCoefSet = 1;
  // Which coefficient sets the climate file supplied: 10 set 2 only, 11 sets 2 and 1, 111 all three.
  Integer Kv_SolarTableVersion = 0;
  // The site's climate zone by the 2006 and the 2008 building regulation; 0 = not given.
  Integer Kv_ZoneBBR2006 = 0;
  Integer Kv_ZoneBBR2008 = 0;
  // Solar-load switch: true once a climate file was read.
  bool SOLBELASTNING = false;
  // True while the climate comes from an hourly test year; a load by site number clears it.
  bool Kv_HourlyClimate = false;
  // True when the solar curves are the standard site's own test year's, fitted to its hours at the
  // place they were made, not its reference station's: they hold the year's radiation, which the
  // station's radiation correction must not scale again. A read of a climate file's curves clears it.
  bool Kv_SolarCoefOfTestYear = false;
  // Outdoor-temperature shifts of the solar curves, 0..10; every climate load clears them.
  std::array<Single, 11> Kv_SolarTempShift{};
  // 1 when the loaded climate has a month-statistics file (".sta").
  Integer Kv_HasTempStatistics = 0;
  // True when that file also gave the sun's months (Kv_SolarMonthShare).
  bool Kv_HasSolarMonths = false;
  // True when it also gave the smoothed temperatures' month hours (Kv_SmoothedMonthHours).
  bool Kv_HasSmoothedMonths = false;
  SolarMonthShareTable Kv_SolarMonthShare;
  // 1 when the loaded climate has a humidity file (".hum").
  Integer Kv_HasHumidity = 0;
  HumidityTable Kv_Humidity;

  // Blocks 1, 2 and 3 of the temperature-duration file (".sta") of a test year.
  MonthClassHoursTable Kv_MonthClassHours;
  MonthClassHoursTable Kv_MonthClassHours2;
  MonthClassHoursTable Kv_MonthClassHours3;
  // The hours of each heaviness level's smoothed temperature by month and class, in the months
  // they occur: [(day part - 1) x 4 + level - 2], levels 2..5.
  std::array<MonthClassHoursTable, kSmoothedMonthBlocks> Kv_SmoothedMonthHours{};
  // 1 while a duration file is being read, 0 otherwise.
  Integer DurationFileReading = 0;

  // Day/night split of the daily radiation of the last hourly climate year read; used by the
  // heat distribution while SolarDayNightShareSet is true (the flag first, so that the load
  // tables end without padding).
  bool SolarDayNightShareSet = false;
  SolarDayNightShareTable SolarDayNightShare;
};

struct ClimateTables : ClimateLoadTables {
  ClimateTables() = default;
  // A side case's tables: the month shares start unset where every run forms them anew
  // (RunWrittenParts), the rest as `o` holds it.
  ClimateTables(const ClimateTables& o, UnfilledTable)
      : ClimateLoadTables(o),
        Kv_MonthShare(o.RunFormsMonthShares() ? MonthShareTable(UnfilledTable{}) : o.Kv_MonthShare) {}
  // `o`'s tables in this storage, but those every run forms anew, which keep what they hold.
  void TakeRunReadPartsOf(const ClimateTables& o) {
    static_cast<ClimateLoadTables&>(*this) = o;
    if (!o.RunFormsMonthShares()) Kv_MonthShare = o.Kv_MonthShare;
  }
  // Calls part(first byte, bytes) for each table every run writes before it reads it.
  template <class Part>
  void RunWrittenParts(Part&& part) {
    if (RunFormsMonthShares()) part(static_cast<void*>(&Kv_MonthShare), sizeof Kv_MonthShare);
  }
  // With month statistics a run forms every month share from its effective hours before any
  // reader takes one.
  bool RunFormsMonthShares() const { return Kv_HasTempStatistics == 1; }

  // Share of each class's yearly hours that falls in each month: day part 1 the day's, 2 the night's,
  // 0 both together (from the duration file at a load, from the run's effective hours once the
  // class hours are prepared; month 0 then holds the class's hours).
  MonthShareTable Kv_MonthShare;
};

namespace climate_table_detail {
ClimateTables& Make();
}  // namespace climate_table_detail
QN7_HOT inline ClimateTables& climateTables() {
  if (ClimateTables* t = CurrentRun().climate.made()) [[likely]]
    return *t;
  return climate_table_detail::Make();
}
void resetClimateTables();

}  // namespace qn7
