#include "model/program_libraries.h"

#include "model/envelope/material_library.h"
#include "model/envelope/std_material_class.h"
#include "model/input/project_start_defaults.h"
#include "model/reference_libraries.h"
#include "model/supply/heat_catalogue.h"

namespace qn7 {

ProgramLibraries::ProgramLibraries() = default;
ProgramLibraries::~ProgramLibraries() = default;

ProjectStartDefaults& StartDefaults() { return CurrentLibraries().startDefaults.get(); }

ReferenceLibraries& referenceLibraries() { return CurrentLibraries().referenceLibraries.get(); }

}  // namespace qn7
