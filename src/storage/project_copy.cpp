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
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "runtime/runtime_error.h"
#include "settings/context_own_parts.h"
#include "settings/custom_names.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// Whether the program's schedule group is the one a project file reads into: a context with a
// group of its own keeps that one.
bool ProgramWideSchedules() {
  const ContextOwnParts* own = CurrentOwnParts();
  return popt().HasGS() && !(own && own->schedules);
}

}  // namespace

struct ProgramPartsInFile::Saved {
  static constexpr int kLayers = ProgramLibraries::kLayers;  // -1..12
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
  if (ProgramWideSchedules()) {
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

// What the program's start had in the parts a project file carries beside the project, for a
// file that holds none of them (older versions lack the names and the layer list, a template all
// but one user day's schedules): never the project open before. The user's names are built as
// the start builds them, from the loaded language and the user's names file, so that a language
// chosen since holds.
void PutStartProgramParts() {
  const ProgramLibraries& libraries = CurrentLibraries();
  ProgramSettings& s = popt();
  if (libraries.startSchedules && ProgramWideSchedules()) libraries.startSchedules->tilldela_NyShemagrupp(s.GS());
  if (libraries.startLayers)
    for (int k = 0; k < ProgramLibraries::kLayers; ++k)
      s.LagerMaterial(k - 1) = (*libraries.startLayers)[static_cast<std::size_t>(k)];
  if (customNamesExist()) {
    BenämningarClass names = customNames();
    names.UseThis = false;
    names.FileVersion.clear();
    try {
      names.SetData();
    } catch (const RuntimeError&) {
      // A names file that cannot be read was reported when the language loaded; the standard
      // names hold, as they do there.
    }
    customNames() = std::move(names);
  }
  ForgetReportedClimates();
}

// The run state a project opened over replaced, kept for the next copy to be made in: a list of
// projects opened one after another then copies the start's tables into storage its pages are
// in, not into a fresh 2 MB a project.
std::unique_ptr<RunState>& SpareRun() {
  static thread_local std::unique_ptr<RunState> spare;
  return spare;
}

// A flat part of `from` in the storage `to` holds.
template <class T>
void AssignPart(OwnedPart<T>& to, const OwnedPart<T>& from) {
  static_assert(!requires(const T& t) { t.Clone(); }, "a part with children of its own is copied by its Clone()");
  if (const T* source = from.made())
    if (T* kept = to.made()) {
      *kept = *source;
      return;
    }
  to = from;
}

// A copy of `base` in the storage of `spare`. The heat-unit tables hold figures only in the
// classes they mark (a run zeroes those before it marks others): where `base`'s mark none, they
// are all 0, and the kept ones are zeroed where they are marked rather than copied whole.
void CopyRunInto(RunState& spare, const RunState& base) {
  static_assert(sizeof(RunState) == 11 * sizeof(OwnedPart<RunTables>) + sizeof(RunState::caseMonths),
                "a part of the run state is not copied below");
  RunTables* kept = spare.tables.made();
  const RunTables* source = base.tables.made();
  if (kept != nullptr && source != nullptr) {
    static_cast<RunTablesBesideHeatUnits&>(*kept) = *source;
    static_cast<RunWorkTables&>(*kept) = *source;
    static_cast<RunWindowTables&>(*kept) = *source;
    if (source->heatUnitLow_ > source->heatUnitHigh_)
      kept->ClearHeatUnitClasses();
    else
      static_cast<RunHeatUnitTables&>(*kept) = *source;
  } else {
    spare.tables = base.tables;
  }
  AssignPart(spare.climate, base.climate);
  AssignPart(spare.balance, base.balance);
  spare.heatGenPower = base.heatGenPower;
  spare.userDayShares = base.userDayShares;
  spare.yearResult = base.yearResult;
  spare.monthResults = base.monthResults;
  spare.multiResult = base.multiResult;
  spare.coRunResult = base.coRunResult;
  spare.specificEnergyBreakdown = base.specificEnergyBreakdown;
  spare.solarCells = base.solarCells;
  spare.caseMonths = base.caseMonths;
}

bool OnCopyOf(const Project& base, const RunState& baseRun, const std::function<bool()>& body) {
  const ProgramContext& current = CurrentContext();
  Project project(base);
  std::unique_ptr<RunState> made = std::move(SpareRun());
  if (made == nullptr)
    made = std::make_unique<RunState>(baseRun);
  else
    CopyRunInto(*made, baseRun);
  RunState& run = *made;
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
    SpareRun() = std::move(made);
    return false;
  }
  *current.project = std::move(project);
  // A project made over the start's run has no month sets yet: those of the project before are
  // kept as spares, which its first run renews as new sets rather than making them.
  if (!run.monthResults.has())
    if (MonthResultTable* months = current.run->monthResults.made()) {
      months->SpareAll();
      run.monthResults = std::move(current.run->monthResults);
    }
  std::swap(*current.run, run);
  SpareRun() = std::move(made);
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
                  libraries.startRun ? *libraries.startRun : *current.run, [&body] {
                    PutStartProgramParts();
                    return body();
                  });
}

}  // namespace qn7
