#include "model/program_libraries.h"

#include "model/envelope/material_library.h"
#include "model/envelope/std_material_class.h"
#include "model/input/project_start_defaults.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "model/reference_libraries.h"
#include "model/supply/heat_catalogue.h"

namespace qn7 {

ProgramLibraries::ProgramLibraries() = default;
ProgramLibraries::~ProgramLibraries() = default;

void KeepStartProject() {
  ProgramLibraries& libraries = CurrentLibraries();
  libraries.startProject = std::make_unique<const Project>(CurrentProject());
  libraries.startRun = std::make_unique<const RunState>(CurrentRun());
}

ProjectStartDefaults& StartDefaults() { return CurrentLibraries().startDefaults.get(); }

ReferenceLibraries& referenceLibraries() { return CurrentLibraries().referenceLibraries.get(); }

}  // namespace qn7
