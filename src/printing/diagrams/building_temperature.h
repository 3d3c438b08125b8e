#pragma once
// The curves of the indoor-temperature duration diagram: the room, minimum, maximum and sorted
// hourly temperatures and the outdoor temperature as the diagram options choose, the previous
// run's room temperature beside them on the screen, and a legend; the pane's curve table is
// written for the pointer read-out. The kept curves are read, never written.
namespace qn7 {

void DrawIndoorTemperatures();
// The same diagram over the natural-ventilation frame: the room temperature always; as sloped
// segments the outdoor temperature (red above 10 degC, else light grey) and, with advanced input,
// the air changes per hour on the frame's strip; as steps the chosen curves. No curve table, no
// legend.
void DrawNaturalVentTemperatures();

}  // namespace qn7
