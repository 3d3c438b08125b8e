#pragma once
// The colours of the day-schedule diagram (Shema::DrawShema and its two steps), as the canvas
// takes them: red in the low byte.
#include "runtime/types.h"

namespace qn7::schedule_diagram {

inline constexpr Long kNightBand = 0xC0C0C0;   // 00:00-08:00 and 18:00-24:00
inline constexpr Long kDayBand = 0xE0E0E0;     // 08:00-18:00
inline constexpr Long kAxis = 0x000000;
inline constexpr Long kHighlight = 0x00FFFF;   // yellow, mode 1
inline constexpr Long kGrid = 0x808080;
inline constexpr Long kArea = 0x00FF00;        // green area under the curve
inline constexpr Long kCurve = 0x000000;

}  // namespace qn7::schedule_diagram
