/*
 * Keeps copies of the start state in the current context's libraries, clears the lists of reported
 * climates there, and hands out two of the library parts.
 */
#include "model/program_libraries.h"

#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "model/envelope/std_material_class.h"
#include "model/input/project_start_defaults.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "model/reference_libraries.h"
#include "model/supply/heat_catalogue.h"
#include "settings/program_settings.h"

namespace qn7 {

// Defined here, where the included headers complete the types that the owning members need for
// destruction.
ProgramLibraries::ProgramLibraries() = default;
ProgramLibraries::~ProgramLibraries() = default;

void KeepStartProject() {
  ProgramLibraries& libraries = CurrentLibraries();
  libraries.startProject = std::make_unique<const Project>(CurrentProject());
  libraries.startRun = std::make_unique<const RunState>(CurrentRun());
  ProgramSettings& settings = popt();
  // Without a group, startSchedules stays as it was, null on a first call.
  if (settings.HasGS()) {
    auto schedules = std::make_unique<ShemaGrupp>();
    // The group's copy constructor is deleted; this deep copy shares no schedule object with the
    // settings.
    settings.GS().tilldela_NyShemagrupp(*schedules);
    libraries.startSchedules = std::move(schedules);
  }
  auto layers = std::make_unique<std::array<LagerMaterialTyp, ProgramLibraries::kLayers>>();
  // Layer numbers start at -1: index 0 takes layer -1, index 13 layer 12.
  for (int k = 0; k < ProgramLibraries::kLayers; ++k) (*layers)[static_cast<std::size_t>(k)] = settings.LagerMaterial(k - 1);
  libraries.startLayers = std::move(layers);
}

void ForgetReportedClimates() {
  ProgramLibraries& libraries = CurrentLibraries();
  libraries.reportedClimateFiles.clear();
  libraries.reportedStandardSites.clear();
}

ProjectStartDefaults& StartDefaults() { return CurrentLibraries().startDefaults.get(); }

ReferenceLibraries& referenceLibraries() { return CurrentLibraries().referenceLibraries.get(); }

}  // namespace qn7
