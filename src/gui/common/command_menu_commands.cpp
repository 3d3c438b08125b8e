/*
 * Ties menu item names to the functions that carry them out. The handlers that act on a window
 * look it up at each call, through appState() or ResultWindow(), and leave it out when it is not
 * there. Two of them reach their window by the name of a method, so this code needs no knowledge
 * of its class.
 */
#include "gui/common/command_menu_commands.h"

#include <QMetaObject>
#include <QWidget>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/common/edit_active_control.h"
#include "gui/common/form_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/dialogs/common/benamningar_form.h"
#include "gui/results/result_window_ref.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// The window whose active row Edit > Delete removes is named by this language text.
constexpr Integer kExtraElectricityFormText = 209;

void UnloadStartForm() {
  if (QWidget* start = WindowOf(appState().StartForm)) UnloadForm(start);
}

void EditCommand(Integer command) { EditActiveControl({}, 0, command); }

// Edit > Delete acts on the window that was current before the main window took the focus.
void DeleteActiveRow() {
  const FormAccess* previous = appState().PreviousForm;
  // Matched by name against text 209 of the language in use; with another window, or none,
  // remembered as previous the command does nothing.
  if (previous == nullptr || previous->Name() != popt().Language().Strings(kExtraElectricityFormText)) return;
  // The method is found by its name at run time: renaming Tabort_Click still compiles, but the row
  // is then no longer deleted.
  if (QWidget* extraEl = WindowOf(previous))
    QMetaObject::invokeMethod(extraEl, "Tabort_Click", Qt::DirectConnection);
}

void ResultsInFigures() {
  // Toggled first, so that SetDataTo_Screen_Click in an open result window runs under the new
  // setting.
  ToggleResultsInFigures();
  if (QWidget* res = ResultWindow()) QMetaObject::invokeMethod(res, "SetDataTo_Screen_Click", Qt::DirectConnection);
  ProcessPendingEvents();
}

}  // namespace

void RegisterCommandMenuCommands() {
  RegisterRunMenuCommands();
  RegisterMenuCommand("MNUBuilding", UnloadStartForm);
  RegisterMenuCommand("MNU_emerge", [] {
    UnlockMainWindow();
    RefreshRuns();
  });
  RegisterMenuCommand("MNUEdit_copy", [] { EditCommand(kEditCopy); });
  RegisterMenuCommand("MNUEdit_cut", [] { EditCommand(kEditCut); });
  RegisterMenuCommand("MNUEdit_paste", [] { EditCommand(kEditPaste); });
  RegisterMenuCommand("MNUEdit_clear", [] { EditCommand(kEditDelete); });
  RegisterMenuCommand("MNUEdit_delete", DeleteActiveRow);
  RegisterMenuCommand("MNUHelp_ShowResInSiff", ResultsInFigures);
  RegisterMenuCommand("MNUbename", [] { BenamningarForm::ShowModeless(); });
}

}  // namespace qn7::gui
