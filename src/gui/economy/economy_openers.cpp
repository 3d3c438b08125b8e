/*
 * Holds one shared opener in a function-local static, empty until assigned.
 */
#include "gui/economy/economy_openers.h"

namespace qn7::gui {

std::function<void()>& EnergitaxaOpener() {
  static std::function<void()> opener;
  return opener;
}

}  // namespace qn7::gui
