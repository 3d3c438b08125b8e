#include "model/project_input.h"

#include <cstddef>
#include <type_traits>

#include "model/project.h"

namespace qn7 {

namespace {

// The input's first use makes it; apart, and reached by a jump, so that the accessors the balance
// calls in every class step need no frame of their own.
[[gnu::noinline, gnu::cold]] ProjectInput& MakeProjectInputFirst() { return CurrentProject().input.get(); }

template <auto kMember>
[[gnu::noinline, gnu::cold]] auto& MakeFamilyFirst() {
  return MakeProjectInputFirst().*kMember;
}

QN7_HOT inline ProjectInput& MadeProjectInput() {
  if (ProjectInput* input = CurrentProject().input.made()) [[likely]]
    return *input;
  return MakeProjectInputFirst();
}

template <auto kMember>
QN7_HOT inline auto& Family() {
  if (ProjectInput* input = CurrentProject().input.made()) [[likely]]
    return input->*kMember;
  return MakeFamilyFirst<kMember>();
}

}  // namespace

ProjectInput& projectInput() { return MadeProjectInput(); }

// Bv() takes the input's address for its first member.
static_assert(std::is_standard_layout_v<ProjectInput> && offsetof(ProjectInput, bv) == 0);
BvInput& project_input_detail::MakeBvFirst() { return MakeProjectInputFirst().bv; }
PvInput& Pv() { return Family<&ProjectInput::pv>(); }
BlInput& Bl() { return Family<&ProjectInput::bl>(); }
LvInput& Lv() { return Family<&ProjectInput::lv>(); }
PsInput& Ps() { return Family<&ProjectInput::ps>(); }
BsInput& Bs() { return Family<&ProjectInput::bs>(); }
MonthDistrubInput& MonthDistrub() { return Family<&ProjectInput::monthDistrub>(); }
HvacViewInput& HvacView() { return Family<&ProjectInput::hvacView>(); }

}  // namespace qn7
