/*
 * Fills in the side runner's hooks, so that its callers can make, run, collect and release cases
 * without knowing their type. Callers hold SideRunCopy objects while the functions doing the work
 * take SideCase, so the hooks unwrap, call and wrap again, and ownership moves along. Spares are
 * emptied out of the caller's list for the call and what is left of them is put back. The casts
 * are unchecked, so copies passed in for running, reuse or release must be ones these hooks made.
 */
#include "app/measure_side_runs.h"

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side_run.h"
#include "app/storage_link_services.h"
#include "calc/side_run_hook.h"
#include "model/climate/climate_loader.h"
#include "model/program_libraries.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "platform/form_access.h"
#include "settings/context_own_parts.h"

namespace qn7 {

namespace {

// Owns one case and is the type behind the copies the hooks create. After Take the pointer is
// null, so the accessors, which dereference it unchecked, must not be called again.
class ProgramSideCopy final : public SideRunCopy {
 public:
  ProgramSideCopy() : case_(std::make_unique<SideCase>()) {}
  explicit ProgramSideCopy(std::unique_ptr<SideCase> made) : case_(std::move(made)) {}
  const ProgramContext& Context() const override { return case_->Context(); }
  const std::vector<ScriptedMessageBoxProvider::Record>& Messages() const override { return case_->Messages(); }
  std::exception_ptr Failure() const override { return case_->Failure(); }
  bool RunErrorMet() const override { return case_->RunErrorMet(); }
  SideCase& Case() { return *case_; }
  std::unique_ptr<SideCase> Take() { return std::move(case_); }

 private:
  std::unique_ptr<SideCase> case_;
};

// A case seen as a copy while it is collected, owned by the side runs.
class CaseView final : public SideRunCopy {
 public:
  explicit CaseView(SideCase& sideCase) : case_(sideCase) {}
  const ProgramContext& Context() const override { return case_.Context(); }
  const std::vector<ScriptedMessageBoxProvider::Record>& Messages() const override { return case_.Messages(); }
  std::exception_ptr Failure() const override { return case_.Failure(); }
  bool RunErrorMet() const override { return case_.RunErrorMet(); }

 private:
  SideCase& case_;
};

// The source is built without arguments while the start copy's context is current, so the scope is
// what ties it to that copy. Without it the source would come from whatever context the caller
// runs in.
std::unique_ptr<SideCaseSource> SourceOf(const SideRunCopy& start) {
  const ContextScope scope(start.Context());
  return std::make_unique<SideCaseSource>();
}

// Spares not needed go back to the caller, still to be freed on workers.
void GiveBack(std::vector<std::unique_ptr<SideCase>>& storage, std::vector<std::unique_ptr<SideRunCopy>>& spares) {
  for (auto& left : storage) spares.push_back(std::make_unique<ProgramSideCopy>(std::move(left)));
}

// Empties the list and keeps its order, skipping null entries: three copies with a null in the
// middle give two cases. A CaseView must not be in the list, since the cast would take it for an
// owner.
std::vector<std::unique_ptr<SideCase>> TakeCases(std::vector<std::unique_ptr<SideRunCopy>>& copies) {
  std::vector<std::unique_ptr<SideCase>> cases;
  cases.reserve(copies.size());
  for (auto& copy : copies) {
    if (copy) cases.push_back(static_cast<ProgramSideCopy&>(*copy).Take());
  }
  copies.clear();
  return cases;
}

}  // namespace

void InstallMeasureSideRuns() {
  SideRunner& runner = sideRunner();
  runner.MakeCopy = []() -> std::unique_ptr<SideRunCopy> { return std::make_unique<ProgramSideCopy>(); };
  runner.Run = [](std::span<SideRunCopy* const> copies, unsigned threads) {
    std::vector<SideCase*> cases;
    cases.reserve(copies.size());
    for (SideRunCopy* c : copies) cases.push_back(&static_cast<ProgramSideCopy*>(c)->Case());
    RunSideCases(cases, threads);
  };
  runner.MakeRunCopies = [](const SideRunCopy& start, std::size_t count, const std::function<bool(std::size_t)>& prepare,
                            int runs, std::vector<std::unique_ptr<SideRunCopy>>& spares, unsigned threads) {
    std::vector<std::unique_ptr<SideCase>> storage = TakeCases(spares);
    std::vector<std::unique_ptr<SideCase>> made = MakeSideCases(SourceOf(start), count, prepare, runs, storage, threads);
    GiveBack(storage, spares);
    std::vector<std::unique_ptr<SideRunCopy>> copies;
    copies.reserve(made.size());
    for (auto& c : made) copies.push_back(std::make_unique<ProgramSideCopy>(std::move(c)));
    return copies;
  };
  runner.MakeAndCollectRunCopies = [](const SideRunCopy& start, std::size_t count,
                                      const std::function<bool(std::size_t)>& prepare, int runs,
                                      const std::function<void(std::size_t, SideRunCopy&)>& collect,
                                      std::vector<std::unique_ptr<SideRunCopy>>& spares, std::size_t window,
                                      unsigned threads) {
    std::vector<std::unique_ptr<SideCase>> storage = TakeCases(spares);
    // The view lives for this one call, so collect may use the case through it but must not keep
    // the reference.
    const auto collectCase = [&](std::size_t i, SideCase& sideCase) {
      CaseView view(sideCase);
      collect(i, view);
    };
    try {
      MakeAndCollectSideCases(SourceOf(start), count, prepare, runs, collectCase, storage, window, threads);
    } catch (...) {
      // TakeCases emptied the caller's list, so the spares have to go back on the failing path too
      // before the error travels on.
      GiveBack(storage, spares);
      throw;
    }
    GiveBack(storage, spares);
  };
  runner.Release = [](std::vector<std::unique_ptr<SideRunCopy>>& copies, unsigned threads) {
    std::vector<std::unique_ptr<SideCase>> cases = TakeCases(copies);
    ReleaseSideCases(cases, threads);
  };
  runner.ReadCopy = [](const std::string& path) -> std::unique_ptr<SideRunCopy> {
    // Read over a copy of the project and run the program's start made, as the program opens a
    // file, and on the file's own climate: nothing of the open project reaches the copy.
    const ProgramContext& current = CurrentContext();
    const ProgramLibraries& libraries = CurrentLibraries();
    // When the libraries hold no start project or start run, the current one is copied instead.
    Project scratch(libraries.startProject ? *libraries.startProject : *current.project);
    RunState run(libraries.startRun ? *libraries.startRun : *current.run);
    ContextOwnParts own;
    if (ReadProjectIntoScratch(path, scratch, own) != 0) return nullptr;
    ProgramContext context = program().ContextFor(scratch, run);
    context.own = &own;
    // Must stand before the climate is loaded and the copy is made: neither call names the
    // project, so both find the scratch one through the current context.
    const ContextScope scope(context);
    {
      const NoOpenFormsScope noWindows;
      LoadClimateFile(projectInput().Kv_ProjectSiteNr);
    }
    return std::make_unique<ProgramSideCopy>();
  };
}

}  // namespace qn7
