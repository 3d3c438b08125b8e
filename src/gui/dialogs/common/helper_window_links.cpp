#include "gui/dialogs/common/helper_window_links.h"

#include "app/menu_commands.h"

#include "gui/dialogs/common/fixit.h"
#include "gui/dialogs/common/formhandler.h"
#include "gui/dialogs/common/ini_fileselector_window.h"
#include "gui/dialogs/common/last_file_edit_window.h"
#include "gui/dialogs/common/select_num_or_graph.h"

namespace qn7::gui {

void InstallHelperWindowLinks() {
  InstallIniFileselector();
  InstallFixitWindow();
  InstallFormhandlerOpeners();
}

void RegisterHelperWindowMenuCommands() {
  InstallSelectNumOrGraphOpener();
  RegisterMenuCommand("LineBeforLastdesc", [] { LastFileEdit::ShowModal(); });
}

}  // namespace qn7::gui
