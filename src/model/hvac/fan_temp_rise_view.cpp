/*
 * Scales the SFP given at the maximum flow to the lower flows and turns each result into a
 * temperature rise, after lifting too small inputs to fixed minimums. A separate function proposes
 * a new maximum when a typed flow exceeds it.
 */
#include "model/hvac/fan_temp_rise_view.h"

#include <cmath>

#include "model/hvac/fan_heat_distribution.h"

namespace qn7 {

FanTempRiseFigures FanTempRiseView(const FanTempRiseInputs& in) {
  FanTempRiseFigures out;
  const Single p = in.frictionShare / 100.0f;
  const Single m = in.minPower / 100.0f;
  const Single n = in.exponent;
  const Single S = in.sfp < kFanTempRiseLowestSfp ? kFanTempRiseLowestSfp : in.sfp;
  std::array<Single, 5> q = in.flows;
  // Must be positive, since q[0] divides the other flows.
  if (q[0] < kFanTempRiseLowestMaxFlow) q[0] = kFanTempRiseLowestMaxFlow;
  for (Single& f : q) {
    if (f < kFanTempRiseLowestFlow) f = kFanTempRiseLowestFlow;
  }
  const Single F = m + std::pow(1.0f - m, n);
  out.sfp[0] = S;
  // With m 0.3 and n 3, F is 0.643, and half flow gives 0.342875 / 0.643, about 0.533 S.
  for (std::size_t i = 1; i < q.size(); ++i) out.sfp[i] = S * (m + std::pow((q[i] / q[0]) * (1.0f - m), n)) / F;
  // The air carries the heat of its own flow: the rise follows the SFP, not the flow.
  for (std::size_t i = 0; i < q.size(); ++i) {
    out.rise[i] = static_cast<Single>(FanAirTempRise(out.sfp[i], p));
    if (!std::isfinite(out.sfp[i]) || !std::isfinite(out.rise[i])) out.defined = false;
  }
  return out;
}

std::optional<Single> FanTempRiseNewMaxFlow(Integer changedIndex, Single maxFlow, Single typedFlow) {
  if (changedIndex == 0) return std::nullopt;
  const Single q0 = maxFlow < kFanTempRiseLowestMaxFlow ? kFanTempRiseLowestMaxFlow : maxFlow;
  // 2.5 typed against a maximum of 2 gives 2.5045; an equal flow changes nothing.
  if (typedFlow > q0) return typedFlow + kFanTempRiseMaxFlowMargin;
  return std::nullopt;
}

}  // namespace qn7
