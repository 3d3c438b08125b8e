#pragma once
// Carrying out the start's plan of the first project (settings/first_project_choice.h): the
// project made or read from the start panel's choice, the start's calculation runs, the
// command-line project read over it and the activation. The start form drives these between its
// own steps and shows the main window in between.
//
// The names the start leaves: Ps_AktuelProjectFile and Ps_SaveFile are the project's own file or
// empty (a type building, a built-in type, a restored backup copy); Ps_ProjectFileTitle is the
// caption text.
#include <functional>
#include <string>

#include "runtime/types.h"
#include "settings/first_project_choice.h"

namespace qn7 {

class FormAccess;

inline constexpr char kStartOperation[] = "Starting QN7";
inline constexpr char kCommandLineOperation[] = "Start 2";

// What the start's steps need of the start form.
struct FirstProjectLinks {
  // The start form's open command (File_load_Click).
  std::function<void()> OpenProjectDialog;
  // The form that receives the built-in set-ups (the start form).
  FormAccess* startForm = nullptr;
};

// The calculation runs of a start: the start form runs two at each place, with the developer
// machine's test.
struct FirstRunCounts {
  int BeforeMainWindow = 2;
  int AfterCommandLineProject = 2;
  int AfterActivation = 2;
  bool DeveloperCheck = true;
};

// The start panel's choice made into the current project: a type building read or built in with
// the site and regulation defaults, the last saved project through the main window's last-file
// command, the open dialog, the reset (the program ends) or the restore of the chosen backup
// copy. Then the residence's and school's caption from the start panel.
void MakeFirstProject(const FirstProjectPlan& plan, const FirstProjectLinks& links);

// The runs before the main window is shown: the developer test, the solar factors, two runs;
// then the captions' names as the choice left them. The caption title is returned for the runs
// after the main window is shown.
std::string RunFirstCalculations(const FirstRunCounts& counts = {});

// After the main window is shown: the open files closed, the command-line project read over the
// first project (a missing one or one that cannot be read is reported and the first project
// stays), the activation and two runs. `step` follows the steps for the start's error message.
void LoadCommandLineProjectAndActivate(const FirstProjectPlan& plan, const std::string& keptTitle, Integer& step,
                                       const FirstRunCounts& counts = {});

// The start panel's open command: the open dialog, the chosen file's folder remembered as the
// project folder, the file opened and activated as from the main window (recent list, runs).
// Cancel, an empty name or a file that cannot be read end it without a word.
void OpenProjectFromStartPanel();

}  // namespace qn7
