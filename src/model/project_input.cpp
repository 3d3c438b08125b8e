#include "model/project_input.h"

#include "model/project.h"

namespace qn7 {

ProjectInput& projectInput() { return CurrentProject().input.get(); }
void resetProjectInput() { CurrentProject().input.reset(); }

BvInput& Bv() { return CurrentProject().input.get().bv; }
PvInput& Pv() { return CurrentProject().input.get().pv; }
BlInput& Bl() { return CurrentProject().input.get().bl; }
LvInput& Lv() { return CurrentProject().input.get().lv; }
PsInput& Ps() { return CurrentProject().input.get().ps; }
BsInput& Bs() { return CurrentProject().input.get().bs; }
MonthDistrubInput& MonthDistrub() { return CurrentProject().input.get().monthDistrub; }
HvacViewInput& HvacView() { return CurrentProject().input.get().hvacView; }

}  // namespace qn7
