#pragma once
// The one rule by which every frame, sheet and chart judges a figure against its requirement.
// The requirements are maxima, so equality meets them; 9999 is a version's "no requirement" and a
// negative limit is a marker for a case the version's tables do not hold, which gets no verdict.
#include "runtime/types.h"

namespace qn7 {

enum class Verdict { Met, NotMet, NoVerdict };

inline constexpr Single kNoRequirement = 9999.0f;

inline Verdict Judge(Single value, Single limit) {
  if (limit < 0.0f) return Verdict::NoVerdict;
  if (limit == kNoRequirement) return Verdict::Met;
  return value <= limit ? Verdict::Met : Verdict::NotMet;
}

}  // namespace qn7
