#include "app/measure_side_runs.h"

#include <memory>
#include <vector>

#include "app/side_run.h"
#include "calc/side_run_hook.h"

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
}

}  // namespace qn7
