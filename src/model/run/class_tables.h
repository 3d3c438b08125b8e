#pragma once
// Fixed-size tables of the run indexed by outdoor-temperature class (-100..100) and by user day,
// slot, day part or column. Flat arrays with checked access (error 9): the calculation allocates
// nothing per class.
#include "runtime/types.h"

namespace qn7 {

constexpr int kClassMin = -100;
constexpr int kClassMax = 100;
constexpr int kClassCount = kClassMax - kClassMin + 1;

// A Single per user day 1..2, slot -2..2 and outdoor-temperature class.
struct UserDaySlotClassTable {
  Single cells[2][5][kClassCount] = {};
  Single& at(int userDay, int slot, int outdoorClass);
  Single at(int userDay, int slot, int outdoorClass) const;
};

// A Single per user day 1..2, outdoor-temperature class and slot -2..2.
struct UserDayClassSlotTable {
  Single cells[2][kClassCount][5] = {};
  Single& at(int userDay, int outdoorClass, int slot);
  Single at(int userDay, int outdoorClass, int slot) const;
};

// Average-year factors: j 0..3 by class. j 0 and 1 scale the effective hours of day parts 1 and
// 2, j 2 and 3 the column-1 climate hours of day parts 1 and 2.
struct AverageYearFactorTable {
  Single cells[4][kClassCount] = {};
  Single& at(int j, int outdoorClass);
  Single at(int j, int outdoorClass) const;
};

// Effective hours per day part 0..2 and class.
struct EffectiveHoursTable {
  Single cells[3][kClassCount] = {};
  Single& at(int dayPart, int outdoorClass);
  Single at(int dayPart, int outdoorClass) const;
};

// The run's working copy of the climate hours: day part 0..2, column 0..12, class; day part
// fastest.
struct ClimateHoursTable {
  Integer cells[kClassCount][13][3] = {};
  Integer& at(int dayPart, int column, int outdoorClass);
  Integer at(int dayPart, int column, int outdoorClass) const;
};

// Hot-water heat per user day 1..2, kind 0..5, day part 0..2 and class, W per m2 floor.
struct HotWaterHeatClassTable {
  Single cells[2][6][3][kClassCount] = {};
  Single& at(int userDay, int kind, int dayPart, int outdoorClass);
  Single at(int userDay, int kind, int dayPart, int outdoorClass) const;
};

// Monthly factors of the season definition: entry 0..10, month 0..12 (row 0 the yearly ones).
struct MonthFactorTable {
  Single cells[11][13] = {};
  Single& at(int entry, int month);
  Single at(int entry, int month) const;
};

}  // namespace qn7
