#include "model/envelope/construction_work_set.h"

namespace qn7 {

namespace {
ConstructionWorkSet& holder() {
  static ConstructionWorkSet w;
  return w;
}
}  // namespace

ConstructionWorkSet& Work() { return holder(); }
void resetWork() { holder() = ConstructionWorkSet{}; }

}  // namespace qn7
