#include "results/month_value_tables.h"

#include <cmath>

#include "runtime/runtime_error.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "results/result_rows.h"

namespace qn7 {

std::size_t MonthValueTables::At(Integer Rad, Integer Month, Integer Day) {
  CheckSubscript(Rad, 0, kLastRow);
  CheckSubscript(Month, 0, kLastMonth);
  CheckSubscript(Day, 0, 2);
  return (static_cast<std::size_t>(Rad) * kMonths + static_cast<std::size_t>(Month)) * 3 +
         static_cast<std::size_t>(Day);
}

ResultatClass* MonthValueTables::MonthValue(Integer WeekPeriod, Integer Month) const {
  CheckSubscript(WeekPeriod, 0, 2);
  CheckSubscript(Month, 0, 13);
  return monthValueSets_[SetAt(WeekPeriod, Month)].get();
}

void MonthValueTables::Mem() {
  for (Integer i = 0; i <= 2; ++i) {
    for (Integer m = 0; m <= 12; ++m) {
      MemSet(i, m) = std::make_unique<ResultatClass>();
      ValueSet(i, m) = std::make_unique<ResultatClass>();
    }
  }
  for (Integer i = 0; i <= 2; ++i) {
    ResultatClass& year = *MemSet(i, 0);
    year.Zero();
    for (Integer m = 1; m <= 12; ++m) {
      MemSet(i, m)->CopyOf(MonthResults(0, m));
      MemSet(i, m)->SumDay();
      year.AddOne(MonthResults(i, m));
    }
    year.SetMin(1E-10f);
  }
  ResultatClass& all = *MemSet(0, 0);
  all.Zero();
  all.AddOne(*MemSet(1, 0));
  all.AddOne(*MemSet(2, 0));
  all.SetMin(1E-10f);
  for (Integer m = 1; m <= 12; ++m) {
    ValueSet(0, m)->CopyOf(MonthResults(0, m));
    MemSet(0, m)->SumDay();
    all.AddOne(MonthResults(0, m));
  }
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
    Single& cell = Raw(static_cast<Integer>(firstRow + i), Month, Day);
    if (unit != kAllUnits) {
      cell = PerFloorArea(SupplyEnergy(Day, use, kind, unit, Month));
      continue;
    }
    cell = 0.0f;
    for (Integer n = 1; n <= MyPrimEnergy()->UnitNr; ++n) cell += PerFloorArea(SupplyEnergy(Day, use, kind, n, Month));
  }
}

void MonthValueTables::ShowSupplyRowsAsRead(Integer Day, Integer firstMonth, Integer lastMonth) {
  for (Integer row = kFirstSupplyRow; row < kFirstSupplyRow + 8; ++row)
    for (Integer m = firstMonth; m <= lastMonth; ++m) Show(row, m, Day) = Raw(row, m, Day);
}

void MonthValueTables::Reconcile(bool totalHeatFromParts) {
  for (Integer d = 0; d <= 2; ++d) {
    for (Integer r = 0; r <= kLastRow; ++r) {
      Single sum = 0.0f;
      for (Integer k = 1; k <= 12; ++k) sum += Raw(r, k, d);
      Raw(r, 13, d) = sum;
      const bool scaled = !(std::fabs(sum) <= 0.00001f);
      Raw(r, 14, d) = scaled ? 1.0f : 0.0f;
      Raw(r, 15, d) = scaled ? Raw(r, 0, d) / sum : Raw(r, 0, d) / 12.0f;
      const Single factor = Raw(r, 15, d);
      for (Integer k = 1; k <= 12; ++k) {
        Show(r, k, d) = scaled ? Raw(r, k, d) * factor : Raw(r, k, d) + factor;
        if (totalHeatFromParts && r == kTotalHeatRow)
          Show(r, k, d) = Show(kHeatBattRow, k, d) + Show(kHeatRadRow, k, d) + Show(kHotWaterRow, k, d);
      }
      Show(r, 0, d) = Raw(r, 0, d);
      if (totalHeatFromParts && r == kTotalHeatRow)
        Show(r, 0, d) = Show(kHeatBattRow, 0, d) + Show(kHeatRadRow, 0, d) + Show(kHotWaterRow, 0, d);
    }
  }
}

}  // namespace qn7
