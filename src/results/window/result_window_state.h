#pragma once
// The result window's own values (Res) beside ResVars() (result_window_vars.h): the layout's, the
// view's, the bar choice's and the tariff box's. Kept with the program for the window's life; the
// window's load starts them afresh.
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ResultWindowState {
  // Re-entry guard of the layout pass.
  bool InResize = false;
  // Top edge of the result areas below the view buttons, and the width of one view button (twips).
  Single MyTopF = 0;
  Single MyWitdhF = 0;
  // The current view; 1 the energy bars.
  Integer ViewMode = 0;
  // The production unit whose tariff box was shown last; 0 until one was.
  Integer TaxaUnitNr = 0;
};

// The values of the program's result window, made on first use.
ResultWindowState& ResWindow();

}  // namespace qn7
