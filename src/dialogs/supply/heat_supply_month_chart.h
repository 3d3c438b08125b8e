#pragma once
// The monthly operation chart of a heat production unit: the operation share of each month as a
// bar (x in months, month m from m - 1 to m; y in percent), over the winter and summer bands.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PrimärEnergiUnits;

inline constexpr Long kMonthChartWinterColour = 0xFFFF00;  // red 0, green 255, blue 255
inline constexpr Long kMonthChartSummerColour = 0xC0C0FF;  // red 255, green 192, blue 192
inline constexpr Long kMonthChartGridColour = 0xC0C0C0;
inline constexpr Long kMonthChartBarColour = 0xC0FFC0;     // red 192, green 255, blue 192
inline constexpr Long kMonthChartStepColour = 0x00FF00;

// Clears the picture and draws the twelve shares MontUsage(1..12) of the unit; a share beyond
// 0..1 is drawn as it is and clipped by the picture.
void DrawMonthUsageChart(Canvas& picture, const PrimärEnergiUnits& unit);

}  // namespace qn7
