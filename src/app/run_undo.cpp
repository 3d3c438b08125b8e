#include "app/run_undo.h"

#include <filesystem>
#include <system_error>

#include "app/menu_commands.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/date.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/main_window_services.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr char kUndoItem[] = "MnuBackUp_1";

void MakeBackupFolder() {
  std::error_code ec;
  const fs::path folder = RunBackupFolder();
  if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
}

bool CopyThere(int copy) {
  std::error_code ec;
  return fs::is_regular_file(RunBackupCopy(copy), ec);
}

Date RunClock() {
  const RunDriverLinks& links = runDriverLinks();
  return links.Now ? links.Now() : Now();
}

}  // namespace

void ShowRestorePos() {
  MakeBackupFolder();
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main == nullptr || !main->HasControl(kUndoItem)) return;
  main->SetVisible(kUndoItem, CopyThere(2));
}

void RestoreBackUp(Integer copy) {
  MakeBackupFolder();
  // With nothing restored there is nothing to recalculate: runs would rotate the copies and
  // stamp the project as if it had been undone.
  if (copy < 1 || copy > 3) return;
  if (!CopyThere(copy)) {
    MsgBox(CaptionByLanguage("Hittar ej filen ", "Cannot find the file ") + RunBackupCopy(copy).string(), vbOKOnly);
    return;
  }
  // A copy that holds the project as it stands gives nothing back: the undo goes to the newest
  // older one that differs. None left, or one that is not the open project's (another project's,
  // an earlier session's): restoring would rotate the copies and mark the project changed with
  // nothing of it undone, or put another project's figures under this one's name.
  int from = copy;
  while (from <= 3 && RunBackupHoldsTheProjectAsItIs(from)) ++from;
  if (from > 3 || !RunBackupIsOfTheOpenProject(from)) {
    MsgBox(CaptionByLanguage("Det finns inget att ångra.", "There is nothing to undo."), vbOKOnly);
    return;
  }
  const fs::path file = RunBackupCopy(from);
  // The copy carries the edit stamp of the state it holds, and the reader takes that state for
  // the saved one: the project file on disk is still the saved state, so an undo back to it
  // leaves the project unchanged and one to any other state leaves it changed.
  const double saved = appState().Pv_SavedChangeTime;
  OpenProjectFile(file.string(), 0);
  if (storageState().Pl_LoadAborted != 0) return;
  appState().Pv_SavedChangeTime = saved;
  appState().Pl_InputChanged = false;

  SetMainWindowPointer(kPointerHourglass);
  // The first of the runs must pass the run driver's pause between backups, so that the state
  // just left becomes copy 2 and a second undo returns to it.
  runTables().Ps_LastRunTime = DateAdd("s", -3, RunClock());
  // The operation names the dated copy, which the restore window lists in the user's language.
  appState().CurrentOperation = CaptionByLanguage("Återställning", "Restore");
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  SetMainWindowPointer(kPointerDefault);
  BackupsSuppressed() = false;
}

void RegisterUndoMenuCommands() {
  RegisterMenuCommand(kUndoItem, [] { RestoreBackUp(2); });
}

}  // namespace qn7
