#include "calc/diagram_pane.h"

namespace qn7 {

PrepareDiagramPaneHook& prepareDiagramPaneHook() {
  static PrepareDiagramPaneHook hook;
  return hook;
}

void PrepareDiagramPane(Integer paneIndex, Long background, Long foreground, Long grid) {
  if (const auto& hook = prepareDiagramPaneHook()) hook(paneIndex, background, foreground, grid);
}

}  // namespace qn7
