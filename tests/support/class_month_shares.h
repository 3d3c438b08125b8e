#pragma once
// A class's months as the run's class preparation leaves them: all of the class's hours in one
// month, for the day, the night and both together alike.
#include "model/run/climate_tables.h"
#include "runtime/types.h"

namespace qn7::test {

inline void ClassHoursInOneMonth(int outdoorClass, int month, Single hours) {
  MonthShareTable& share = climateTables().Kv_MonthShare;
  for (int p = 0; p <= 2; ++p) {
    share.at(p, 0, outdoorClass) = hours;
    share.at(p, month, outdoorClass) = 1.0f;
  }
}

}  // namespace qn7::test
