/*
 * Forwards requests from shared code to the main window through one table of callbacks. Entries
 * are read at call time, so one filled or replaced later takes effect from the next call.
 */
#include "settings/main_window_services.h"

#include "common/program_context.h"
#include "common/program_end.h"

namespace qn7 {

MainWindowServices& mainWindowServices() {
  static MainWindowServices services;
  return services;
}

// A side run (common/program_context.h) leaves the main window alone, whichever thread it is on.
void SetMainWindowPointer(Integer pointer) {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().SetMousePointer) f(pointer);
}

void MainWindowResize() {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().Resize) f();
}

void MainWindowActivate() {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().MDIForm_Activate) f();
}

// Has no side-run check, unlike its neighbours, so a request made in a side run goes through too.
// The early return keeps EndProgram for the case where the entry is empty.
void MainWindowEndProgram() {
  if (const auto& f = mainWindowServices().End_Program_Execute) {
    f();
    return;
  }
  EndProgram("End_Program_Execute");
}

void MainWindowEnableMenus(bool show) {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().EnableMainMenus) f(show);
}

void ProcessPendingEvents() {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().DoEvents) f();
}

void WaitForPendingEvents() {
  if (InSideRun()) return;
  if (const auto& f = mainWindowServices().WaitForEvents)
    f();
  else
    ProcessPendingEvents();
}

}  // namespace qn7
