#include "app/version_check.h"

namespace qn7 {

VersionCheckState& versionCheckState() {
  static VersionCheckState state;
  return state;
}

void ResetVersionCheckState() { versionCheckState() = VersionCheckState{}; }

// The check itself is not there yet: the start goes on as after a skipped check.
void CheckAndUpdate(FormAccess&) {}
void UppdateDO_Click(FormAccess&) {}
void Mer_information_Command_Click(FormAccess&) {}
void MerInfo_Avbryt_Command_Click(FormAccess&) {}
void MerInfo_Combo_Click(FormAccess&) {}
void NoInternetTimer_Timer(FormAccess&) {}

}  // namespace qn7
