#pragma once
// The time axis of a duration diagram (values sorted over the hours of a period): a mark every
// 100 hours, longer every 500 and 1000 hours with the hours written under the longest, and the
// axis's unit text.
#include "runtime/types.h"

namespace qn7 {

// Draws through the diagram primitives, on the surface they choose. layout -1..2 places the marks
// (layouts 0 and 2 scale them by DiagramScale); kind 1/2 is a per-cent axis, 11..62 one of the
// periods (x1: the whole period, x2: its second half): 1x the day parts of a year, 2x the nights,
// 3x the year, 4x the holiday nights, 5x the holiday days, 6x the weekdays. An unknown kind draws
// mark 0 only.
void DrawDiagramScale(double layout, double kind, Long colour);

}  // namespace qn7
