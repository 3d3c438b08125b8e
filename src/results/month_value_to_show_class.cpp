/*
 * Fills the inherited table from the latest results: the energy rows of the year and the months,
 * and the supply rows of production units 1 and 2. EVal_Spec goes past the table to the supply
 * functions, so its months are not reconciled with the year.
 */
#include "results/month_value_to_show_class.h"

#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "results/result_rows.h"

namespace qn7 {

MonthValueToShow_Class::MonthValueToShow_Class() { start(); }

void MonthValueToShow_Class::SetYEARdata(Integer Day, Integer TypeVal_) {
  ReadEnergyRows(0, Day, YearResult());
  ReadSupplyRows(0, Day, kFirstSupplyRow, 1, 2);
  ReadSupplyRows(0, Day, kFirstSupplyRow + 4, 2, TypeVal_);
}

void MonthValueToShow_Class::SetMONTHdata(Integer Day, Integer Month, Integer TypeVal_) {
  ReadEnergyRows(Month, Day, MonthResults(1, Month));
  // Adds to the column that the line before has just assigned, so the two cannot change places.
  if (runTables().Bl_TwoUserDays) AddEnergyRows(Month, Day, MonthResults(2, Month));
  ReadSupplyRows(Month, Day, kFirstSupplyRow, 1, 2);
  ReadSupplyRows(Month, Day, kFirstSupplyRow + 4, 2, TypeVal_);
}

void MonthValueToShow_Class::SumAllMonths() { Reconcile(); }

Single MonthValueToShow_Class::EVal_Spec(Integer Unit, Integer ETyp, Integer TypeVal_, Integer Month, Integer Day,
                                         Integer PerM2) const {
  Single v = Unit == 0 ? SupplyEnergyAllUnits(Day, ETyp, TypeVal_, Month) : SupplyEnergy(Day, ETyp, TypeVal_, Unit, Month);
  // PerM2 1, 2 and 3 act alike; another value leaves the energy undivided.
  if (PerM2 >= 1 && PerM2 <= 3) v = PerFloorArea(v);
  return v;
}

}  // namespace qn7
