#pragma once
// Saving the current project: the project writer, and the template writer's place. A hook that
// is set (tests, and the template writer until it exists) takes the place of the writer.
#include <functional>

namespace qn7 {

// Saves the current project under Ps_AktuelProjectFile in the project file format, with its own
// error messages; true when the file was written (the project is then marked saved).
bool Lp_Save_exp();
// Writes the current project as a template under the name just chosen in the save dialog
// (Ps_AktuelProjectFile); true when the file was written, false while no template writer is
// connected.
bool SaveTemplateFile();

struct ProjectSaveHooks {
  std::function<void()> SaveProject;
  std::function<void()> SaveTemplate;
};
ProjectSaveHooks& projectSaveHooks();

}  // namespace qn7
