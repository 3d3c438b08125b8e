#pragma once
// A second form of the monthly display table: the year column of the energy rows comes from the
// month-0 result sets instead of YearResult, rows 20..23 hold all production units together
// (produced heat), the shown total heating is the reconciled TotalHeat, and CaTopy refills the
// heat-supply rows for one production unit and kind.
#include "runtime/types.h"
#include "results/month_value_tables.h"

namespace qn7 {

class MonthValueToShow_II_Class : public MonthValueTables {
 public:
  // Runs `start`.
  MonthValueToShow_II_Class();

  void SetYEARdata(Integer Day, Integer TypeVal) override;
  void SetMONTHdata(Integer Day, Integer Month, Integer TypeVal) override;
  void SumAllMonths() override;
  // Rows 16..19 for production unit Item, rows 20..23 for all units, of kind TypeVal, every
  // period and month; the months as the heat supply gives them, not reconciled again.
  void CaTopy(Integer Item, Integer TypeVal);
};

}  // namespace qn7
