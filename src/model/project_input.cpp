#include "model/project_input.h"

namespace qn7 {

namespace {
ProjectInput& instance() {
  static ProjectInput input;
  return input;
}
}  // namespace

ProjectInput& projectInput() { return instance(); }
void resetProjectInput() { instance() = ProjectInput{}; }

BvInput& Bv() { return instance().bv; }
PvInput& Pv() { return instance().pv; }
BlInput& Bl() { return instance().bl; }
LvInput& Lv() { return instance().lv; }
PsInput& Ps() { return instance().ps; }

}  // namespace qn7
