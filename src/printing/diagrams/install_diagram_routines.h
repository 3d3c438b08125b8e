#pragma once
// Puts the built diagram routines behind the diagram routine hooks (printing/diagram_routines.h).
// The start installs them once every routine is built: until then the result window has no
// duration panes to draw on.
namespace qn7 {

void InstallDiagramRoutines();

}  // namespace qn7
