#pragma once
// Solar and person heat as free gains of the current user day: per outdoor-temperature class and
// day part into the month result sets MonthResults(USERDAY_I, 1..12), with their totals and peaks
// in runTables().Lv_FreeGainTotals.
#include "runtime/types.h"

namespace qn7 {

// Solar gain power of day part 1..2 (kind 4 of Lv_PowerSet) at the day part's own outdoor
// temperature in the class, linear between the two half-degree classes around it. Above 49.5 degC
// the upper class is held at 100 with the weights unchanged. Where the solar gains levelled the
// user day's classes to their own sun (Lv_ClassSolar valid), the class's levelled sum is returned.
Single InterpolateAtClassTemp(Integer dayPart, Integer outdoorClass);

// Books the solar and person gains of every class in use anew, leaving out the classes warmer than
// the limits Bv_FreeSolarHeat / Bv_FreePersonalHeat; the energies are scaled to 3650 and 5110
// hours of the day parts, the peaks are not. Calling it again gives the same result.
void AddFreeGainsForTempClass();

// Prepares the gains of the current user day before its energy balance. Per class in use and day
// part: the lighting, person and appliance powers (kinds 1..3 of Lv_PowerSet) blended between
// winter and summer by the class's position in the year and, with monthly operating shares on,
// weighted by them; their sum with the hot water's useful heat and the solar heat as kind 0. The
// person and solar gains are booked as AddFreeGainsForTempClass books them, with the solar heat
// moved towards the day by the storage factor unless Pl_ViewStoredHeat is 1. With monthly
// operating shares on it also fills the load groups' month energies, Lv_GroupMonthEnergy.
// Calling it again gives the same result.
void DistributeFreeGains();

}  // namespace qn7
