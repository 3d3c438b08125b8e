#pragma once
// The one rule by which every frame, sheet and chart judges a figure against its requirement.
// The requirements are maxima, so equality meets them; 9999 is a version's "no requirement" and a
// negative limit is a marker for a case the version's tables do not hold, which gets no verdict;
// so does a figure that no building can have.
#include <cmath>

#include "runtime/types.h"

namespace qn7 {

enum class Verdict { Met, NotMet, NoVerdict };

inline constexpr Single kNoRequirement = 9999.0f;

inline Verdict Judge(Single value, Single limit) {
  if (limit < 0.0f) return Verdict::NoVerdict;
  // Every judged figure (energy, power, a heat-loss figure, Um) is a quantity that cannot be
  // negative: one that is, or is no number at all, comes from an input no building has.
  if (!std::isfinite(value) || value < 0.0f) return Verdict::NoVerdict;
  if (limit == kNoRequirement) return Verdict::Met;
  return value <= limit ? Verdict::Met : Verdict::NotMet;
}

// A building is electrically heated when its installed electric power for heating is above
// 10 W per m² Atemp, in every version; without a floor area there is nothing per m² to judge.
// The power is a sum of the units' ratings and draws in single precision: a figure within a
// hundred-thousandth of the limit is the limit itself (10.0 W/m² is not above 10), so that a
// float step of a draw at its rating never makes a building electrically heated.
inline constexpr Single kElectricHeatingPerArea = 0.01f * (1.0f + 1e-5f);  // kW per m² Atemp

inline Single ElectricHeatingPerArea(Single powerKw, Single atemp) {
  return atemp > 0.0f ? powerKw / atemp : 0.0f;
}

inline bool ElectricallyHeated(Single powerKw, Single atemp) {
  return ElectricHeatingPerArea(powerKw, atemp) > kElectricHeatingPerArea;
}

}  // namespace qn7
