#pragma once
// What the user days of one run have in common, worked out by the first user day and read by the
// ones after it: the surfaces' solar gains of each class depend on the climate, the site, the
// envelope and its shading, which a run never changes, and not on the user day; nor do the
// effective hours the envelope's inertia draws from the climate's columns.
//
// A part of the RunState of its own (userDayShares()), so that a side case's copy of a run leaves
// it out: it holds only what the current run worked out. The run driver forgets it at every run's
// start, and a table is read only while the run that filled it is under way.
#include <cstdint>

#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_state.h"

namespace qn7 {

struct UserDayShares {
  // The gain of each surface (0 the roof, 1..4 the directions) and day part of every class, W,
  // before the day parts' hours spread it; valid once a user day worked it out without an error.
  bool solarGainsValid = false;
  Single solarGains[kClassCount][2][5]{};

  // The effective hours of day parts 1 and 2 per class and, with month statistics, each class's
  // month shares (months 1..12), as the inertia's mapping gives them before the average year and
  // the temperature correction; valid for the envelope heaviness they were mapped for (its bits),
  // once worked out without a box or an error. `factor` is the mapping's span ratio.
  bool effectiveHoursValid = false;
  std::uint32_t effectiveHeavinessBits = 0;
  bool effectiveMonths = false;
  Single effectiveFactor = 0.0f;
  Single effectiveHours[2][kClassCount]{};
  Single effectiveMonthShare[2][12][kClassCount]{};

  void Forget() {
    solarGainsValid = false;
    effectiveHoursValid = false;
  }
};

inline UserDayShares& userDayShares() { return CurrentRun().userDayShares.get(); }

}  // namespace qn7
