/*
 * Computes one class's indoor temperatures over a day side and a night side by chaining
 * exponential courses, so that the end of one side becomes the start of the other. The caller
 * fills the public limits, equilibria and start temperatures, runs Sufficient or Insufficient, and
 * then the ending methods. Tday and Tnight carry temperatures from one method to the next, while
 * the means travel through the Building, where later steps read them back in single precision.
 * Trace marks, part hours and the action code go to the run tables as the branches are taken, and
 * a later action code replaces an earlier one.
 */
#include "model/hvac/cav_warm_cycle.h"

#include <cmath>

#include "runtime/convert.h"
#include "model/hvac/building.h"
#include "model/hvac/cav_step_records.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
// Marks a record as a constant temperature instead of a rising (1) or falling (-1) course. It is
// only put into records and is not passed to the course functions.
constexpr double kHeldDirection = 99.0;
// Passed as the limit of a rising course that already starts at or above the set temperature,
// where Set1 could not serve as an upper stop.
constexpr double kNoLimit = 9999.0;

// A course with its inputs set and every output still 0.
ExpCourse CourseInput(double direction, double upper, double lower, double limit, double period, double factor) {
  ExpCourse k;
  k.Direction = direction;
  k.Upper = upper;
  k.Lower = lower;
  k.Limit = limit;
  k.Period = period;
  k.Factor = factor;
  return k;
}
}  // namespace

// Only stores its arguments. The Building is held by reference and must outlive the cycle, and the
// public temperatures stay 0 until the caller sets them.
CavWarmCycle::CavWarmCycle(Building& b, Integer c, Integer userDay, Integer partA, Integer partB, bool warmDayRules)
    : b_(b), c_(c), u_(userDay), partA_(partA), partB_(partB), warmDayRules_(warmDayRules) {}

// ---- Bookkeeping ----------------------------------------------------------------------------

void CavWarmCycle::Trace(Integer row, Byte value) { runTables().CalcTrace.at(c_, row) = value; }

void CavWarmCycle::Diag(Integer label, Integer textNumber, double value) {
  RunTables& rt = runTables();
  // Label i belongs to value column i + 1.
  rt.ClassCurveTable.at(c_, label + 1) = CSng(value);
  // Value and caption must use the same column, label + 1, or a number would appear under another
  // number's text. Label 15, for example, fills column 16 in both tables.
  rt.ClassCurveCaptions.at(label + 1) = popt().Language().Strings(textNumber);
}

// One cell per user day and class, so the last call wins. Branches rely on this: a general code is
// written first and a more specific one replaces it.
void CavWarmCycle::ActionCode(Integer code) { runTables().Lv_ClassIndoorTemp.at(u_, -2, c_) = code; }

void CavWarmCycle::SetPartHours(Integer dayPart, Integer stage, double hours) {
  runTables().Lv_ClassPartHours(dayPart, c_, stage) = CSng(hours);
}

void CavWarmCycle::SetLimitTime(Integer dayPart, double hours) {
  runTables().Lv_ClassLimitHours.at(dayPart, c_) = CSng(hours);
}

void CavWarmCycle::DayMean(double mean) { b_.AverageTempDay = CSng(mean); }
void CavWarmCycle::NightMean(double mean) { b_.AverageTempNight = CSng(mean); }

double CavWarmCycle::FactorMinDay() const { return b_.CurvFactorForMinFlowDay; }
double CavWarmCycle::FactorMaxDay() const { return b_.CurvFactorForMaxFlowDay; }
double CavWarmCycle::FactorMinNight() const { return b_.CurvFactorForMinFlowNight; }
double CavWarmCycle::FactorMaxNight() const { return b_.CurvFactorForMaxFlowNight; }

