#pragma once
// The two pictures of the own-climate window: the month picture VarakKurvs (the day and night
// weights of the shown month, each scaled to a peak of 100, against the outdoor temperature) and
// the duration picture Kurva (the cumulative share of the day and of the night hours at or below a
// temperature). Every drawing clears and redraws the whole picture.
#include "platform/canvas.h"

namespace qn7 {

class OwnClimateGenerator;

inline constexpr Long kOwnClimateDayColour = MakeColour(255, 0, 0);
inline constexpr Long kOwnClimateNightColour = MakeColour(0, 255, 255);
inline constexpr Long kOwnClimateShownMonthColour = MakeColour(255, 192, 192);

void DrawOwnClimateMonthPicture(Canvas& canvas, const OwnClimateGenerator& generator);
// Scale, grid, axes, ticks and labels of the duration picture for lo .. hi degC.
void Kurva_Axlar(Canvas& canvas, double lo, double hi);
// The axes for -60 .. 40 degC, then the day and the night duration curve.
void DrawOwnClimateDurationCurves(Canvas& canvas, const OwnClimateGenerator& generator);

}  // namespace qn7
