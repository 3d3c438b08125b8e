/*
 * Holds the one table of links, made at the first call.
 */
#include "gui/dialogs/building/horizon_window_links.h"

namespace qn7 {

HorizonWindowLinks& horizonWindowLinks() {
  static HorizonWindowLinks links;
  return links;
}

}  // namespace qn7
