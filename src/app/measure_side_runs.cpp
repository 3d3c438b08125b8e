#include "app/measure_side_runs.h"

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/side_run.h"
#include "app/storage_link_services.h"
#include "calc/side_run_hook.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "settings/context_own_parts.h"

namespace qn7 {

namespace {

class ProgramSideCopy final : public SideRunCopy {
 public:
  const ProgramContext& Context() const override { return case_.Context(); }
  const std::vector<ScriptedMessageBoxProvider::Record>& Messages() const override { return case_.Messages(); }
  std::exception_ptr Failure() const override { return case_.Failure(); }
  SideCase& Case() { return case_; }

 private:
  SideCase case_;
};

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
  runner.ReadCopy = [](const std::string& path) -> std::unique_ptr<SideRunCopy> {
    // Read over a copy of the current project and run, as the program opens a file: what the
    // file does not hold (what opening the program made) is the current project's.
    const ProgramContext& current = CurrentContext();
    Project scratch(*current.project);
    RunState run(*current.run);
    ContextOwnParts own;
    if (ReadProjectIntoScratch(path, scratch, own) != 0) return nullptr;
    ProgramContext context = program().ContextFor(scratch, run);
    context.own = &own;
    const ContextScope scope(context);
    return std::make_unique<ProgramSideCopy>();
  };
}

}  // namespace qn7
