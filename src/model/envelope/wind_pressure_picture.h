#pragma once
// The wind pressure window's pictures: a roof slope with the sky above it greyed, the wind arrow
// over the plan view and the walls of the side view, which stand where the slopes reach the
// eaves (a steep roof draws a narrower house). Angles turn into radians by 3.14 / 180, as the
// pictures always did.
#include "runtime/types.h"

namespace qn7 {

class Canvas;

inline constexpr Long kWindPictureGrey = 0xC0C0C0;  // RGB 192, 192, 192

// Slope 1 (SlopeDirection 1) falls from the ridge at the right edge to the left, slope 2 (any
// other direction) from the left edge to the right. EavesX is where the slope reaches the bottom
// edge, 0..100; a negative pitch (or one of 100 and above) draws nothing and gives 0.
void DrawRoofSlope(Canvas& SlopePicture, Single SlopePitch, Integer SlopeDirection, Single& EavesX);

// The arrow of the wind at `alpha` degrees: to the right at 0, against the plan view's left
// wall; positive angles turn it anticlockwise. A white outline keeps it clear of the picture.
void DrawWindArrow(Canvas& Arrow, Single alpha);

// The walls under the roof at the eaves of slope 1 (xL) and of slope 2 (xR, counted from the
// middle), the ground under them, and the outer frame edges of the two roof pictures.
void DrawWindHouse(Canvas& House, Canvas& RoofAngleD0, Canvas& RoofAngleD1, Single xL, Single xR);

}  // namespace qn7
