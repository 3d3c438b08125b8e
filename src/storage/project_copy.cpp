#include "storage/project_copy.h"

#include <array>
#include <optional>
#include <utility>

#include "common/program_context.h"
#include "model/envelope/lager_material_typ.h"
#include "model/loads/shema_grupp.h"
#include "model/program_libraries.h"
#include "model/project.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_state.h"
#include "settings/context_own_parts.h"
#include "settings/custom_names.h"
#include "settings/program_settings.h"

namespace qn7 {

struct ProgramPartsInFile::Saved {
  static constexpr int kLayers = 14;  // -1..12
  std::array<Integer, ProgramSettings::kPartdeskMax + 1> partdesk{};
  Integer staplesCols = 0;
  Long fileVersion = 0;
  std::array<LagerMaterialTyp, Saved::kLayers> layers{};
  std::optional<ShemaGrupp> schedules;
  std::optional<BenämningarClass> names;
  std::optional<ResultBarStore> bars;
};

ProgramPartsInFile::ProgramPartsInFile() : saved_(std::make_unique<Saved>()) {
  Saved& v = *saved_;
  ProgramSettings& s = popt();
  for (int k = 0; k <= ProgramSettings::kPartdeskMax; ++k) v.partdesk[k] = s.Partdesk(k);
  v.staplesCols = s.StaplesPropNrOfCol;
  v.fileVersion = s.FileVersion;
  for (int k = 0; k < Saved::kLayers; ++k) v.layers[k] = s.LagerMaterial(k - 1);
  // A group of the context's own is nothing program-wide to put back.
  const ContextOwnParts* own = CurrentOwnParts();
  if (s.HasGS() && !(own && own->schedules)) {
    v.schedules.emplace();
    s.GS().tilldela_NyShemagrupp(*v.schedules);
  }
  if (customNamesExist()) v.names = customNames();
  v.bars = ResultBars();
}

ProgramPartsInFile::~ProgramPartsInFile() = default;

void ProgramPartsInFile::Restore() {
  if (!saved_) return;
  Saved& v = *saved_;
  ProgramSettings& s = popt();
  for (int k = 0; k <= ProgramSettings::kPartdeskMax; ++k) s.Partdesk(k) = v.partdesk[k];
  s.StaplesPropNrOfCol = v.staplesCols;
  s.FileVersion = v.fileVersion;
  for (int k = 0; k < Saved::kLayers; ++k) s.LagerMaterial(k - 1) = v.layers[k];
  if (v.schedules && s.HasGS()) s.GS() = std::move(*v.schedules);
  if (v.names) customNames() = std::move(*v.names);
  if (v.bars) ResultBars() = std::move(*v.bars);
  saved_.reset();
}

namespace {

bool OnCopyOf(const Project& base, const RunState& baseRun, const std::function<bool()>& body) {
  const ProgramContext& current = CurrentContext();
  Project project(base);
  RunState run(baseRun);
  ProgramPartsInFile outside;
  ProgramContext context = current;
  context.project = &project;
  context.run = &run;
  bool ok = false;
  {
    ContextScope scope(context);
    try {
      ok = body();
    } catch (...) {
      outside.Restore();
      throw;
    }
  }
  if (!ok) {
    outside.Restore();
    return false;
  }
  *current.project = std::move(project);
  *current.run = std::move(run);
  return true;
}

}  // namespace

bool OnProjectCopy(const std::function<bool()>& body) {
  const ProgramContext& current = CurrentContext();
  return OnCopyOf(*current.project, *current.run, body);
}

bool OnStartProjectCopy(const std::function<bool()>& body) {
  const ProgramContext& current = CurrentContext();
  const ProgramLibraries& libraries = CurrentLibraries();
  return OnCopyOf(libraries.startProject ? *libraries.startProject : *current.project,
                  libraries.startRun ? *libraries.startRun : *current.run, body);
}

}  // namespace qn7
