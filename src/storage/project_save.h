#pragma once
// Writing the current project: the project writer and the template writer take their places
// here. Until they do, a save is whatever the hooks below do (nothing when they are empty), so
// that the save question and save-as already save in the right places.
#include <functional>

namespace qn7 {

// Saves the current project under Ps_AktuelProjectFile in the project file format, with its own
// error messages.
void Lp_Save_exp();
// Writes the current project as a template under the name just chosen in the save dialog
// (Ps_AktuelProjectFile).
void SaveTemplateFile();

struct ProjectSaveHooks {
  std::function<void()> SaveProject;
  std::function<void()> SaveTemplate;
};
ProjectSaveHooks& projectSaveHooks();

}  // namespace qn7
