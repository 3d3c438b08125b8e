#pragma once
// How much of what a production unit yields over a whole outdoor-temperature class falls in one
// day part, and how much of that the building uses itself against its own electricity in that
// day part over the class's hours: lighting, appliances, extra users, the chillers and the heat
// units that buy electricity.
#include "runtime/types.h"

namespace qn7 {

// Solar gain power of day part 1 or 2 at the outdoor temperature the day part has in a class.
using SolarGainAtClass = Single (*)(Integer dayPart, Integer outdoorClass);

// The share of amount that falls in dayPart (1 or 2) of class outdoorClass: by the hourly
// climate's day/night split of the solar radiation when it was stored, else by the two day
// parts' solar gains (solarGain, read only then). ownUse gets the part of the share the
// building's electricity demand of the current user day takes up: the whole share, or the
// demand when that is smaller; 0 when there is no demand at all. Returns ownUse when
// useOwnPart, else the whole share (0 without demand). Run after the class's own bookings and
// its heat supply: the chillers' and the heat units' electricity of the class are this pass's.
Single DistributeHeatToUnits(Single amount, Integer dayPart, Integer outdoorClass, bool useOwnPart, Single& ownUse,
                             SolarGainAtClass solarGain);

// The two figures DistributeHeatToUnits weighs against each other: the share of amount that falls
// in dayPart of the class, and the building's electricity demand of the current user day there
// (0 below the least demand that counts), for a caller that weighs them month by month.
struct DayPartYield {
  Single share = 0.0f;
  double demand = 0.0;
};
DayPartYield DayPartYieldAndDemand(Single amount, Integer dayPart, Integer outdoorClass, SolarGainAtClass solarGain);
// Its demand alone, for a caller that has its share otherwise.
double DayPartDemand(Integer dayPart, Integer outdoorClass);

// One day part's yield of a class over the months: what the cells produce, what the building
// uses of it and what is left over, month by month (index 0 January) and over the year.
struct YieldByMonth {
  double produced[12] = {};
  double used[12] = {};
  double producedYear = 0.0;
  double usedYear = 0.0;
  double Surplus(int month) const { return produced[month] - used[month]; }
  double SurplusYear() const { return producedYear - usedYear; }
};
// The yield goes to the months by sunShare, the demand by hourShare (each adding up to 1 over the
// year, or all 0); a month uses at most its own demand, so a sunny month's yield cannot cover a
// dark month's use of the same class, and the rest of it is surplus.
YieldByMonth SplitYieldByMonth(double yield, double demand, const double (&sunShare)[12], const double (&hourShare)[12]);

}  // namespace qn7