// Returns the whole course by value, so a caller can still read the End, Mean and LimitTime of one
// course after running the next.
ExpCourse CavWarmCycle::WithLimit(double direction, double upper, double lower, double limit, double period,
                                  double factor) {
  ExpCourse k = CourseInput(direction, upper, lower, limit, period, factor);
  ExpTempCourseWithLimit(k);
  return k;
}

ExpCourse CavWarmCycle::Free(double direction, double upper, double lower, double limit, double period,
                             double factor) {
  ExpCourse k = CourseInput(direction, upper, lower, limit, period, factor);
  ExpTempCourse(k);
  return k;
}

void CavWarmCycle::Record(Integer state, Integer part, double offset, double duration, Integer step,
                          const ExpCourse& k) {
  StoreCavStepResult(state, c_, part, offset, duration, step, k);
}

// Writes a flat stretch: Upper and Lower are both the held temperature and LimitTime carries the
// time held. End and Mean are not filled here, unlike in RecordStatic.
void CavWarmCycle::RecordHeld(Integer state, Integer part, double offset, double duration, Integer step, double temp,
                              double heldTime) {
  ExpCourse k;
  k.Direction = kHeldDirection;
  k.Upper = temp;
  k.Lower = temp;
  k.LimitTime = heldTime;
  Record(state, part, offset, duration, step, k);
}

// Needs StD and StN to be set beforehand. The day is written as step 1 and the night as step 3,
// the same step numbers that the first day and night courses of the actions use.
void CavWarmCycle::RecordStatic() {
  ExpCourse day;
  day.Direction = kHeldDirection;
  day.Upper = day.Lower = day.End = day.Mean = StD;
  day.LimitTime = kLenDay;
  Record(100, partA_, 0.0, kLenDay, 1, day);
  ExpCourse night;
  night.Direction = kHeldDirection;
  night.Upper = night.Lower = night.End = night.Mean = StN;
  night.LimitTime = kLenNight;
  Record(101, partB_, 0.0, kLenNight, 3, night);
}

// ---- Sufficient cooling ---------------------------------------------------------------------

void CavWarmCycle::Sufficient(double aN) {
  // Lifts a start value below the minimum part of the way towards MinD. With Tmin 20, MinD 26 and
  // aN 0.5, Tday becomes 20 + 0.5 * 6 = 23. The cap at Set1 comes second, so it also holds for a
  // lifted value.
  if (Tday < Tmin) {
    Tday = Tmin + aN * (MinD - Tmin);
    Trace(197, 1);
  }
  if (Tday > Set1) {
    Tday = Set1;
    Trace(197, 1);
  }
  Tnight = MinN <= Tday ? Tday - aN * (Tday - MaxN) : Tday;
  // The night has its own lower limit, TminN, and is checked after Tday has been settled because
  // Tnight is derived from it.
  if (Tnight < TminN) {
    Tnight = TminN;
    Trace(198, 1);
  }

  // Tday was capped at Set1 above, so the else branch means that the day sits at the set
  // temperature. The day below it leads to action 3 or 4, the day at it to action 1 or 2,
  // depending on whether the night stays there too.
  if (Tday < Set1) {
    Trace(199, 2);
    // Still possible after the lift when MinD itself is below Tmin: with Tmin 20, MinD 16 and aN
    // 0.5, Tday is 18. No course is run then, and both sides are set flat to TminN.
    if (Tday < Tmin) {
      Trace(201, 1);
      DayMean(TminN);
      NightMean(TminN);
      Tday = Tnight = TminN;
      ActionCode(3);
    } else {
      Trace(201, 2);
      Action4();
    }
  } else {
    Trace(199, 1);
    if (Tnight >= Set1) {
      Trace(200, 1);
      DayMean(Set1);
      NightMean(Set1);
      Tday = Tnight = Set1;
      ActionCode(1);
    } else {
      Trace(200, 2);
      Action2();
    }
  }

  // Runs in addition to the action chosen above, not instead of it. Action5 starts from the Tday
  // which that action left and then replaces its means, temperatures and action code, so it has to
  // come last.
  if (Set1 < MaxN) {
    Trace(202, 1);
    Action5();
  }
  // Raises only the means; Tday and Tnight keep the values of the action.
  if (warmDayRules_) {
    if (b_.AverageTempNight < TminN) {
      NightMean(TminN);
      Trace(203, 1);
    }
    if (b_.AverageTempDay < Tmin) {
      DayMean(Tmin);
      Trace(204, 1);
    }
  }
}

