#include "model/envelope/solar_factor_for_direction.h"

namespace qn7 {

SolarFactorForDirectionHook& solarFactorForDirectionHook() {
  static SolarFactorForDirectionHook hook;
  return hook;
}

Single GetSolarFactorForDirection(Integer direction, Integer kind, Single outdoorTemp) {
  if (const auto& hook = solarFactorForDirectionHook()) return hook(direction, kind, outdoorTemp);
  return 0.0f;
}

}  // namespace qn7
