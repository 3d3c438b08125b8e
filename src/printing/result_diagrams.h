#pragma once
// The result window's diagrams: the redraw of its two panes for the diagram kind chosen in the
// main window, the automatic scale of the power diagram, and one term of the energy balance per
// outdoor-temperature class.
#include "runtime/types.h"


namespace qn7 {

class FormAccess;

// Redraws panes 1 and 2 of the result window (Res, picture boxes Varak 1 and 2) for DiagramType:
// the pane set-up, the automatic scale, then the axes and curves of the kind; then rebuilds the
// main window's recent-files menu. Without a provider of the result panes the panes are left
// undrawn. ProgressMark rises by 100 before each stage, so an error
// report tells the stage. Failures of the drawing routines reach the caller.
void DrawResultDiagrams();

// DiagramScale from the largest power to be drawn for the user day USERDAY_I: the smallest of
// 1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000, 10000 above it, else 20000. Nothing
// happens while the settings ask for a manual scale (ManuelScale).
void SetAutoDiagramScale();


// The main window's diagram-type items: the duration view's choice, the diagram kind, a redraw;
// the air-handling energy item is shown for the climate temperature diagram (0) only.
void SelectDiagramType(FormAccess& res, Integer type);

// Both panes redrawn on the screen with one energy area of the climate temperature diagram
// hatched (0..4; -1 none): each pane prepared and framed anew, its axes, and, while the
// diagram kind is the climate temperature diagram, its curves. Pv_DayPart is left at 2.
void RedrawWithEnergyArea(Integer area);

// Raises ProgressMark, stopping at 32767 so that redrawing never fails on its account.
void RaiseProgressMark(int by);

}  // namespace qn7
