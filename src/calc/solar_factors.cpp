#include "calc/solar_factors.h"

namespace qn7 {

std::function<void()>& solarFactorsHook() {
  static std::function<void()> hook;
  return hook;
}

void SetSolarFactorsForLatitude() {
  if (const auto& hook = solarFactorsHook()) hook();
}

}  // namespace qn7
