#pragma once
// The curves of the indoor-temperature duration diagram: the room, minimum, maximum and sorted
// hourly temperatures and the outdoor temperature as the diagram options choose, the previous
// run's room temperature beside them on the screen, and a legend; the pane's curve table is
// written for the pointer read-out. The kept curves are read, never written.
namespace qn7 {

void DrawIndoorTemperatures();

}  // namespace qn7
