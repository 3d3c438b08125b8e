#pragma once
// The climate system's extra energy losses as the power one outdoor-temperature class and day
// part carries. The kind of loss is a pair (a, b): (1, 1) radiator heating, (1, 2) ventilation
// heating, (2, 2) cooling, (2, 1) hot water.
#include "runtime/types.h"

namespace qn7 {

// An absolute yearly loss (kWh/m2) spread over the classes in use by the bases of
// SumLossDistributionBases, W/m2 of floor for class c, user day U and day part d 1..2: over the
// classes' hours, or their degree-hours against user day U's set points. Each user day's classes
// take the whole loss (with two user days times the week share its base carries), the two day
// parts half each unless they are given apart. The hot water gives its entered value itself. 0
// while the losses are off, for an unknown kind or spreading, and for a zero base (no hours or
// degree-hours to spread over).
Single AbsoluteLossForClass(Integer a, Integer b, Integer c, Integer U, Integer d);

// The entered percentage of the kind applied to Power.
Single RelativeLossForClass(Integer a, Integer b, Single Power, Integer U, Integer d);

// A loss of one kWh/m2 a year as a mean power over a day part of `hours` hours a day, W/m2.
constexpr double DayPartWattsPerKWh(double hours) { return 1000.0 / (hours * 365.0); }

// The hot water's absolute loss that day part d of user day U carries, kWh/m2 a year: the part
// dayShare of a whole-day value (the share of the day's hot water the part uses), or the part's
// own value when the day and the night are given apart.
double HotWaterAbsoluteLoss(double dayShare, Integer U, Integer d);

// The day part's hot-water heat with its losses: heat (any unit) plus the absolute loss in that
// unit (perKWh of it to one kWh/m2 a year), then the percentage of both.
double HotWaterWithLosses(double heat, double perKWh, double dayShare, Integer U, Integer d);

// The same for the week: with two user days their values weighed by their days of the week.
double HotWaterWithWeekLosses(double heat, double perKWh, double dayShare, Integer d);

}  // namespace qn7
