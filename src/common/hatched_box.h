#pragma once
// Bars and legend samples of the heat-production charts: a filled, outlined box, optionally
// covered with diagonal hatch lines that look like 45 degrees on the surface whatever its scale.
#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Hatch patterns of DrawHatchedBox (the FillStyle numbers of the two diagonals).
namespace hatch_pattern {
constexpr Integer Rising = 4;   // lines rising to the right (on a surface whose y grows upwards)
constexpr Integer Falling = 5;  // lines falling to the right
}  // namespace hatch_pattern

// Draws the box (x, y)-(x + width, y + height) filled in fillColour and outlined in black with
// the surface's current drawing width, then sets the drawing width to lineWidth rounded (it stays
// so) and, for the patterns 4 and 5, draws hatch lines in hatchColour, `spacing` user units of y
// apart. A surface with a zero height or scale width raises error 11, and so does a zero scale
// height once a hatch line is due. A spacing that is not above zero draws no hatch lines.
void DrawHatchedBox(Canvas& picture, Integer pattern, Single y, Single height, Single x, Single width,
                    Single spacing, Long fillColour, Long hatchColour, Single lineWidth);

}  // namespace qn7
