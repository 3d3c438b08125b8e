/*
 * Fills the command table and the window hooks in one pass, so it must run before the main window
 * looks up its commands.
 */
#include "app/main_menu_commands.h"

#include "app/export_menu.h"
#include "app/file_commands.h"
#include "app/main_window_rules.h"
#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "app/result_output_link_install.h"
#include "app/run_undo.h"
#include "calc/short_result_sheet.h"

namespace qn7 {

void RegisterMainMenuCommands() {
  RegisterFileMenuCommands();
  RegisterRunMenuCommands();
  RegisterMenuCommand("MNUShort", [] { ExportShortResultsToExcel(kShortSummaryUnitText); });
  RegisterResultOutputMenuCommands();
  MainWindowHooks& hooks = mainWindowHooks();
  // ShowRestorePos takes no window, so the lambda drops the argument to fit the hook.
  hooks.ShowRestorePos = [](FormAccess&) { ShowRestorePos(); };
  hooks.SetExportMenu = [](FormAccess& window) { SetExportMenu(window); };
}

}  // namespace qn7
