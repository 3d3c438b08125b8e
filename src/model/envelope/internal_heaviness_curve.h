#pragma once
// The internal heaviness diagram: the response a curve factor k gives over a day, falling as
// 10 e^(-k x) for the first 10 hours and rising by 10 (1 - e^(-k (x - 10))) for the next 14,
// drawn in one-hour segments over two frames.
#include <string_view>

namespace qn7 {

class Canvas;

// Clears the graph and draws it for the factor typed (a point is the decimal sign; reading stops
// at the first character that is no part of a number, so "0,5" is 0). The curve stays inside
// the graph: the parts beyond its edges, however large the figures, are cut off there. A factor
// too large to read draws the frames alone.
void DrawInternalHeavinessCurve(Canvas& graf, std::string_view kurvfaktor);

}  // namespace qn7
