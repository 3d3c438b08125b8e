#pragma once
// The solar factors of the coming runs for the latitude of the current climate site. Until the
// solar-radiation code provides the step, it is the hook below (nothing when empty).
#include <functional>

namespace qn7 {

// Interpolates the solar-load table to the site's latitude and stores the solar factors.
void SetSolarFactorsForLatitude();

std::function<void()>& solarFactorsHook();

}  // namespace qn7
