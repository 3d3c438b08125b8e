/*
 * Keeps one table of links, shared by installers and callers.
 */
#include "results/window/result_window_links.h"

namespace qn7 {

ResultWindowLinks& resultWindowLinks() {
  static ResultWindowLinks links;
  return links;
}

}  // namespace qn7
