#pragma once
// Printing from the result window: the result table pages, the copy panel's chosen bar chart on
// one framed page, and the print-and-copy panel that opens over its box.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Where the print-and-copy panel opens: at the left of its box, bottom edges lined up (the top
// may lie above the window's top).
struct PanelPlacement {
  Single left = 0;
  Single top = 0;
};
PanelPlacement ViewPrintPlacement(Single boxLeft, Single boxTop, Single boxHeight, Single panelHeight);

// The pointer over the box `PrintCopy` or its label opens the print-and-copy panel `ViewPrint`
// in front of the window's other controls; the pointer's buttons and place are not used.
void PrintCopy_MouseMove(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);
void PrintCopyLabel_MouseMove(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);

// The result table pages.
void Print_Click();
// The copy panel's chart: power bars (0) or energy bars (1).
void Selection_Click(Integer Index);
// The bar chart chosen by `Selection` at this moment, printed on one framed page.
void printmu2_Click();

}  // namespace qn7
