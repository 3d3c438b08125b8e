#pragma once
// The small pictures of the simple hot-water dialog: the day diagram (hot-water use per hour of
// the 10 day hours against the 14 night hours) and the two pictures of the distribution over
// the year, even and by the monthly factors.
#include <span>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Shares in per cent. Shares outside 0..100 draw the day and night background only.
void DrawHotWaterDay(Canvas& picture, double dayShare, double nightShare);

// Item 0 the even distribution, item 1 the factors of January..December (factors 1 to 12 of a
// 0..13 table).
void DrawHotWaterYear(Canvas& picture, int item, std::span<const Single, 14> monthFactors);

}  // namespace qn7
