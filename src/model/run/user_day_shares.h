#pragma once
// What the user days of one run have in common, worked out by the first user day and read by the
// ones after it: the surfaces' solar gains of each class depend on the climate, the site, the
// envelope and its shading, which a run never changes, and not on the user day.
//
// A part of the RunState of its own (userDayShares()), so that a side case's copy of a run leaves
// it out: it holds only what the current run worked out. The run driver forgets it at every run's
// start, and a table is read only while the run that filled it is under way.
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_state.h"

namespace qn7 {

struct UserDayShares {
  // The gain of each surface (0 the roof, 1..4 the directions) and day part of every class, W,
  // before the day parts' hours spread it; valid once a user day worked it out without an error.
  bool solarGainsValid = false;
  Single solarGains[kClassCount][2][5] = {};

  void Forget() { solarGainsValid = false; }
};

inline UserDayShares& userDayShares() { return CurrentRun().userDayShares.get(); }

}  // namespace qn7
