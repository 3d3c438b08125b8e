#pragma once
// Reading the duration diagrams of the result window with the pointer: the curve nearest to the
// pointer in the read-out box, and on a click the outdoor and indoor temperatures at the clicked
// share of the year in the information window Inoomdiagram.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The information window as the window layer provides it; empty entries leave it out.
struct DurationReadoutLinks {
  // Inoomdiagram loaded (not shown), with its labels Ftemp(0..5); nullptr when there is none.
  std::function<FormAccess*()> Inoomdiagram;
  // Shows it modeless.
  std::function<void()> ShowInoomdiagram;
};
DurationReadoutLinks& durationReadoutLinks();

// Pointer moved over pane Varak(index); x and y in the pane's scale.
void Varak_MouseMove(FormAccess& res, Integer index, Integer button, Integer shift, Single x, Single y);
// A button released over Varak(index): with the option on, marks the position in both panes and
// opens the information window.
void Varak_MouseUp(FormAccess& res, Integer index, Integer button, Integer shift, Single x, Single y);
// Finds the curve nearest to (x, y) and shows it in the read-out box DescriptionBox.
void ShowCurvID(FormAccess& res, Integer index, Single x, Single y);

}  // namespace qn7
