#pragma once
// What the result window's bar chart `ChartEP` does with the mouse: the description box
// `DescriptionBox` follows the pointer over the bars, a button other than the left one opens the
// bar options, and selecting a bar opens the move panel `Flyttaruta`, which copies that bar onto
// another position. Coordinates are twips of the chart.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

void ChartEP_MouseMove(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);
void ChartEP_MouseDown(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);
// The chart reports a selected bar: `Series` and `DataPoint` (the bar number 1..12).
void ChartEP_PointSelected(FormAccess& Res, Integer Series, Integer DataPoint);

// Five seconds without a choice close the move panel.
void Flyttarutatimer_Timer(FormAccess& Res);
// Copies the selected bar onto position Index + 1, then refreshes and lays out the window.
void Flytta_Click(FormAccess& Res, Integer Index);

// Keeps the chart filling its holder, 10 twips in from each side.
void ChartHolder_Resize(FormAccess& Res);
void ChartHolder_MouseMove(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);

// What the chart's handlers need above their floor; the program installs them, an empty entry
// does nothing.
struct ChartInteractionLinks {
  // Shows the bar options dialog `OptionRes`, not modal.
  std::function<void()> ShowOptionRes;
  // The drawing surface of the description box, where the hovered series' swatch is painted;
  // nullptr when there is none.
  std::function<Canvas*(FormAccess& Res)> DescriptionBoxCanvas;
};
ChartInteractionLinks& chartInteractionLinks();

}  // namespace qn7
