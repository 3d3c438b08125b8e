// QN7_UNBUILT: empty until its owner builds this file.
#include "dialogs/hvac/climate_dialog_commit.h"

namespace qn7 {

void LoadClimateDialogWork(ClimateDialogKind) {}
bool CommitClimateDialog(ClimateDialogKind, const ClimateDialogOkInput&) { return false; }

}  // namespace qn7
