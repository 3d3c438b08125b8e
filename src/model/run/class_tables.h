#pragma once
// Fixed-size tables of the run indexed by outdoor-temperature class (-100..100) and by user day,
// slot, day part or column. Flat arrays with checked access (error 9): the calculation allocates
// nothing per class. The accessors are defined here, so that the per-class loops pay for the
// checks and not for calls.
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

constexpr int kClassMin = -100;
constexpr int kClassMax = 100;
constexpr int kClassCount = kClassMax - kClassMin + 1;

// How the run's classes were made of the climate's hours: the heaviness column whose hours they
// take (1 the air's own temperature, 2..5 its smoothed temperatures of rows 10..40), each day
// part's factor drawing a month's classes towards the month's mean class (1 none,
// ClassDrawnTowardsMean), and whether a class's hours of a month are those of the column's
// temperature in it (false where the months are shared out by the rank of the air's hours).
struct ClassMapping {
  int column = 1;
  double factor[2] = {1.0, 1.0};
  bool ownMonths = false;
  bool operator==(const ClassMapping&) const = default;
};

namespace class_table_detail {
QN7_HOT inline int ClassOffset(int outdoorClass) {
  CheckSubscript(outdoorClass, kClassMin, kClassMax);
  return outdoorClass - kClassMin;
}
}  // namespace class_table_detail

