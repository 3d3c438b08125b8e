#pragma once
// Forced night cooling switched on for user day 1, running whenever the night outdoor
// temperature lies within -30..40 degC (start condition 0).
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"

namespace qn7::test {

inline AktivNattKylaRecord& NightCoolingOnWideWindow() {
  Bl().Bl_ForcedNightCool.at(1) = 1.0f;
  AktivNattKylaRecord& fnc = Bv().AktivNattKyla;
  fnc.MinTempUte = -30.0f;
  fnc.MaxTempUte = 40.0f;
  return fnc;
}

}  // namespace qn7::test
