#pragma once
// The set-up of a result-window diagram pane before its diagram is drawn: the result
// presentation provides it; until then it is the hook below (nothing when empty).
#include <functional>

#include "common/runtime/types.h"

namespace qn7 {

// Prepares the pane (its number minus 1) with a background, a foreground and a grid colour
// (0x00BBGGRR) and draws its energy graph; it raises ProgressMark as the diagram redraw does.
void PrepareDiagramPane(Integer paneIndex, Long background, Long foreground, Long grid);

using PrepareDiagramPaneHook = std::function<void(Integer paneIndex, Long background, Long foreground, Long grid)>;
PrepareDiagramPaneHook& prepareDiagramPaneHook();

}  // namespace qn7