// The night falls with the minimum flow from the day's end; the day rises back with it.
void CavWarmCycle::Action4() {
  Diag(15, 451, Tday);
  Diag(16, 452, MinN);
  const ExpCourse night = WithLimit(-1, Tday, MinN, TminN, kLenNight, FactorMinNight());
  NightMean(night.Mean);
  Record(7, partB_, 0.0, kLenNight, 3, night);
  const double t = night.LimitTime;
  // A LimitTime shorter than the night means that TminN was reached early. The remainder is
  // recorded as a held stretch: a limit reached after 9 hours gives 5 hours at night.End, starting
  // at hour 9.
  if (t < kLenNight) {
    SetLimitTime(partB_, t);
    RecordHeld(71, partB_, t, kLenNight - t, 4, night.End, kLenNight - t);
  }
  double nightEnd = night.End;
  Diag(17, 453, nightEnd);
  double dayEnd;
  // The day may not start below Tmin. When it is started from Tmin instead of the night's real
  // end, the night has to be run again from the new day's end so that the mean and end temperature
  // of the two sides fit together.
  if (nightEnd < Tmin) {
    const ExpCourse day = WithLimit(1, MinD, Tmin, Set1, kLenDay, FactorMinDay());
    DayMean(day.Mean);
    Record(8, partA_, 0.0, kLenDay, 1, day);
    dayEnd = day.End;
    // The night once more from the day's end; its record stays the first one.
    const ExpCourse again = WithLimit(-1, dayEnd, MinN, TminN, kLenNight, FactorMinNight());
    NightMean(again.Mean);
    nightEnd = again.End;
  } else {
    const ExpCourse day = WithLimit(1, MinD, nightEnd, Set1, kLenDay, FactorMinDay());
    DayMean(day.Mean);
    Record(8, partA_, 0.0, kLenDay, 1, day);
    dayEnd = day.End;
  }
  // Reads the means back from the Building, so it must follow the last DayMean and NightMean
  // calls.
  Diag(18, 454, b_.AverageTempDay);
  Diag(19, 455, b_.AverageTempNight);
  Tnight = nightEnd;
  Tday = dayEnd;
  ActionCode(4);
}

// The night falls with the minimum flow from the set temperature; the day rises back to it.
void CavWarmCycle::Action2() {
  // The night has to be computed first, because its end is the start of the day course below. Both
  // courses scale the curve factor by a flow correction, which Action4 does not do.
  const ExpCourse night =
      WithLimit(-1, Set1, MinN, TminN, kLenNight, FactorMinNight() * b_.FlowCorrectionNight);
  NightMean(night.Mean);
  Record(5, partB_, 0.0, kLenNight, 3, night);
  const double tn = night.LimitTime;
  if (tn < kLenNight) {
    SetLimitTime(partB_, tn);
    RecordHeld(51, partB_, tn, kLenNight - tn, 4, night.End, kLenNight - tn);
  }
  const ExpCourse day = WithLimit(1, MinD, night.End, Set1, kLenDay, FactorMinDay() * b_.FlowCorrectionDay);
  DayMean(day.Mean);
  Record(6, partA_, 0.0, kLenDay, 1, day);
  const double td = day.LimitTime;
  // The day reached Set1 before its end and stays there. With td 6, the day is 6 hours of rise as
  // step 1 and 4 hours held as step 2.
  if (td < kLenDay) {
    SetLimitTime(partA_, td);
    RecordHeld(61, partA_, td, kLenDay - td, 2, day.End, kLenDay - td);
  }
  Tnight = night.End;
  Tday = day.End;
  ActionCode(2);
}

