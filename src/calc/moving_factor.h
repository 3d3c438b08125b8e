#pragma once
// The envelope's moving factor Lv_MovingFactor: the area-weighted per-area value of the walls
// (net of windows and doors) and the counted roof, windows and doors at 0.05, raised by the share
// of the air leakage in the envelope's conductance. The construction windows show it; the run
// itself does not read it.

namespace qn7 {

// Needs Lv_EnvelopeUA of the current pass. A building with neither walls nor a counted roof is
// error 6 (0 / 0) and leaves the factor as it was.
void CalcMovingFactor();

}  // namespace qn7
