/*
 * Fills two tables of callbacks through which project opening and the run backups reach project
 * activation, the message windows, the file opener and the run driver. A link leads to its target
 * once InstallProjectFileLinks has run. The lambdas capture nothing, so state such as the storage
 * switches is looked up when a link is called.
 */
#include "app/project_file_links.h"

#include <string>

#include "app/project_activation.h"
#include "calc/run_driver.h"
#include "dialogs/common/message_windows.h"
#include "model/supply/heat_supply.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7 {

void InstallProjectFileLinks() {
  ProjectOpenLinks& open = projectOpenLinks();
  open.Activate = [](bool showChecks) { AktivateProj(-1, showChecks); };
  open.ActivatePresent = [](bool showChecks) { AktivateProjPresent(-1, showChecks); };
  open.ShowInformation = [](const std::string& text) { ShowStatusMessage(text); };
  open.CloseInformation = [] { UnloadStatusMessage(); };
  open.NoticeAndWait = [](const std::string& text) { ShowMessageOkAndWait(text); };
  // Both texts travel in one question object, and AskOkForm's answer goes back to the asker
  // unchanged.
  open.AskQuestion = [](const std::string& info, const std::string& rtext) {
    OkFormQuestion question;
    question.Info = info;
    question.Rtext = rtext;
    return AskOkForm(question);
  };

  RunBackupLinks& backups = runBackupLinks();
  backups.OpenProjectFile = [](const std::string& path) { OpenProjectFile(path, 0); };
  backups.RunCalculation = [] { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); };
  backups.WriterToOwnPath = [] {
    StorageState& st = storageState();
    st.Pl_BackupSave = 0;
    st.Pv_SaveElsewhere = 0;
  };
}

}  // namespace qn7