// Even the maximum flow keeps the night above the set temperature.
void CavWarmCycle::Action5() {
  const ExpCourse night = WithLimit(1, MinN, Tday, MaxN, kLenNight, FactorMinNight() * b_.FlowCorrectionNight);
  NightMean(night.Mean);
  Record(9, partB_, 0.0, kLenNight, 3, night);
  const ExpCourse day =
      WithLimit(-1, night.End, MaxD, Set1, kLenDay, FactorMinDay() * b_.FlowCorrectionNight);
  DayMean(day.Mean);
  Record(10, partA_, 0.0, kLenDay, 1, day);
  // In this action the night is the rising side and the day the falling one. Under the warm-day
  // rules the ends are therefore swapped, so that Closing takes the class's maximum from the
  // night's end and its minimum from the day's end.
  if (warmDayRules_) {
    Tnight = day.End;
    Tday = night.End;
  } else {
    Tnight = night.End;
    Tday = day.End;
  }
  ActionCode(5);
}

// ---- Insufficient cooling -------------------------------------------------------------------

void CavWarmCycle::Insufficient() {
  // A starting code that the branches below normally replace. It survives only under the warm-day
  // rules with MaxD above Tnight and a MaxLoweringTempNight of 0, where neither side writes a
  // code.
  ActionCode(11);
  // Fixed-point search: DaySide starts from Tnight and sets Tday, NightSide starts from Tday and
  // returns a new night end, which becomes the next Tnight.
  for (int pass = 0;; ++pass) {
    DaySide();
    double nightEnd = NightSide();
    if (nightEnd < Tmin) {
      nightEnd = Tmin;
      Trace(214, 1);
    }
    // Repeats while the night end moves by more than 0.1, with passes 0 to 5 at most. On leaving,
    // Tnight keeps its present value: with Tnight 24 and a night end of 23.95 the search stops at
    // 24.
    if (pass < 5 && std::fabs(nightEnd - Tnight) > 0.1) {
      Trace(215, 1);
      Tnight = nightEnd;
    } else {
      break;
    }
  }
}

