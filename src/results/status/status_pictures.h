#pragma once
// The small pictures of the climate-system status diagram, drawn on a canvas in its own twips:
// the weather from warm to cold, the air-handling unit, the fan and arrow symbols on the ducts
// and the duct ends.
#include "platform/canvas.h"

namespace qn7 {

// Weather n = 0 (warmest) .. 9 (coldest): a sun that shrinks and clouds and snow that grow.
void DrawStatusWeather(Canvas& canvas, int n);
// The unit: casing, heat exchanger cross and two coils.
void DrawStatusUnit(Canvas& canvas);
// A fan (kind 0), an arrow to the right (1) or to the left (2), a duct end (3).
void DrawStatusSymbol(Canvas& canvas, int kind);

}  // namespace qn7
