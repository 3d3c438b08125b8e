#pragma once
// The small pictures of the 2017 hot-water dialog: the week diagram (use per day of the working
// days against the weekend days), the four year profiles beside their options and the cold
// water's temperature over the year. The day diagram is the simple dialog's (DrawHotWaterDay).
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Shares in per cent of the week over `weekdays` working days and `holidays` weekend days.
// Shares outside 0..100 draw the background and the day marks only.
void DrawHotWaterWeek(Canvas& picture, double weekdayShare, double holidayShare, double weekdays = 5,
                      double holidays = 2);

// The monthly curves the year profiles draw, January..December as items 1 to 12.
struct HotWaterBenYearCurves {
  std::array<Single, 14> energy{};                    // the typical energy profile
  std::array<Single, 14> flow{};                      // the typical flow profile
  std::optional<std::array<Single, 14>> temperatureRise;  // none: no rise can be formed
};

// Profile 0 even, 1 the typical energy, 2 the temperature rise of a constant flow, 3 the rise,
// the typical flow and their product; the chosen one in colour, the others in grey. Without a
// temperature rise profile 2 draws its frame only and profile 3 the flow alone.
void DrawHotWaterBenYearProfile(Canvas& picture, int profile, bool chosen, const HotWaterBenYearCurves& curves);

// The cold water's temperature over the year, 0 to 20 degC up.
void DrawColdWaterYear(Canvas& picture, const std::array<Single, 14>& temps);

}  // namespace qn7
