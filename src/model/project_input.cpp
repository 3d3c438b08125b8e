#include "model/project_input.h"

#include "model/project.h"

namespace qn7 {

namespace {

// The input's first use makes it; apart, so that the accessors the balance calls in every class
// step save no registers for it.
[[gnu::noinline, gnu::cold]] ProjectInput& MakeProjectInputFirst() { return CurrentProject().input.get(); }

QN7_HOT inline ProjectInput& MadeProjectInput() {
  if (ProjectInput* input = CurrentProject().input.made()) [[likely]]
    return *input;
  return MakeProjectInputFirst();
}

}  // namespace

ProjectInput& projectInput() { return MadeProjectInput(); }
void resetProjectInput() { CurrentProject().input.reset(); }

BvInput& Bv() { return MadeProjectInput().bv; }
PvInput& Pv() { return MadeProjectInput().pv; }
BlInput& Bl() { return MadeProjectInput().bl; }
LvInput& Lv() { return MadeProjectInput().lv; }
PsInput& Ps() { return MadeProjectInput().ps; }
BsInput& Bs() { return MadeProjectInput().bs; }
MonthDistrubInput& MonthDistrub() { return MadeProjectInput().monthDistrub; }
HvacViewInput& HvacView() { return MadeProjectInput().hvacView; }

}  // namespace qn7
