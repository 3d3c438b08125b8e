#include "model/run/climate_tables.h"

#include "runtime/runtime_error.h"
#include "model/run/run_state.h"

namespace qn7 {

namespace {

void RequireClimateIndex(bool inside) {
  if (!inside) Raise(Err::SubscriptOutOfRange);
}

std::size_t HoursIndex(int part, int column, int outdoorClass) {
  RequireClimateIndex(part >= 0 && part < ClimateHoursByClass::kParts && column >= 0 && column < ClimateHoursByClass::kColumns &&
          outdoorClass >= kClassMin && outdoorClass <= kClassMax);
  return static_cast<std::size_t>(part + ClimateHoursByClass::kParts *
                                             (column + ClimateHoursByClass::kColumns * (outdoorClass - kClassMin)));
}

std::size_t RowIndex(int row, int value) {
  RequireClimateIndex(row >= 0 && row < TemperatureRows::kRows && value >= 0 && value <= 3);
  return static_cast<std::size_t>(row * 4 + value);
}

std::size_t CoefIndex(int set, int solarCase, int direction, int index) {
  RequireClimateIndex(set >= 1 && set <= 3 && solarCase >= 1 && solarCase <= 2 && direction >= 0 && direction <= 4 &&
          index >= -4 && index <= 4);
  return static_cast<std::size_t>((set - 1) + 3 * ((solarCase - 1) + 2 * (direction + 5 * (index + 4))));
}

std::size_t MonthClassIndex(int month, int outdoorClass) {
  RequireClimateIndex(month >= 0 && month < MonthClassHoursTable::kMonths && outdoorClass >= kClassMin &&
          outdoorClass <= kClassMax + 1);
  return static_cast<std::size_t>(month * MonthClassHoursTable::kClasses + (outdoorClass - kClassMin));
}

std::size_t MonthShareIndex(int part, int month, int outdoorClass) {
  RequireClimateIndex(part >= 0 && part < MonthShareTable::kParts && month >= 0 && month < MonthShareTable::kMonths &&
          outdoorClass >= kClassMin && outdoorClass <= kClassMax + 1);
  return static_cast<std::size_t>((part * MonthShareTable::kMonths + month) * MonthShareTable::kClasses +
                                  (outdoorClass - kClassMin));
}

std::size_t DayNightIndex(int component, int outdoorClass) {
  RequireClimateIndex(component >= 0 && component < SolarDayNightShareTable::kComponents && outdoorClass >= kClassMin &&
          outdoorClass <= kClassMax);
  return static_cast<std::size_t>(component * kClassCount + (outdoorClass - kClassMin));
}

std::size_t HumidityIndex(int temperature, int column) {
  RequireClimateIndex(temperature >= -50 && temperature <= 50 && column >= 0 && column < HumidityTable::kColumns);
  return static_cast<std::size_t>((temperature + 50) * HumidityTable::kColumns + column);
}

}  // namespace

Integer& HumidityTable::at(int temperature, int column) { return cells[HumidityIndex(temperature, column)]; }
Integer HumidityTable::at(int temperature, int column) const { return cells[HumidityIndex(temperature, column)]; }

Integer& MonthClassHoursTable::at(int month, int outdoorClass) { return cells[MonthClassIndex(month, outdoorClass)]; }
Integer MonthClassHoursTable::at(int month, int outdoorClass) const {
  return cells[MonthClassIndex(month, outdoorClass)];
}

Single& MonthShareTable::at(int part, int month, int outdoorClass) {
  return cells[MonthShareIndex(part, month, outdoorClass)];
}
Single MonthShareTable::at(int part, int month, int outdoorClass) const {
  return cells[MonthShareIndex(part, month, outdoorClass)];
}

Single& SolarDayNightShareTable::at(int component, int outdoorClass) {
  return cells[DayNightIndex(component, outdoorClass)];
}
Single SolarDayNightShareTable::at(int component, int outdoorClass) const {
  return cells[DayNightIndex(component, outdoorClass)];
}

Integer& ClimateHoursByClass::at(int part, int column, int outdoorClass) {
  return cells[HoursIndex(part, column, outdoorClass)];
}
Integer ClimateHoursByClass::at(int part, int column, int outdoorClass) const {
  return cells[HoursIndex(part, column, outdoorClass)];
}

Single& TemperatureRows::at(int row, int value) { return cells[RowIndex(row, value)]; }
Single TemperatureRows::at(int row, int value) const { return cells[RowIndex(row, value)]; }

Single& SolarCoefficients::at(int set, int solarCase, int direction, int index) {
  return cells[CoefIndex(set, solarCase, direction, index)];
}
Single SolarCoefficients::at(int set, int solarCase, int direction, int index) const {
  return cells[CoefIndex(set, solarCase, direction, index)];
}

ClimateTables& climateTables() { return CurrentRun().climate.get(); }
void resetClimateTables() { CurrentRun().climate.reset(); }

}  // namespace qn7
