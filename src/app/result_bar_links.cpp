/*
 * Fills three callbacks of the result refresh and one of the file commands. The latter sets
 * Witch_do to 1 in the shared bar choice; LoadFile_Click calls it before opening a file.
 */
#include "app/result_bar_links.h"

#include "app/file_commands.h"
#include "model/results/result_bar_store.h"
#include "platform/form_access.h"
#include "results/window/bar_choice.h"
#include "results/window/result_window_refresh.h"

namespace qn7 {

void InstallResultBarLinks() {
  ResultRefreshLinks& refresh = resultRefreshLinks();
  refresh.Staples_NewData = [](FormAccess& Res) { Staples_NewData(Res); };
  refresh.select_staple = [](FormAccess& Res) { select_staple(Res); };
  refresh.StoreData = [](Integer bar) { ResultBars().StoreData(bar); };
  fileCommandLinks().StoreNextRunAsNewBar = [] { BarChoice().Witch_do = 1; };
}

}  // namespace qn7
