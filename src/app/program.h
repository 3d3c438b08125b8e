#pragma once
// The program object: owns the program-wide parts (application state, the settings floor's parts,
// the model's shared libraries) and the open project with its calculation run, and gives the code
// of a thread the context it works on (common/program_context.h). Where each holder lives:
// model/project.h.
#include <memory>

#include "common/program_context.h"
#include "settings/settings_state.h"

namespace qn7 {

class ProgramSettings;

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState& App() { return *app_; }
  SettingsState& SettingsParts() { return *settings_; }
  ProgramLibraries& Libraries() { return *libraries_; }
  // The open project and its run.
  Project& OpenProject() { return *project_; }
  RunState& Run() { return *run_; }

  // The context of the open project: the one a ProgramScope makes current.
  const ProgramContext& Context() const { return context_; }
  // A context that shares this program's parts but works on another project and run (a measures
  // analysis, a batch run, a project compared with the open one). Both must outlive its use.
  ProgramContext ContextFor(Project& project, RunState& run) const;

 private:
  void Link();

  // Pointers to the parts below, kept in step by Link().
  ProgramContext context_;
  std::unique_ptr<AppState> app_;
  std::unique_ptr<SettingsState> settings_;
  std::unique_ptr<ProgramLibraries> libraries_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<RunState> run_;
};

// The program of the current context.
Program& program();

// The process's program, current on the thread that started it (the program's main, the test and
// benchmark mains). Ending it destroys its parts in a fixed order: run, project, libraries,
// settings (the user's names after the language object), application state.
Program& StartMainProgram();
void EndMainProgram();
// The program's last step however it ended: the last run's backup on disk, then the program ended.
void CloseMainProgram();

// A fresh settings object in place of the current program's one.
void resetProgramSettings();

// Everything back to the start: the platform services' state (open files, registry store,
// printer), the hooks that tests install, and a fresh main program.
void ResetAllState();

}  // namespace qn7
