#pragma once
// What the leakage-factor window CalcLeakForm hands to the construction summary on "Ok": the air
// change without driving force for its box leaking and the air change at 20 K for leakfakt.
#include <optional>
#include <string>

#include "model/envelope/leak_factors.h"

namespace qn7 {

// The warning shown while the measurements give no result.
inline constexpr int kLeakFactorsNoResultText = 9187;

struct LeakSummaryTexts {
  std::string leaking;
  std::string leakfakt;
};

// The two figures in general format (the writer into the summary's boxes then counts the input
// as touched, so that the summary's own close asks about them). None, after a message, while the measurements divide by zero: a 0
// handed on would stand as a measured tight frame.
std::optional<LeakSummaryTexts> LeakFactorsForSummary(const LeakFactorsView& view);

}  // namespace qn7
