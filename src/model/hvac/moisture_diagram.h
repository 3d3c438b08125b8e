#pragma once
// The moisture window's diagram: moisture content [g/kg] across 0..30, temperature [°C] upwards
// 0..50, the climate's hours as grey cells, the saturation curve, and the coil, supply-air and
// shown states with the shown state's cooling path.
#include "platform/canvas.h"

namespace qn7 {

class MoistureHours;
struct MoistureResult;

// The grey of a climate cell of n hours when the most frequent cell has nMax (> 0):
// RGB(g, g, g), g = 255 − 150·n / nMax rounded half to even; an empty cell is white.
Long MoistureCellColour(Long n, Long nMax);

// Clears the canvas, scales it from (−1, 50) at the top left to (31, −1) at the bottom right
// and draws the diagram of an update.
void DrawMoistureDiagram(Canvas& canvas, const MoistureHours& hours, const MoistureResult& r);

}  // namespace qn7
