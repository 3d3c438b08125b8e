#pragma once
// What the two monthly display tables share: the raw and the shown values of the 38 result rows
// by month and part of day, the reconciliation of the months with the year, and the result-set
// copies of `Mem`.
//
// Months of the raw table: 0 the year as read, 1..12 the months as read, then per row and part
// of day 13 the sum of the months, 14 1 when the months were scaled (0 when the year was spread
// evenly) and 15 the factor or the even share. The shown table holds the year and the reconciled
// months; its months 13..15 stay 0.
#include <array>
#include <memory>

#include "runtime/types.h"
#include "model/results/resultat_class.h"

namespace qn7 {

class MonthValueTables {
 public:
  static constexpr Integer kLastRow = 37;
  static constexpr Integer kLastMonth = 15;

  // The heat-supply kind of rows 20..23; `start` sets it to 1.
  Integer TypeVal = 0;

  // The year column and months 1..12 of every period, then the reconciliation.
  void start();
  virtual void SetYEARdata(Integer Day, Integer TypeVal) = 0;
  virtual void SetMONTHdata(Integer Day, Integer Month, Integer TypeVal) = 0;
  virtual void SumAllMonths() = 0;

  // WeekPeriod 0..2, Month 0..13; nullptr until `Mem` has run, and always for month 13.
  ResultatClass* MonthValue(Integer WeekPeriod, Integer Month) const;
  // The year value of row Rad as read (Rad 0..37, Day 0..2).
  Single EValTotal(Integer Rad, Integer Day) const;
  // The shown value (Month 0 the year, 1..12 the reconciled months, 13..15 always 0).
  Single EVal1(Integer Rad, Integer Month, Integer Day) const;
  // Copies of the month result sets with whole-day totals, summed per user day into month 0.
  void Mem();

 protected:
  MonthValueTables() = default;
  virtual ~MonthValueTables() = default;

  static std::size_t At(Integer Rad, Integer Month, Integer Day);
  Single& Raw(Integer Rad, Integer Month, Integer Day) { return raw_[At(Rad, Month, Day)]; }
  Single& Show(Integer Rad, Integer Month, Integer Day) { return show_[At(Rad, Month, Day)]; }

  // The energy rows of one column: read from a result set, or added to what is there.
  void ReadEnergyRows(Integer Month, Integer Day, ResultatClass& set);
  void AddEnergyRows(Integer Month, Integer Day, ResultatClass& set);
  // The four use rows from `firstRow` on: one production unit's energy per m², or (kAllUnits)
  // the sum of the units' values per m², into the raw table.
  static constexpr Integer kAllUnits = -1;
  void ReadSupplyRows(Integer Month, Integer Day, Integer firstRow, Integer unit, Integer kind);
  // The shown values of rows 16..23 as read, months 0..12 (the heat supply scales its months).
  void ShowSupplyRowsAsRead(Integer Day, Integer firstMonth, Integer lastMonth);
  // Scales every row's months to its year value, or spreads the year evenly when the months add
  // up to (almost) nothing. With `totalHeatFromParts` the shown total heating is the sum of the
  // shown radiator, heating-coil and hot-water values.
  void Reconcile(bool totalHeatFromParts);

 private:
  static constexpr std::size_t kRows = kLastRow + 1;
  static constexpr std::size_t kMonths = kLastMonth + 1;
  static constexpr std::size_t kCells = kRows * kMonths * 3;
  std::array<Single, kCells> raw_{};
  std::array<Single, kCells> show_{};
  static constexpr std::size_t kSetMonths = 14;
  static std::size_t SetAt(Integer i, Integer m) { return static_cast<std::size_t>(i) * kSetMonths + m; }
  std::unique_ptr<ResultatClass>& MemSet(Integer i, Integer m) { return memSets_[SetAt(i, m)]; }
  std::unique_ptr<ResultatClass>& ValueSet(Integer i, Integer m) { return monthValueSets_[SetAt(i, m)]; }
  std::array<std::unique_ptr<ResultatClass>, 3 * kSetMonths> memSets_{};
  std::array<std::unique_ptr<ResultatClass>, 3 * kSetMonths> monthValueSets_{};
};

}  // namespace qn7
