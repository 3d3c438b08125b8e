#include "gui/dialogs/common/helper_window_links.h"

#include "app/menu_commands.h"

#include "gui/dialogs/common/fixit.h"
#include "gui/dialogs/common/formhandler.h"
#include "gui/dialogs/common/ini_fileselector_window.h"
#include "gui/dialogs/common/last_file_edit_window.h"
#include "gui/dialogs/common/per_list.h"
#include "gui/dialogs/common/set_indata.h"
#include "gui/dialogs/common/set_leakage_window.h"
#include "gui/dialogs/common/select_num_or_graph.h"

namespace qn7::gui {

void InstallHelperWindowLinks() {
  InstallIniFileselector();
  InstallFixitWindow();
  InstallFormhandlerOpeners();
  InstallSetLeakageOpener();
}

void RegisterHelperWindowMenuCommands() {
  InstallSelectNumOrGraphOpener();
  RegisterMenuCommand("LineBeforLastdesc", [] { LastFileEdit::ShowModal(); });
  InstallPerListOpener();
  InstallSetIndataOpener();
}

}  // namespace qn7::gui
