#include "storage/project_save.h"

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "storage/project_file_writer.h"

namespace qn7 {

ProjectSaveHooks& projectSaveHooks() {
  static ProjectSaveHooks hooks;
  return hooks;
}

bool Lp_Save_exp() {
  if (const auto& hook = projectSaveHooks().SaveProject) {
    hook();
    return true;
  }
  if (!WriteProjectFile()) return false;
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;  // saved: unchanged from here
  return true;
}

}  // namespace qn7
