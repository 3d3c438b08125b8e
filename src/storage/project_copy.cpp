#include "storage/project_copy.h"

#include <utility>

#include "common/program_context.h"
#include "model/project.h"
#include "model/run/run_state.h"

namespace qn7 {

bool OnProjectCopy(const std::function<bool()>& body) {
  const ProgramContext& current = CurrentContext();
  Project project(*current.project);
  RunState run(*current.run);
  ProgramContext context = current;
  context.project = &project;
  context.run = &run;
  bool ok = false;
  {
    ContextScope scope(context);
    ok = body();
  }
  if (!ok) return false;
  *current.project = std::move(project);
  *current.run = std::move(run);
  return true;
}

}  // namespace qn7
