/*
 * Keeps one shared set of window links, created on first call.
 */
#include "gui/dialogs/building/building_window_links.h"

namespace qn7 {

BuildingWindowLinks& buildingWindowLinks() {
  static BuildingWindowLinks links;
  return links;
}

}  // namespace qn7
