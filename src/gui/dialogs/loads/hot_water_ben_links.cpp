/*
 * Holds the single set of links, created on first use.
 */
#include "gui/dialogs/loads/hot_water_ben_links.h"

namespace qn7::gui {

HotWaterBenLinks& hotWaterBenLinks() {
  static HotWaterBenLinks links;
  return links;
}

}  // namespace qn7::gui
