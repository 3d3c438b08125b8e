/*
 * Answers from a latch shared through the run tables: the lowest class temperature at which
 * cooling was found to start. The switch, the system and the outdoor window are tested first, and
 * only a class colder than the latch has its start condition judged. The latch is only lowered
 * here and has no user-day index, so callers must raise it again before another user day.
 */
#include "calc/forced_night_cool_active.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The start condition at class i, judged on the class below (its results are known: the classes
// are calculated from the coldest upwards).
bool StartConditionHolds(Integer mode, Single t, int i) {
  if (mode == 0) return true;
  if (mode < 1 || mode > 5) return false;
  if (i <= kClassMin) return false;  // no colder class to judge by
  const int j = i - 1;
  const Integer u = runTables().USERDAY_I;
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  switch (mode) {
    case 1:
      return t > bt.Lv_BalansTemp.at(u, 1, j);
    case 2:
      return t > bt.Lv_BalansTemp.at(u, 2, j);
    default:
      break;
  }
  const Single warmer = std::max(rt.Lv_ClassIndoorTemp.at(u, 1, j), rt.Lv_ClassIndoorTemp.at(u, 2, j));
  switch (mode) {
    // The indoor temperature comes from the class below, but the limit it is held against is that
    // of class i itself.
    case 3:
      return warmer > rt.Lv_InDoorTemp_Min.at(u, i, 2);
    case 4:
      return warmer >= rt.Lv_InDoorTemp_Set.at(u, i, 2);
    default:
      return warmer > Bv().AktivNattKyla.IndoorTempStart;
  }
}

}  // namespace

bool ForcedNightCoolActive(Single t, Integer /*flag*/) {
  RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  Single& on = Bl().Bl_ForcedNightCool.at(u);
  if (on == 0.0f) return false;
  const BvInput& bv = Bv();
  if (bv.Bv_Systemval.at(u) == 3) {
    on = 0.0f;
    return false;
  }
  const double twice = 2.0 * static_cast<double>(t);
  // The class index is twice the temperature: -3.5 degC is class -7.
  const int i = static_cast<int>(std::lround(twice));
  if (i < kClassMin || i > kClassMax) Raise(Err::SubscriptOutOfRange);
  const Single night = rt.Kv_DayPartTemp.at(2, i);
  const AktivNattKylaRecord& fnc = bv.AktivNattKyla;
  // A night temperature equal to either limit counts as outside. The latch is left alone, so
  // warmer classes back inside the window still run.
  if (fnc.MinTempUte >= night || fnc.MaxTempUte <= night) return false;
  Single& latch = rt.Lv_NightCoolLowestTemp;
  // Once latched at 10 degC, class 10.5 runs without its condition being judged again.
  if (latch > t && StartConditionHolds(fnc.IndoorTempStartSet, t, i)) latch = t;
  return latch <= t;
}

}  // namespace qn7
