#pragma once
// The fan temperature-rise view of the constant-air-volume dialog: the SFP given at the maximum
// flow follows an exponent law with a minimum power down to lower flows, and the share of the
// fan power that the friction of the ducts turns into heat warms the air. A what-if on the
// panel's boxes: nothing is stored.
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

// The boxes as numbers: frictionShare and minPower in percent, sfp in kW/(m³/s), flows in any one
// unit (only their ratios count): 0 maximum, 1 half of it, 2 daytime and 3 night hygienic flow,
// 4 a tenth of the maximum.
struct FanTempRiseInputs {
  Single frictionShare = 0.0f;  // ViewTempPart
  Single minPower = 30.0f;      // ViewTempMinEff
  Single exponent = 3.0f;       // ViewTempExponent
  Single sfp = 0.0f;            // ViewTempSFPI
  std::array<Single, 5> flows{};
};

struct FanTempRiseFigures {
  // SFP at each flow, kW/(m³/s); element 0 is the SFP at the maximum flow.
  std::array<Single, 5> sfp{};
  // Warming of the air at each flow, degC.
  std::array<Single, 5> rise{};
  // False when the law has no value: a minimum above 100 % with a fractional exponent takes a
  // root of a negative number.
  bool defined = true;
};

inline constexpr Single kFanTempRiseLowestSfp = 0.1f;
inline constexpr Single kFanTempRiseLowestMaxFlow = 0.1f;
inline constexpr Single kFanTempRiseLowestFlow = 0.001f;
inline constexpr Single kFanTempRiseMaxFlowMargin = 0.0045f;

// The figures of the panel: S_i = S (m + ((q_i / q0)(1 - m))^n) / (m + (1 - m)^n) and the rise
// p S_i 1000 / 1215.6 degC.
FanTempRiseFigures FanTempRiseView(const FanTempRiseInputs& in);

// A lower flow typed above the maximum flow makes the maximum: that flow and a small margin.
// Nothing when the flow changed is the maximum itself (index 0) or stays within it.
std::optional<Single> FanTempRiseNewMaxFlow(Integer changedIndex, Single maxFlow, Single typedFlow);

}  // namespace qn7
