#pragma once
// The year figures of the summed result after a run: the peak powers of heating and cooling from
// the user days' class powers (or the locked dimensioning powers), the day-part totals of every
// component, radiator heat, extra electricity, hot water, total heat, the building's cooling, the
// cooling classification with its cooling and electricity totals.
#include <array>
#include <functional>

#include "model/run/class_tables.h"
#include "runtime/types.h"

namespace qn7 {

// The real step behind SumYearComponentResults (result_summing.h); the power-dimensioning and
// extra-electricity windows call it again without a run, on the last run's class powers. A
// run-time error closes the status box and shows its own message (texts 1307, 1308); the parts
// written before it keep their new values.
void SumYearComponentResultsStep();

// The hours a peak is sought over: user days firstDay..lastDay, the classes with hours in the day
// part of the year (month 0) or of month m.
struct HourScope {
  int firstDay = 1, lastDay = 1, month = 0;
};
// The year's: user day 1, and 2 when the run has two.
HourScope YearScope();

// Parts added at each hour: for each column taken of HeatPowerByClass (kind 0..3) and
// CoolPowerByClass (kind 0..1) the part's power in the day part (its peak over the scope).
struct HourParts {
  bool takesHeat[4] = {}, takesCool[2] = {};
  double heat[4] = {}, cool[2] = {};
};
// The power of the hour that draws most of the parts together, a class of one user day: each part
// its column in the part's own measure (its power over the column's peak; a column that peaks at
// nothing counts the part's power in every class), signed by the largest magnitude. The parts'
// own peaks may come from different hours, and their sum is a power no hour draws.
double LargestHour(const HourParts& parts, int dayPart, const HourScope& scope);
// The classes of a scope with hours in day part 1..2, in order: what a largest hour goes over,
// found once for the several parts a scope's peaks take.
// With each column's signed peak over them (the heat kinds 0..3, then the cooling kinds).
struct ScopeClasses {
  int count = 0;
  std::array<int, kClassCount> classes;
  double peak[6] = {};
};
ScopeClasses ClassesOfScope(const HourScope& scope, int dayPart);
// With `byClass`, a power of each class (index class - kClassMin, the parts' measure) added to
// every hour of the class.
double LargestHour(const HourParts& parts, int dayPart, const HourScope& scope, const ScopeClasses& classes,
                   const double* byClass = nullptr);
// The cooling coil's and the water-borne cooling's (or the chillers' electricity of each) part;
// over `classes` when given, the scope's classes in the day part.
double LargestCoolingHour(int dayPart, const HourScope& scope, double coil, double water,
                          const ScopeClasses* classes = nullptr);
// The room heat's, the secondary heat's and the heating coil's part (the coil left out at 0).
double LargestRoomHeatHour(int dayPart, const HourScope& scope, double building, double secondary, double coil,
                           const ScopeClasses* classes = nullptr);

// What the summary needs of the windows; each does nothing while empty.
struct YearSummaryLinks {
  // Closes (unloads) the status box Message.
  std::function<void()> CloseMessageWindow;
  // Sets the result window's check box Raster to the value, making the window when it does not
  // exist yet.
  std::function<void(Integer value)> SetResultRaster;
};
YearSummaryLinks& yearSummaryLinks();

}  // namespace qn7
