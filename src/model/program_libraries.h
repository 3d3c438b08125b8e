#pragma once
// The model's program-wide parts, shared by every project: the material library and the standard
// material list, the heat-production catalogue, the window, people and authority libraries, the
// report-variable catalogue, the climate files and standard sites already
// reported missing to the project in hand, and the project as the start made it. Owned by the
// program object and reached through the current context (common/program_context.h).
#include <array>
#include <memory>
#include <set>
#include <string>

#include "common/owned_part.h"
#include "common/program_context.h"

namespace qn7 {

class DataContainer;
class LagerMaterialTyp;
class MaterialLibrary;
class MultiCalkyl;
class PrimEnergyData;
class Project;
class RunState;
class ShemaGrupp;
class StdMaterial_Class;
struct ReferenceLibraries;
struct ProjectStartDefaults;

struct ProgramLibraries {
  ProgramLibraries();
  ~ProgramLibraries();
  ProgramLibraries(const ProgramLibraries&) = delete;
  ProgramLibraries& operator=(const ProgramLibraries&) = delete;

  UncopiedPart<MaterialLibrary> materials;
  // Set when the material library was edited and must be written back.
  bool materialLibraryChanged = false;
  UncopiedPart<StdMaterial_Class> stdMaterials;
  UncopiedPart<PrimEnergyData> heatCatalogue;
  // Window types, activities and authority texts (model/reference_libraries.h).
  UncopiedPart<ReferenceLibraries> referenceLibraries;
  // The report-variable catalogue (results/data_container.h: ReportVariables()).
  UncopiedPart<DataContainer> reportVariables;
  // Each is reported once a project: a project made or opened is told again
  // (ForgetReportedClimates), so its messages do not hang on the projects before it.
  std::set<std::string> reportedClimateFiles;
  std::set<std::string> reportedStandardSites;
  // The defaults a new project copies (model/input/project_start_defaults.h).
  UncopiedPart<ProjectStartDefaults> startDefaults;
  // The comparison of alternatives, kept from start to exit in no file (economy/multi_calkyl.h).
  UncopiedPart<MultiCalkyl> comparison;
  // The project and run as the program's start made them, before any file was opened: a project
  // file is read over a copy of these (storage/project_copy.h), so that what the file does not
  // hold is the start's, never the project's open before. Null until the start kept them.
  std::unique_ptr<const Project> startProject;
  std::unique_ptr<const RunState> startRun;
  // The program's parts that a project file carries beside the project, as the start left them:
  // the schedule group and the layer list (-1..12). Null until the start kept them.
  static constexpr int kLayers = 14;
  std::unique_ptr<const ShemaGrupp> startSchedules;
  std::unique_ptr<const std::array<LagerMaterialTyp, kLayers>> startLayers;
};

// Keeps the current project, run, schedule group and layer list as the ones a project file is
// read over.
void KeepStartProject();

// Forgets which climate files and standard sites were reported missing.
void ForgetReportedClimates();

inline ProgramLibraries& CurrentLibraries() { return *CurrentContext().libraries; }

}  // namespace qn7
