#pragma once
// The curves of the building temperature diagram of a user day: outdoor, balance and shifted
// balance temperatures, the room temperature (red above the highest allowed), the kept curves
// of the previous run, each class's room-temperature span, the heating/cooling hatching and the
// edge arrows; the pane's curve table is written for the pointer read-out.
namespace qn7 {

void DrawBuildingUserDayTemperatures();

}  // namespace qn7
