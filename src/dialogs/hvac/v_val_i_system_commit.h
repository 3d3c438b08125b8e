#pragma once
// The store V_VAL_I's OK hands its input to once both user days' temperatures passed. It is
// CommitClimateDialog(ClimateDialogKind::VValI, input) unless another one is installed (tests
// record what the OK would store).
#include <functional>

#include "dialogs/hvac/climate_dialog_commit.h"

namespace qn7 {

using VValICommit = std::function<bool(const ClimateDialogOkInput& input)>;

// Installs the store and returns the previous one; an empty one puts CommitClimateDialog back.
VValICommit SetVValICommit(VValICommit commit);

}  // namespace qn7
