/*
 * Registers the economy windows' menu commands by calling one function per window, so a new window
 * adds its call here.
 */
#include "gui/economy/economy_commands.h"

#include "gui/economy/costs_konstants.h"
#include "gui/economy/ekonomi.h"
#include "gui/economy/multi_calcyl.h"
#include "gui/economy/total_analys.h"

namespace qn7::gui {

void RegisterEconomyMenuCommands() {
  RegisterEkonomiMenuCommand();
  RegisterCostsKonstantsMenuCommand();
  RegisterMultiCalcylMenuCommand();
  RegisterTotalAnalysMenuCommand();
}

}  // namespace qn7::gui
