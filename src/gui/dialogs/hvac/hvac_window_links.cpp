/*
 * Holds the program's single table of window openers, created on first use.
 */
#include "gui/dialogs/hvac/hvac_window_links.h"

namespace qn7 {

HvacWindowLinks& hvacWindowLinks() {
  static HvacWindowLinks links;
  return links;
}

}  // namespace qn7