// A Single per user day 1..2, slot -2..2 and outdoor-temperature class.
struct UserDaySlotClassTable {
  Single cells[2][5][kClassCount] = {};
  QN7_HOT Single& at(int userDay, int slot, int outdoorClass) {
    CheckSubscript(userDay, 1, 2);
    CheckSubscript(slot, -2, 2);
    return cells[userDay - 1][slot + 2][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int slot, int outdoorClass) const {
    return const_cast<UserDaySlotClassTable*>(this)->at(userDay, slot, outdoorClass);
  }
};

// A Single per user day 1..2, outdoor-temperature class and slot -2..2.
struct UserDayClassSlotTable {
  Single cells[2][kClassCount][5] = {};
  QN7_HOT Single& at(int userDay, int outdoorClass, int slot) {
    CheckSubscript(userDay, 1, 2);
    CheckSubscript(slot, -2, 2);
    return cells[userDay - 1][class_table_detail::ClassOffset(outdoorClass)][slot + 2];
  }
  QN7_HOT Single at(int userDay, int outdoorClass, int slot) const {
    return const_cast<UserDayClassSlotTable*>(this)->at(userDay, outdoorClass, slot);
  }
};

// Average-year factors: j 0..3 by class. j 0 and 1 scale the effective hours of day parts 1 and
// 2, j 2 and 3 the column-1 climate hours of day parts 1 and 2.
struct AverageYearFactorTable {
  Single cells[4][kClassCount] = {};
  QN7_HOT Single& at(int j, int outdoorClass) {
    CheckSubscript(j, 0, 3);
    return cells[j][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT Single at(int j, int outdoorClass) const {
    return const_cast<AverageYearFactorTable*>(this)->at(j, outdoorClass);
  }
};

// The climate's sun that the hours of each effective class bring with them, per day part 1..2,
// surface 0..4 (the horizontal, then facing south, east, west, north) and month 0..12 (0 the
// year), in the climate's own unit of radiation: a smoothed class's hours come from many real
// classes and months, and so does its sun. Valid only for the envelope it was made for.
struct EffectiveSunTable {
  static constexpr int kSurfaces = 5;
  static constexpr int kMonths = 13;
  float cells[2][kSurfaces][kMonths][kClassCount] = {};
  bool valid = false;
  QN7_HOT float& at(int dayPart, int surface, int month, int outdoorClass) {
    CheckSubscript(dayPart, 1, 2);
    CheckSubscript(surface, 0, kSurfaces - 1);
    CheckSubscript(month, 0, kMonths - 1);
    return cells[dayPart - 1][surface][month][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT float at(int dayPart, int surface, int month, int outdoorClass) const {
    return const_cast<EffectiveSunTable*>(this)->at(dayPart, surface, month, outdoorClass);
  }
};

// The solar heat of each class, W, per user day 1..2, day part 1..2 and surface 0..4, and in slot
// 5 the sum per m2 of floor as the class's gains hold it; valid for a user day once its solar
// gains filled it (a heavy envelope's classes, which the air's classes cannot stand for).
struct ClassSolarTable {
  static constexpr int kSumSlot = 5;
  Single cells[2][2][kSumSlot + 1][kClassCount] = {};
  bool valid[2] = {};
  // Per user day 1..2 and surface 0..4, the months (by day part 1..2, months 1..12, together 1)
  // of the sun the storage took out of the classes it lowers; all 0 where it took none.
  Single movedMonths[2][kSumSlot][2][12] = {};
  // Per user day, formed with its table and read by every booking of a class's sun: the share of
  // the class's carried sun its hours take (CarriedSunShare) by day part, and the storage's move
  // factor at the class's temperature (SolarStorageMoveFactor) by surface and day part.
  double carriedShare[2][2][kClassCount] = {};
  Single moveFactor[2][kSumSlot][2][kClassCount] = {};
  QN7_HOT Single& at(int userDay, int dayPart, int slot, int outdoorClass) {
    CheckSubscript(userDay, 1, 2);
    CheckSubscript(dayPart, 1, 2);
    CheckSubscript(slot, 0, kSumSlot);
    return cells[userDay - 1][dayPart - 1][slot][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int dayPart, int slot, int outdoorClass) const {
    return const_cast<ClassSolarTable*>(this)->at(userDay, dayPart, slot, outdoorClass);
  }
};

// Effective hours per day part 0..2 and class.
struct EffectiveHoursTable {
  Single cells[3][kClassCount] = {};
  QN7_HOT Single& at(int dayPart, int outdoorClass) {
    CheckSubscript(dayPart, 0, 2);
    return cells[dayPart][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT Single at(int dayPart, int outdoorClass) const {
    return const_cast<EffectiveHoursTable*>(this)->at(dayPart, outdoorClass);
  }
};

// The run's working copy of the climate hours: day part 0..2, column 0..12, class; day part
// fastest.
struct ClimateHoursTable {
  Integer cells[kClassCount][13][3] = {};
  QN7_HOT Integer& at(int dayPart, int column, int outdoorClass) {
    CheckSubscript(dayPart, 0, 2);
    CheckSubscript(column, 0, 12);
    return cells[class_table_detail::ClassOffset(outdoorClass)][column][dayPart];
  }
  QN7_HOT Integer at(int dayPart, int column, int outdoorClass) const {
    return const_cast<ClimateHoursTable*>(this)->at(dayPart, column, outdoorClass);
  }
};

// Hot-water heat per user day 1..2, kind 0..5, day part 0..2 and class, W per m2 floor.
struct HotWaterHeatClassTable {
  Single cells[2][6][3][kClassCount] = {};
  QN7_HOT Single& at(int userDay, int kind, int dayPart, int outdoorClass) {
    CheckSubscript(userDay, 1, 2);
    CheckSubscript(kind, 0, 5);
    CheckSubscript(dayPart, 0, 2);
    return cells[userDay - 1][kind][dayPart][class_table_detail::ClassOffset(outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int kind, int dayPart, int outdoorClass) const {
    return const_cast<HotWaterHeatClassTable*>(this)->at(userDay, kind, dayPart, outdoorClass);
  }
};

// Monthly factors of the season definition: entry 0..10, month 0..12 (row 0 the yearly ones).
struct MonthFactorTable {
  Single cells[11][13] = {};
  QN7_HOT Single& at(int entry, int month) {
    CheckSubscript(entry, 0, 10);
    CheckSubscript(month, 0, 12);
    return cells[entry][month];
  }
  QN7_HOT Single at(int entry, int month) const { return const_cast<MonthFactorTable*>(this)->at(entry, month); }
};

}  // namespace qn7
