#pragma once
// Which stored bar a new result goes into: automatically into a fixed bar, into the bar chosen
// last, or into a bar the user picks on the result window's bar-choice panel `witchsaple` while
// the rest of the program waits. Also the series list `SERIE` of stored bars beside the charts.
// The handlers work on the result window through form access.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The result window's variables of its stored bars; they live as long as the program.
struct BarChoiceState {
  // 1 while the latest run waits to be stored (the window's load and refresh set it too).
  Integer Witch_do = 0;
  // The bar picked on the panel; 0 while no bar is picked for the present wait.
  Integer ChosenStaple = 0;
  // 1 while the panel waits for an answer.
  Integer WaitingForStaple = 0;
  // The bar selected in the chart (1..12), the source of the move panel.
  Integer ChartSelBar = 0;
  // "EditName_Text" while the naming panel's text box has the focus, "undef" after.
  std::string NameFocus;
};

BarChoiceState& BarChoice();

// After every calculation and at a switch to a bar-chart view: stores the run into the automatic
// bar (and redraws `ChartEP`), or marks it as waiting for select_staple.
void Staples_NewData(FormAccess& Res);
// Stores a waiting run: into bar 1 when one bar is offered, into the bar chosen last in the
// duration and supply views, else into the bar the user picks on the panel. Does nothing while
// an automatic calculation or a study runs, and refuses a second request while the panel waits.
void select_staple(FormAccess& Res);
// The same on the open result window, for the input windows after the run their OK started;
// nothing while the result window is not loaded.
void select_staple();
// Enables (-1) or disables (0) the main menus, the view buttons, `SERIE` and the help buttons.
void setmetdr(FormAccess& Res, Integer Value);

// Panel handlers.
void StapleName_Click(FormAccess& Res, Integer Index);
void witchsaple_ok_Click(FormAccess& Res);

// Series list handlers.
void SERIE_Click(FormAccess& Res);
// The right button (2) opens the naming panel with the bar names.
void SERIE_MouseUp(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y);

}  // namespace qn7
