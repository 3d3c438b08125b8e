#pragma once
// Saving the current project as a project file or as a template. A hook that is set (the tests
// of the save question) takes the place of the writer.
#include <functional>

namespace qn7 {

// Saves the current project under Ps_AktuelProjectFile in the project file format, with its own
// error messages; true when the file was written (the project is then marked saved).
bool Lp_Save_exp();
// Writes the current project as a template under the name just chosen in the save dialog
// (Ps_AktuelProjectFile); true when the file was written (the project is then marked saved).
bool SaveTemplateFile();

struct ProjectSaveHooks {
  std::function<void()> SaveProject;
  std::function<void()> SaveTemplate;
};
ProjectSaveHooks& projectSaveHooks();

}  // namespace qn7
