#include "calc/class_hot_water_heat.h"

#include "calc/hot_water_classes.h"
#include "runtime/convert.h"
#include "model/input/month_distrub_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"

namespace qn7 {

namespace {
constexpr Integer kHotWaterMonthShareGroup = 5;
}  // namespace

Single HotWaterHeatForClass(Integer DayPart, Integer c, Single Power) {
  const Integer hours = DayPart == 1 ? 10 : 14;
  double heat = static_cast<double>(hours) * Power;
  if (PeriodMode() == 1) {
    const MonthShareTable& share = climateTables().Kv_MonthShare;
    const int part = DayPart == 1 ? 1 : 2;  // the class's months in the day part's own hours
    Single weight = 0.0f;
    for (int m = 1; m <= 12; ++m)
      weight += static_cast<Single>(static_cast<double>(share.at(part, m, c)) * MonthShares(kHotWaterMonthShareGroup, m));
    heat = static_cast<double>(weight) * hours * Power;
  }
  // The line is fitted over the climate's monthly means; without them there is none to scale by.
  if (projectInput().DistSTAR_Aktiv != 0 && climateTables().Kv_HasTempStatistics == 1)
    heat *= ClampedLinearOfOutdoorTemp(c);
  return CSng(heat);
}

}  // namespace qn7
