#pragma once
// Puts the built diagram routines behind the diagram routine hooks (printing/diagram_routines.h).
// The start installs them, which offers the result window's duration panes.
namespace qn7 {

void InstallDiagramRoutines();

}  // namespace qn7
