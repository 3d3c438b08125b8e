#include "model/envelope/construction_work_set.h"

namespace qn7 {

namespace {
ConstructionWorkSet& workSetHolder() {
  static ConstructionWorkSet w;
  return w;
}
}  // namespace

ConstructionWorkSet& Work() { return workSetHolder(); }
void resetWork() { workSetHolder() = ConstructionWorkSet{}; }

}  // namespace qn7
