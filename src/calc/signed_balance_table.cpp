#include "calc/signed_balance_table.h"

#include <cmath>

#include "calc/balance_rows.h"
#include "calc/class_balance_table.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace signed_balance_table {

constexpr int kPeriods = 3;
// A row this close to its year value stays; a table energy this small has no shape to scale.
constexpr Single kMatchTolerance = 0.0001f;
constexpr Single kEmptyRow = 0.01f;

// The hours of one period by class, read straight from the flat table: this step runs after every
// run over every period, row and class.
using PeriodHours = const Single (&)[kClassCount];

// The classes of a period with hours, in class order, and their hours: every row's energy sums
// over these alone, so the classes without hours are passed over once a period, not once a row.
struct ClassesWithHours {
  int count = 0;
  int cls[kClassCount];
  Single hours[kClassCount];

  explicit ClassesWithHours(PeriodHours periodHours) {
    for (int c = kClassMin; c <= kClassMax; ++c)
      if (const Single h = periodHours[c - kClassMin]; h > 0) {
        cls[count] = c;
        hours[count] = h;
        ++count;
      }
  }
};

Single TableEnergy(const ClassBalanceTable& table, const ClassesWithHours& with, int p, int row) {
  Single sum = 0;
  for (int i = 0; i < with.count; ++i) sum += table.at(p, row, with.cls[i]) * with.hours[i];
  return sum;
}

void Scale(ClassBalanceTable& table, int p, int row, Single factor) {
  for (int c = kClassMin; c <= kClassMax; ++c) table.at(p, row, c) *= factor;
}

void SpreadEvenly(ClassBalanceTable& table, PeriodHours hours, int p, int row, Single year) {
  Single total = 0;
  for (const Single h : hours)
    if (h > 0) total += h;
  if (!(total > 0)) return;
  const Single each = year / total;
  for (int c = kClassMin; c <= kClassMax; ++c)
    if (hours[c - kClassMin] > 0) table.at(p, row, c) = each;
}

}  // namespace signed_balance_table

void BuildSignedBalanceTablesStep() {
  using namespace signed_balance_table;
  EffectiveHoursTable& hours = runTables().Kv_UserDayHours;
  ClassBalanceTable& table = balanceTables().Lv_ClassBalance;
  for (int c = kClassMin; c <= kClassMax; ++c) hours.at(0, c) = hours.at(2, c) + hours.at(1, c);

  // The table holds the sun that warms the rooms in each day part, the record the sun that came
  // in in it: the storage moves the difference from one part to the other, so the sun's row of
  // both parts takes the one factor of their sum and keeps the table's split.
  const ClassesWithHours withHours[kPeriods] = {ClassesWithHours(hours.cells[0]), ClassesWithHours(hours.cells[1]),
                                                 ClassesWithHours(hours.cells[2])};
  const Single solarTable = TableEnergy(table, withHours[1], 1, kBalanceSolar) +
                            TableEnergy(table, withHours[2], 2, kBalanceSolar);
  const Single solarYear = SignedYearRowEnergy(kBalanceSolar, 1) + SignedYearRowEnergy(kBalanceSolar, 2);
  for (Integer p = 0; p < kPeriods; ++p) {
    PeriodHours periodHours = hours.cells[p];
    for (Integer row = 1; row <= kBalanceRows; ++row) {
      const Single e = TableEnergy(table, withHours[p], p, row);
      // A loss row's classes hold gain less loss: scaled to the heat lost alone, the heat gained
      // through the path would go to the storage and the day parts' storage not cancel.
      Single y = SignedYearRowEnergy(row, p);
      if (p > 0 && row == kBalanceSolar && std::abs(solarTable) > kEmptyRow) y = e * (solarYear / solarTable);
      if (!(std::abs(e - y) > kMatchTolerance)) continue;
      if (std::abs(e) > kEmptyRow)
        Scale(table, p, row, y / e);
      else
        SpreadEvenly(table, periodHours, p, row, y);
    }
  }
}

}  // namespace qn7
