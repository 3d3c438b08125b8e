#include "storage/project_save.h"

namespace qn7 {

ProjectSaveHooks& projectSaveHooks() {
  static ProjectSaveHooks hooks;
  return hooks;
}

void Lp_Save_exp() {
  if (const auto& hook = projectSaveHooks().SaveProject) hook();
}

void SaveTemplateFile() {
  if (const auto& hook = projectSaveHooks().SaveTemplate) hook();
}

}  // namespace qn7
