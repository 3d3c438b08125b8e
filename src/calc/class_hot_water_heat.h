#pragma once
// Domestic hot-water heat of one outdoor-temperature class and day part of the current user day.
#include "runtime/types.h"

namespace qn7 {

// Power is the day part's mean hot-water power (the balance passes kW for the building); the
// result is its heat over the day part (10 hours for DayPart 1, 14 for any other) in that unit
// times hours. With the monthly shares in use the hours are
// weighted by the months the class's hours fall in (Kv_MonthShare part 0 times the hot water's
// monthly share, group 5); a class without hours then gives 0. With the real distribution over
// the year (DistSTAR_Aktiv) it is scaled by the hot-water line at the class's temperature, when
// the climate has the monthly statistics the line is fitted over.
Single HotWaterHeatForClass(Integer DayPart, Integer c, Single Power);

}  // namespace qn7
