#pragma once
// The three small pictures of the detailed horizon dialog's part editor: the plan of the part's
// directions (Im(2)) and the side views at its start and stop direction (Im(0), Im(1)), each
// ray shaded by the part's density at its elevation. Drawn from the editor's boxes as typed.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// The editor's boxes PunktEditor_Value(0..11) as numbers, degrees and densities (8 and 9 unused).
using HorizonEditorValues = std::array<double, 12>;

// Grey of a ray at elevation x (radians) between the limit angles x1 and x2, the density q1
// belonging to x1 and q2 to x2: 0 white, 1 black, clamped to that range. Equal limits, or a
// value that is no number, give black.
Long HorizonRayColour(double x, double x1, double x2, double q2, double q1);

// Each picture cleared to white with the scale (0, 0)-(100, 100), the rays, then the axes.
void DrawHorizonPlanPreview(Canvas& plan, const HorizonEditorValues& values);
// stopDirection false: the start direction's boxes 4, 2, 10, 6; true: the stop's 5, 3, 11, 7.
void DrawHorizonSidePreview(Canvas& side, const HorizonEditorValues& values, bool stopDirection);

// The help panel's text for help button `index` (0..8); "" for another index (the panel keeps
// the text it had).
std::string HorizonHelpText(int index);

// The help panel's two pictures: the sun-curve diagram explained (i1: the sky line as a grey
// area under the sun paths of the summer and the winter day) and a factor picture (I2: the
// factor of the summer day at the left end, the whole year in the middle, the winter day at
// the right end).
void DrawHorizonHelpPictures(Canvas& diagram, Canvas& factors);

}  // namespace qn7
