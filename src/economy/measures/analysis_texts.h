#pragma once
// The numbers of the analysis' own language texts.
#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kPartUnreadableText = 9925;
inline constexpr Integer kComposedLayoutText = 9926;
inline constexpr Integer kPartOtherSiteText = 9927;

}  // namespace qn7
