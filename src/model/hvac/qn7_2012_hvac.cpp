/*
 * Starts from a fresh object, so that older values are dropped, and derives the fan type from the
 * older input tables.
 */
#include "model/hvac/qn7_2012_hvac.h"

#include <cstdlib>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

void QN7_2012_HVAC::SetFromOld(Integer DayType) {
  QN7_2012_HVAC fresh;
  fresh.StartTimeHour1 = 8;
  fresh.StartTimeHour2 = 18;
  fresh.ControlPoints1_1 = ControlPoints1_1;
  fresh.ControlPoints1_2 = ControlPoints1_2;
  fresh.ControlPoints2_1 = ControlPoints2_1;
  fresh.ControlPoints2_2 = ControlPoints2_2;
  *this = fresh;

  // The table lookups come before the control points are reset, so an error raised here leaves the
  // old points standing.
  const Integer u = runTables().USERDAY_I;
  const bool twoSpeed = std::abs(static_cast<int>(Bl().Bl_TwoFlow.at(DayType))) == 1;
  const Integer system = Bv().Bv_Systemval.at(u);
  if (twoSpeed && system == 1) Fantype = 1;
  if (system == 2) Fantype = 2;

  ControlPoints1_1 = -20.0f;
  ControlPoints1_2 = 20.0f;
  ControlPoints2_1 = -20.0f;
  ControlPoints2_2 = 20.0f;
}

}  // namespace qn7
