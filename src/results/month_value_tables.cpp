/*
 * Keeps the yearly and monthly figures in two flat arrays, one as read and one as shown. `start`
 * drives the filling: the derived class's overrides put the year in column 0 and the months in
 * columns 1 to 12, and SumAllMonths comes last because Reconcile needs those thirteen columns.
 * Derived classes call `start` from their own constructors, where their overrides are already in
 * force.
 */
#include "results/month_value_tables.h"

#include <cmath>

#include "runtime/runtime_error.h"
#include "results/result_rows.h"

namespace qn7 {

// The order is row, then month, then part of day: row 2, month 5, part 1 gives (2 * 16 + 5) * 3 +
// 1 = 112.
std::size_t MonthValueTables::At(Integer Rad, Integer Month, Integer Day) {
  CheckSubscript(Rad, 0, kLastRow);
  CheckSubscript(Month, 0, kLastMonth);
  CheckSubscript(Day, 0, 2);
  return (static_cast<std::size_t>(Rad) * kMonths + static_cast<std::size_t>(Month)) * 3 +
         static_cast<std::size_t>(Day);
}

void MonthValueTables::start() {
  TypeVal = 1;
  for (Integer d = 0; d <= 2; ++d) SetYEARdata(d, TypeVal);
  for (Integer m = 1; m <= 12; ++m)
    for (Integer d = 0; d <= 2; ++d) SetMONTHdata(d, m, TypeVal);
  SumAllMonths();
}

Single MonthValueTables::EValTotal(Integer Rad, Integer Day) const { return raw_[At(Rad, 0, Day)]; }

Single MonthValueTables::EVal1(Integer Rad, Integer Month, Integer Day) const { return show_[At(Rad, Month, Day)]; }

void MonthValueTables::ReadEnergyRows(Integer Month, Integer Day, ResultatClass& set) {
  for (Integer row : kResultSetRows) Raw(row, Month, Day) = RowEnergy(set, row, Day);
}

void MonthValueTables::AddEnergyRows(Integer Month, Integer Day, ResultatClass& set) {
  for (Integer row : kResultSetRows) Raw(row, Month, Day) += RowEnergy(set, row, Day);
}

void MonthValueTables::ReadSupplyRows(Integer Month, Integer Day, Integer firstRow, Integer unit, Integer kind) {
  for (Integer i = 0; i < 4; ++i) {
    const Integer use = kSupplyUses[i];
    Raw(static_cast<Integer>(firstRow + i), Month, Day) = PerFloorArea(SupplyEnergy(Day, use, kind, unit, Month));
  }
}

void MonthValueTables::Reconcile() {
  for (Integer d = 0; d <= 2; ++d) {
    for (Integer r = 0; r <= kLastRow; ++r) {
      Single sum = 0.0f;
      for (Integer k = 1; k <= 12; ++k) sum += Raw(r, k, d);
      Raw(r, 13, d) = sum;
      // Months adding up to 80 under a year of 100 get the factor 1.25, so a month of 8 shows 10.
      // With a zero sum and a year of 12, each month gains 1 instead.
      const bool scaled = !(std::fabs(sum) <= 0.00001f);
      Raw(r, 14, d) = scaled ? 1.0f : 0.0f;
      Raw(r, 15, d) = scaled ? Raw(r, 0, d) / sum : Raw(r, 0, d) / 12.0f;
      const Single factor = Raw(r, 15, d);
      for (Integer k = 1; k <= 12; ++k) {
        Show(r, k, d) = scaled ? Raw(r, k, d) * factor : Raw(r, k, d) + factor;
        // The three rows added here must have lower numbers than the total, since their shown
        // values are written earlier in this same pass.
        if (r == kTotalHeatRow)
          Show(r, k, d) = Show(kHeatBattRow, k, d) + Show(kHeatRadRow, k, d) + Show(kHotWaterRow, k, d);
      }
      Show(r, 0, d) = Raw(r, 0, d);
      if (r == kTotalHeatRow)
        Show(r, 0, d) = Show(kHeatBattRow, 0, d) + Show(kHeatRadRow, 0, d) + Show(kHotWaterRow, 0, d);
    }
  }
}

}  // namespace qn7
