#pragma once
// The results of the latest run as a table of the 38 result rows by month and part of day, for
// the monthly results view and its printout and for the cost evaluation: the energy rows from
// YearResult (the year) and the month result sets (user day 1, plus user day 2 when two are
// calculated), the heat-supply rows per m² of floor area, every row's months reconciled with its
// year. A snapshot: a later run changes nothing until `start` runs again.
#include "runtime/types.h"
#include "results/month_value_tables.h"

namespace qn7 {

class MonthValueToShow_Class : public MonthValueTables {
 public:
  // Runs `start`.
  MonthValueToShow_Class();

  void SetYEARdata(Integer Day, Integer TypeVal) override;
  void SetMONTHdata(Integer Day, Integer Month, Integer TypeVal) override;
  // The shown total heating is the sum of the shown radiator, heating-coil and hot-water values.
  void SumAllMonths() override;

  // Heat-supply energy of production unit `Unit` (0: all units in use) for use ETyp (1 radiators,
  // 2 ventilation, 3 hot water, 0 all) and kind TypeVal; Month 0 the year. PerM2 1..3: per m² of
  // floor area, in Wh.
  Single EVal_Spec(Integer Unit, Integer ETyp, Integer TypeVal, Integer Month, Integer Day, Integer PerM2) const;
};

}  // namespace qn7
