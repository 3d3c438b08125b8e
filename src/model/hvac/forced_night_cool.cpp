/*
 * Decides whether forced night cooling is active at Ftemp, judged on the data of MainUnit or of
 * Parent. Both public calls run through Test and share Starttemp and ruleHeld_, so one call can
 * alter the result of the other.
 */
#include "model/hvac/forced_night_cool.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/building.h"

namespace qn7 {

bool ForcedNightCool::Active(Single Ftemp) { return Test(MainUnit, Ftemp); }

bool ForcedNightCool::PreActive(Single Ftemp) { return Test(Parent, Ftemp); }

bool ForcedNightCool::Test(ForcedNightCoolOwner* owner, Single Ftemp) {
  if (Enabled == 0) return false;
  // Indexes go in half steps: Ftemp 20 gives k 40, and the start rules read index 39.
  const Integer k = CInt(static_cast<double>(Ftemp) * 2.0);
  if (owner == nullptr) Raise(Err::ObjectNotSet);
  const Single outdoor = owner->OutDoorTemp(1, k);
  if (!(OutdoorTempLimitMin < outdoor && outdoor < OutdoorTempLimitMax)) return false;

  const Integer below = static_cast<Integer>(k - 1);
  const Single balanceDay = owner->BalanceTemp(1, below);
  const Single balanceNight = owner->BalanceTemp(2, below);
  const Single warmest = MaxValue(owner->IndoorTempAverage(1, below), owner->IndoorTempAverage(2, below));

  bool rule = false;
  bool hasRule = true;
  switch (IndoorTempStartSet) {
    case 1:
      rule = Ftemp > balanceDay;
      break;
    case 2:
      rule = Ftemp > balanceNight;
      break;
    case 3:
      if (building_ == nullptr) Raise(Err::ObjectNotSet);
      rule = warmest > building_->LimitTemp_Min(1);
      break;
    case 4:
      if (building_ == nullptr) Raise(Err::ObjectNotSet);
      rule = warmest >= building_->LimitTemp_Set(1);
      break;
    case 5:
      rule = warmest > IndoorTempStart;
      break;
    default:
      hasRule = false;
      break;
  }
  // Starttemp only moves down here. Once a rule has lowered it to 15, a call at 18 passes without
  // the rule, while one at 14 needs it again.
  if (hasRule && Starttemp > Ftemp && rule) {
    Starttemp = Ftemp;
    ruleHeld_ = true;
  }
  // Mode 0 has no start rule, so the outdoor range alone decides.
  if (IndoorTempStartSet == 0) return true;
  return ruleHeld_ && Starttemp <= Ftemp;
}

}  // namespace qn7
