#pragma once
// Domestic hot water spread over the outdoor-temperature classes and the months before the
// classes of a user day are calculated: the mean hot-water power of each part of the day and the
// share of it that heats the building, and the straight line of the cold-water temperature
// against the monthly mean outdoor temperature.
#include "runtime/types.h"

namespace qn7 {

// Fills Lv_HotWaterPower and Lv_HotWaterHeat for every class and month, and with month
// statistics the monthly means and the cold-water line. Once per outer pass of a user day.
void CalcHotWaterClassPowers();

// Lv_MonthOutdoorTemp(1..12): the mean over the month's climate hours, each class's temperature
// weighted by its hours in the month. A month without hours raises 6 (there is no mean to take).
void CalcMonthOutdoorTemps();

// Least-squares line of Pv_HotWaterMonthProfile against Lv_MonthOutdoorTemp over the twelve
// months, and the highest and lowest monthly mean. Twelve equal monthly means raise 11.
void FitWaterTempLine();

// The cold-water line at the temperature of class c, held between the lowest and the highest
// monthly mean.
Single ClampedLinearOfOutdoorTemp(Integer c);

}  // namespace qn7
