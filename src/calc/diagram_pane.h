#pragma once
// Makes a picture box ready for one of the result diagrams: the result window's pane or, while a
// diagram is being copied in a chosen format, the copy window's picture. The diagram routines then
// draw into it in the coordinates set here.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Prepares the picture box of pane appState().Pv_DayPart: its scale, for the result window also
// its background box, frame and caption-fitted font, for the copy window the font chosen for
// copies; the text position ends at (200, 15). Colours are 0x00BBGGRR; `first` and `fourth` are
// not used. It draws no diagram. appState().ProgressMark tells the step reached (701..724, plus
// 1000 when all went well); an error ends it silently there, leaving the box half prepared.
void PrepareDiagramPane(Integer first, Long background, Long frame, Long fourth);

// With a hook installed the hook runs instead of the set-up above.
using PrepareDiagramPaneHook = std::function<void(Integer first, Long background, Long frame, Long fourth)>;
PrepareDiagramPaneHook& prepareDiagramPaneHook();

// The picture boxes, as the window layer provides them: the result window's Varak(pane) and the
// copy window's Varak, each opening its window when it is not open. nullptr (or an empty entry)
// when there is no such picture box.
struct DiagramPaneSurfaces {
  std::function<Canvas*(Integer pane)> ResultPane;
  std::function<Canvas*()> CopyPane;
};
DiagramPaneSurfaces& diagramPaneSurfaces();

inline constexpr char kCopyGraphFormName[] = "CopyGraphForm";
// The caption that pane 1's font is fitted to.
inline constexpr Integer kDiagramCaptionText = 1360;

}  // namespace qn7
