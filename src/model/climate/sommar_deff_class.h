#pragma once
// The season definition of the season dialog: for every month 1..12 the share (percent) and the
// number of days that belong to each season (YearPart 0 spring and autumn, 1 summer, 2 winter),
// kept consistent and balanced on every write, and from them a frequency table of the climate's
// hours per season and outdoor-temperature class. Nothing is stored on disk.
#include "runtime/types.h"
#include "model/run/class_tables.h"

namespace qn7 {

class SommarDeffClass {
 public:
  SommarDeffClass();

  // 1 = days were entered last (Day write, and at creation), 2 = shares (Part write).
  Integer ActiveSort = 1;

  // Season frequency table: YearPart 0..3, class -100..100; 0 until CreateFrequence.
  Single PartOf(int YearPart, int TempIndex) const;

  Integer NoSprinAutum() const { return noSprinAutum_; }
  // 1 first clears spring and autumn in months 1..12; then the mode is stored.
  void NoSprinAutum(Integer value);
  // Makes summer and winter complementary in months 1..12 (Value 0: winter follows summer).
  void Set_NoSprinAutum(Integer Value);

  Single Part(int YearPart, int Months) const;  // 0..2, 0..12
  Single Day(int YearPart, int Months) const;   // 0..2, 0..12
  // Writes for season 1 or 2 (others only rebalance the month); month 0..12, else error 9 and
  // nothing changes.
  void Part(int YearPart, int Months, Single Value);
  void Day(int YearPart, int Months, Single Value);

  // 31, 28, 31, ... for months 1..12; -9999 for any other number.
  Integer MonthDays(int Months) const;

  // Spreads the effective hours per class (Kv_EffectiveHours, day parts 1, 2) over the months by
  // the climate's month shares (Kv_MonthShare, part 0) and counts them per season.
  void CreateFrequence();

 private:
  void RebalanceFromParts(int month);
  void RebalanceFromDays(int month);

  Single partTable_[3][13] = {};
  Single dayTable_[3][13] = {};
  Integer noSprinAutum_ = 0;
  Single partOfTable_[4][kClassCount] = {};
};

}  // namespace qn7
