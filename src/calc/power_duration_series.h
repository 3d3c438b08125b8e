#pragma once
// The power-duration diagram's numbers: the power each outdoor-temperature class needs (the
// chosen kind of power, part of the week and unit), and the classes sorted by power into a step
// curve against the running sum of the hours they last. Read from the last run's class tables;
// flat tables, nothing allocated.
#include <array>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kDurationClassMin = -100;
inline constexpr int kDurationClassMax = 100;
inline constexpr int kDurationClasses = kDurationClassMax - kDurationClassMin + 1;
inline constexpr int kDurationSlots = 6;  // slot 0 the sum of 1..5

// The window's list choices.
struct PowerDurationChoice {
  Integer typeOfPower = 0;  // 0 heating total, 1 heating specified, 2 cooling total, 3 cooling specified
  Integer sortToShow = 0;   // 0 W/m2, 1 kW
  Integer weekPeriod = 0;   // 0 all days, 1 workdays, 2 weekends
  Integer yearPeriod = 0;   // 0 the year, 1..12 the month
};

// Per slot and class.
using DurationSlotTable = std::array<std::array<Single, kDurationClasses>, kDurationSlots>;

struct PowerDurationSeries {
  Single UnitFactor = 1;
  // Slot, user day 1..2 (0..1 here), day part 1..2 (0..1), class.
  std::array<std::array<DurationSlotTable, 2>, 2> PartPower{};
  // Per user day the day part whose parts sum to the most; then the user day of the choice.
  std::array<DurationSlotTable, 2> DayChoicePower{};
  DurationSlotTable ComponentPower{};
  // Only the specified kinds write it: slot j the sum of slots j..5.
  DurationSlotTable StackedPower{};
  std::array<Single, kDurationClasses> TotalPower{};

  Single& Total(int outdoorClass) { return TotalPower[static_cast<std::size_t>(outdoorClass - kDurationClassMin)]; }
  Single Total(int outdoorClass) const { return TotalPower[static_cast<std::size_t>(outdoorClass - kDurationClassMin)]; }
  Single Stacked(int slot, int outdoorClass) const {
    return StackedPower[static_cast<std::size_t>(slot)][static_cast<std::size_t>(outdoorClass - kDurationClassMin)];
  }
};

// One point of the curve: the running hours up to and including the class, its power, the class.
struct DurationPoint {
  Single hours = 0;
  Single power = 0;
  Single outdoorClass = 0;
};

// Point 0 is the origin; every class with a power above 0 has a point, in ascending power (the
// colder class first of equal powers).
struct PowerDurationCurve {
  std::array<DurationPoint, kDurationClasses + 1> points{};
  Integer CurvePoints = 0;
  std::array<Integer, kDurationClasses> ClassPlaced{};
  // The largest power of the classes with hours in the chosen part of the year.
  Single maxPower = 0;
};

// Fills the series from balanceTables()'s HeatPowerByClass / CoolPowerByClass and the floor area.
void SetPrimP(PowerDurationSeries& s, const PowerDurationChoice& choice);
// Hours of the class in the chosen part of the year (0 the year, 1..12 a month), whole day.
Single DurationClassHours(int outdoorClass, Integer yearPeriod);
// SetPrimP, then the sorted curve.
void BuildDurationCurve(PowerDurationSeries& s, PowerDurationCurve& c, const PowerDurationChoice& choice);

}  // namespace qn7
