#include "gui/economy/economy_commands.h"

#include "gui/economy/costs_konstants.h"
#include "gui/economy/ekonomi.h"

namespace qn7::gui {

void RegisterEconomyMenuCommands() {
  RegisterEkonomiMenuCommand();
  RegisterCostsKonstantsMenuCommand();
}

}  // namespace qn7::gui