void CavWarmCycle::DaySide() {
  const double fcDay = b_.FlowCorrectionDay;
  const double fcNight = b_.FlowCorrectionNight;
  if (Tnight < Set1) {
    Trace(205, 1);
    // The rise to Set1 is run on the day part only if the day has the higher minimum-flow
    // equilibrium; otherwise it is run on the night part, with the night's length and factors.
    // Either way its end goes into Tday, because NightSide starts from there.
    if (MinD > MinN) {
      Trace(206, 1);
      const ExpCourse rise = Free(1, MinD, Tnight, Set1, kLenDay, FactorMinDay() * fcDay);
      const double t = rise.LimitTime;
      Record(11, partA_, 0.0, t, 1, rise);
      SetPartHours(1, 1, t);
      SetLimitTime(partA_, t);
      // LimitTime is when Set1 is reached with the minimum flow. Time left over is run with the
      // maximum flow from Set1, and no time left over means that the rise took the whole part.
      const double rest = kLenDay - t;
      if (rest > 0.0) {
        Trace(207, 1);
        SetPartHours(1, 2, rest);
        const ExpCourse held = WithLimit(1, MaxD, Set1, MaxD, rest, FactorMaxDay() * fcDay);
        Record(12, partA_, t, rest, 2, held);
        // The mean is weighted by hours: 4 hours at a mean of 22 and 6 hours at 25 give (88 + 150)
        // / 10 = 23.8.
        DayMean((t * rise.Mean + rest * held.Mean) / kLenDay);
        Tday = held.End;
        ActionCode(6);
      } else {
        Trace(207, 2);
        DayMean(rise.Mean);
        Tday = rise.End;
        ActionCode(7);
      }
    } else {
      Trace(206, 2);
      const ExpCourse rise = Free(1, MinN, Tnight, Set1, kLenNight, FactorMinNight() * fcNight);
      const double t = rise.LimitTime;
      Record(13, partB_, 0.0, t, -3, rise);
      SetPartHours(2, 1, t);
      const double rest = kLenNight - t;
      if (rest > 0.0) {
        Trace(208, 1);
        SetLimitTime(partB_, t);
        SetPartHours(2, 2, rest);
        const ExpCourse held = WithLimit(1, MaxN, Set1, MaxN, rest, FactorMaxNight() * fcNight);
        Record(14, partB_, t, rest, 4, held);
        NightMean((rest * held.Mean + t * rise.Mean) / kLenNight);
        Tday = held.End;
        ActionCode(16);
      } else {
        Trace(208, 2);
        NightMean(rise.Mean);
        Tday = rise.End;
        ActionCode(17);
      }
    }
    return;
  }

  Trace(205, 2);
  if (MaxD > Tnight) {
    Trace(209, 1);
    const ExpCourse day = WithLimit(1, MaxD, Tnight, kNoLimit, kLenDay, FactorMaxDay() * fcDay);
    DayMean(day.Mean);
    Record(15, partA_, 0.0, kLenDay, 1, day);
    Tday = day.End;
    if (warmDayRules_) {
      // The day's second stretch no longer exists.
      Record(0, 0, 0.0, 0.0, 2, ExpCourse{});
    } else {
      ActionCode(8);
    }
  } else if (!warmDayRules_ || MaxN > Tnight) {
    Trace(209, 2);
    const ExpCourse day = WithLimit(1, MaxD, Tnight, Set1, kLenDay, FactorMaxDay() * fcDay);
    DayMean(day.Mean);
    Record(16, partA_, 0.0, kLenDay, 1, day);
    Tday = day.End;
    ActionCode(8);
  } else {
    Trace(209, 3);
    DayMean(MaxD);
    Tday = MaxD;
    ActionCode(8);
  }
}

double CavWarmCycle::NightSide() {
  const double fcNight = b_.FlowCorrectionNight;
  double nightEnd;
  // With night lowering, the maximum flow runs until Set1 is reached and the minimum flow takes
  // over for the rest. Without it, one flow is used for the whole night.
  if (b_.MaxLoweringTempNight != 0.0f) {
    Trace(210, 1);
    const ExpCourse fall = Free(-1, Tday, MaxN, Set1, kLenNight, FactorMaxNight() * fcNight);
    const double t = fall.LimitTime;
    Record(17, partB_, 0.0, t, -3, fall);
    SetPartHours(2, 1, t);
    if (t < kLenNight) {
      Trace(211, 1);
      SetLimitTime(partB_, t);
      const double rest = kLenNight - t;
      SetPartHours(2, 2, rest);
      double restMean;
      // The minimum flow can cool further only if its equilibrium lies below Set1; otherwise the
      // rest of the night stays at Set1.
      if (Set1 > MinN) {
        Trace(212, 1);
        const ExpCourse after = WithLimit(-1, Set1, MinN, Tmin, rest, FactorMinNight() * fcNight);
        Record(18, partB_, t, rest, 4, after);
        nightEnd = after.End;
        restMean = after.Mean;
      } else {
        Trace(212, 2);
        nightEnd = Set1;
        restMean = Set1;
        // Makes Tnight equal to the night end returned, so Insufficient finds no difference and
        // stops, unless Tmin is above Set1.
        if (warmDayRules_) Tnight = Set1;
        RecordHeld(31, partB_, t, kLenNight, 4, Set1, kLenNight);
      }
      NightMean((rest * restMean + t * fall.Mean) / kLenNight);
      ActionCode(9);
    } else {
      Trace(211, 2);
      // Set1 was not reached within the night, so the course is run again with the limit over all
      // 14 hours, and its mean and end replace those of the free course.
      const ExpCourse night = WithLimit(-1, Tday, MaxN, Set1, kLenNight, FactorMaxNight() * fcNight);
      NightMean(night.Mean);
      Record(19, partB_, 0.0, kLenNight, -3, night);
      nightEnd = night.End;
      ActionCode(10);
    }
    return nightEnd;
  }

  Trace(210, 2);
  ExpCourse night;
  // The minimum flow is enough when its equilibrium lies below the lower limit TminN. If it does
  // not, the maximum flow is used.
  if (TminN > MinN) {
    Trace(213, 1);
    night = WithLimit(-1, Tday, MinN, TminN, kLenNight, FactorMinNight() * fcNight);
    Record(20, partB_, 0.0, kLenNight, -3, night);
  } else {
    Trace(213, 2);
    night = WithLimit(-1, Tday, MaxN, TminN, kLenNight, FactorMaxNight() * fcNight);
    Record(21, partB_, 0.0, kLenNight, 3, night);
  }
  NightMean(night.Mean);
  nightEnd = night.End;
  const double t = night.LimitTime;
  if (t < kLenNight) {
    SetLimitTime(partB_, t);
    RecordHeld(221, partB_, t, kLenNight - t, 4, nightEnd, kLenNight - t);
  }
  return nightEnd;
}

