#include "model/envelope/construction_work_set.h"

#include "model/project.h"

namespace qn7 {

ConstructionWorkSet& Work() { return CurrentProject().work.get(); }
void resetWork() { CurrentProject().work.reset(); }
void LoadConstructionWorkSet() {}

}  // namespace qn7
