#pragma once
// A solar collector's orientation drawn for the energy-supply dialogs and the solar printout: seen
// from above (its direction, with the compass names of its front and back) and from the side
// (its tilt). Angles in degrees from south through west (0 south, 90 west, 180 north, 270 east).
#include <string>

#include "runtime/types.h"
#include "platform/canvas.h"

namespace qn7 {

// The collector's light-blue face and black frame.
inline constexpr Long kCollectorFaceColour = 0xFFC0C0;  // red 192, green 192, blue 255

// Brings the direction into 0..360 (360 stays), clears the picture and draws the collector seen
// from above in the scale (-2, -2)-(2, 2); frontName and backName get the compass names of the
// side it faces and of the opposite side.
void DrawCollectorDirection(Canvas& picture, Single& direction, std::string& frontName, std::string& backName);

// Brings the tilt into 0..360 (360 stays), clears the picture and draws the collector seen from
// the side in the scale (-2, 2)-(2, -2): its plane and, on the side it faces, four light lines.
void DrawCollectorTilt(Canvas& picture, Single& tilt);

}  // namespace qn7
