/*
 * Keeps the hot-water dialogs' shared links, made on first use.
 */
#include "gui/dialogs/loads/hot_water_window_links.h"

namespace qn7::gui {

HotWaterWindowLinks& hotWaterWindowLinks() {
  static HotWaterWindowLinks links;
  return links;
}

}  // namespace qn7::gui
