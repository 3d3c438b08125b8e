#pragma once
// Puts the built diagram routines behind the diagram routine hooks (printing/diagram_routines.h).
namespace qn7 {

void InstallDiagramRoutines();

}  // namespace qn7