// ---- Ending ---------------------------------------------------------------------------------

void CavWarmCycle::Closing() {
  // Works on the means left by the branch, so it has to run after Sufficient or Insufficient.
  if (b_.AverageTempNight < TminN) {
    NightMean(TminN);
    Trace(216, 1);
  }
  if (b_.AverageTempDay < Tmin) {
    DayMean(Tmin);
    Trace(217, 1);
  }
  // The limits are applied to local copies: Tday and Tnight stay unlimited for EndLabels, and only
  // the class's maximum and minimum are raised.
  double highest = Tday;
  if (highest < Tmin) {
    highest = Tmin;
    Trace(220, 1);
  }
  double lowest = Tnight;
  if (lowest < TminN) {
    lowest = TminN;
    Trace(221, 1);
  }
  b_.IndoorTempMax(c_, highest);
  b_.IndoorTempMin(c_, lowest);
}

void CavWarmCycle::ForcedNightCooling(bool runs) {
  if (!runs) return;
  if (MaxN < TminN) {
    // Finds how long the maximum flow needs from Tday down to TminN. If the limit is not reached
    // before the night ends, nothing is stored.
    const ExpCourse night = Free(-1, Tday, MaxN, TminN, kLenNight, FactorMaxNight() * b_.FlowCorrectionNight);
    const double t = night.LimitTime;
    if (t < kLenNight) {
      Record(125, partB_, 0.0, t, -3, night);
      SetPartHours(2, 1, t);
      SetLimitTime(2, t);
    }
  } else {
    // An equilibrium at or above TminN cannot bring the temperature below that limit, so the time
    // is the full night.
    SetLimitTime(2, kLenNight);
  }
}

void CavWarmCycle::EqualMeans() {
  // The night takes the day's value, not the average of both: 22.004 and 22.000 both become
  // 22.004.
  if (std::fabs(static_cast<double>(b_.AverageTempDay) - b_.AverageTempNight) < 0.005) {
    b_.AverageTempNight = b_.AverageTempDay;
    Trace(223, 1);
  }
}

void CavWarmCycle::EndLabels() {
  // Shows the temperatures and means as they stand, so it belongs after Closing and EqualMeans,
  // which may still change the means.
  Diag(6, 456, Tnight);
  Diag(7, 451, Tday);
  Diag(8, 457, b_.AverageTempDay);
  Diag(9, 458, b_.AverageTempNight);
}

}  // namespace qn7
