/*
 * Fills the table so that its year column ends up taken from the month-0 result sets: SetMONTHdata
 * overwrites what SetYEARdata put there. CaTopy can later replace the supply rows for another unit
 * and kind while the energy rows stay as they are.
 */
#include "results/month_value_to_show_ii_class.h"

#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "results/result_rows.h"

namespace qn7 {

MonthValueToShow_II_Class::MonthValueToShow_II_Class() { start(); }

void MonthValueToShow_II_Class::SetYEARdata(Integer Day, Integer /*TypeVal*/) {
  ReadEnergyRows(0, Day, YearResult());
  ReadSupplyRows(0, Day, kFirstSupplyRow, 1, 2);
  ReadSupplyRows(0, Day, kFirstSupplyRow + 4, 1, 2);
}

void MonthValueToShow_II_Class::SetMONTHdata(Integer Day, Integer Month, Integer /*TypeVal*/) {
  const bool twoUserDays = runTables().Bl_TwoUserDays;
  // Column 0 is refilled on each month's call. ReadEnergyRows assigns rather than adds, so twelve
  // passes leave the year once and not twelve times over; the second user day is added anew after
  // each assignment.
  ReadEnergyRows(0, Day, MonthResults(1, 0));
  if (twoUserDays) AddEnergyRows(0, Day, MonthResults(2, 0));
  ReadEnergyRows(Month, Day, MonthResults(1, Month));
  if (twoUserDays) AddEnergyRows(Month, Day, MonthResults(2, Month));
  for (Integer m : {Integer{0}, Month}) {
    ReadSupplyRows(m, Day, kFirstSupplyRow, 1, 2);
    ReadSupplyRows(m, Day, kFirstSupplyRow + 4, kAllUnits, 2);
  }
  ShowSupplyRowsAsRead(Day, 0, 0);
}

void MonthValueToShow_II_Class::SumAllMonths() { Reconcile(false); }

void MonthValueToShow_II_Class::CaTopy(Integer Item, Integer TypeVal_) {
  for (Integer d = 0; d <= 2; ++d) {
    for (Integer m = 0; m <= 12; ++m) {
      ReadSupplyRows(m, d, kFirstSupplyRow, Item, TypeVal_);
      ReadSupplyRows(m, d, kFirstSupplyRow + 4, kAllUnits, TypeVal_);
    }
    ShowSupplyRowsAsRead(d, 0, 12);
  }
}

}  // namespace qn7
