#pragma once
// The raw and the shown values of the monthly display's 38 result rows by month and part of day,
// and the reconciliation of the months with the year.
//
// Months of the raw table: 0 the year as read, 1..12 the months as read, then per row and part
// of day 13 the sum of the months, 14 1 when the months were scaled (0 when the year was spread
// evenly) and 15 the factor or the even share. The shown table holds the year and the reconciled
// months; its months 13..15 stay 0.
#include <array>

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

  // The year value of row Rad as read (Rad 0..37, Day 0..2).
  Single EValTotal(Integer Rad, Integer Day) const;
  // The shown value (Month 0 the year, 1..12 the reconciled months, 13..15 always 0).
  Single EVal1(Integer Rad, Integer Month, Integer Day) const;

 protected:
  MonthValueTables() = default;
  virtual ~MonthValueTables() = default;

  static std::size_t At(Integer Rad, Integer Month, Integer Day);
  Single& Raw(Integer Rad, Integer Month, Integer Day) { return raw_[At(Rad, Month, Day)]; }
  Single& Show(Integer Rad, Integer Month, Integer Day) { return show_[At(Rad, Month, Day)]; }

  // The energy rows of one column: read from a result set, or added to what is there.
  void ReadEnergyRows(Integer Month, Integer Day, ResultatClass& set);
  void AddEnergyRows(Integer Month, Integer Day, ResultatClass& set);
  // The four use rows from `firstRow` on: one production unit's energy per m², into the raw table.
  void ReadSupplyRows(Integer Month, Integer Day, Integer firstRow, Integer unit, Integer kind);
  // Scales every row's months to its year value, or spreads the year evenly when the months add
  // up to (almost) nothing. The shown total heating is the sum of the shown radiator,
  // heating-coil and hot-water values.
  void Reconcile();

 private:
  static constexpr std::size_t kRows = kLastRow + 1;
  static constexpr std::size_t kMonths = kLastMonth + 1;
  static constexpr std::size_t kCells = kRows * kMonths * 3;
  std::array<Single, kCells> raw_{};
  std::array<Single, kCells> show_{};
};

}  // namespace qn7
