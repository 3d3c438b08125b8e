#pragma once
// The curves of the building power diagram: the power the building needs along the duration
// axis, the internal heat's three kinds, the previous run's kept curves and the room temperature
// in the strip above the axis, into the power frame; the curve table of the pane is written
// so that the pointer read-out can name the nearest curve.
namespace qn7 {

void DrawBuildingPower();

}  // namespace qn7
