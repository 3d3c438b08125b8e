#pragma once
// Saving the current project as a project file or as a template. A hook that is set (the tests
// of the save question) takes the place of the writer.
#include <functional>
#include <string>

namespace qn7 {

// Saves the current project under Ps_AktuelProjectFile in the project file format, with its own
// error messages; true when the file was written (the project is then marked saved).
bool Lp_Save_exp();
// Writes the current project as a template under the name just chosen in the save dialog
// (Ps_AktuelProjectFile); true when the file was written (the project is then marked saved).
bool SaveTemplateFile();
// Saves under Ps_AktuelProjectFile in the format its name asks for (IsTemplateName of
// storage/project_open.h), so that saving a template to its own name keeps it a template; true
// when the file was written.
bool SaveInTheFormatOfItsName();

struct ProjectSaveHooks {
  std::function<void()> SaveProject;
  std::function<void()> SaveTemplate;
};
ProjectSaveHooks& projectSaveHooks();

}  // namespace qn7
