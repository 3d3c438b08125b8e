/*
 * Reruns the result window's energy-supply command when that view is the chosen presentation mode,
 * through callbacks held in one shared object.
 */
#include "results/system_view_refresh.h"

#include "platform/form_access.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
constexpr long kEnergySupplyView = 6;
}  // namespace

ResultWindowCommands& resultWindowCommands() {
  static ResultWindowCommands commands;
  return commands;
}

void RefreshSystemView() {
  if (popt().Precentation_Mode_G != kEnergySupplyView) return;
  const ResultWindowCommands& res = resultWindowCommands();
  // Opening comes first so that the command finds its window; unset callbacks are skipped.
  if (Forms().Find(kResultWindowFormName) == nullptr && res.Open) res.Open();
  if (res.ViewSystemSelect_Click) res.ViewSystemSelect_Click();
}

}  // namespace qn7
