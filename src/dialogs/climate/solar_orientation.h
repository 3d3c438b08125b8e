#pragma once
// The building orientation dialog's sketch and steps ("Val_ori"), and the facade swap
// ("skift_fasad") that turns the construction working set's per-facade data a quarter or a half
// turn.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Draws the plan of the building turned by the angle in `angleText`; false (the picture keeps
// what it shows) for an empty text or an angle beyond 45 degrees either way, modulo 360.
bool DrawOrientation(Canvas& pic, std::string_view angleText, const std::string& northLabel,
                     const std::string& southLabel);

// One degree towards the east (+1) or the west (-1), held within -45..45: the texts the angle
// box takes in turn (the step, then the limit when the step went beyond it).
struct OrientationStep {
  std::string first;
  std::optional<std::string> limit;
};
OrientationStep StepOrientation(std::string_view angleText, int delta);

// OK: the text for the construction summary's angle box when the angle differs from the
// model's; nothing when it is the same.
std::optional<std::string> OrientationForSummary(std::string_view angleText);

// The south facade becomes the east (1), west (2) or north (3) facade: wall, window and door
// values of the working set move to their new facades. A swap counts as an edit of the
// construction data, so that the summary's OK stores it.
void SwapFacades(int choice);

}  // namespace qn7
