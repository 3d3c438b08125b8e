#pragma once
// The diagrams of the ground dialog's panels: the basement zone's set temperature against the
// outdoor temperature, and the floor heating's computed curves (basement temperature, medium
// temperature, heating power) with their legend. Both work on the dialog's own copy of the
// envelope for the period (week part, day part) the panel shows.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class BuildingSheild_Class;
class Canvas;
class FormAccess;

// The period is (Week_Old, Day_Old), 1 or 2 each; for any other pair (no period shown yet) both
// draw nothing and change nothing. The horizontal range is the climate's class range of the day
// part (runTables().Kv_LowestClass / Kv_HighestClass). The canvas keeps the drawing.

// Draw_BasementTemp on the panel's picture BasementTemp_Picture: rebuilds the period's
// set-temperature curve in `local` and draws it on its grid.
void Draw_BasementTemp(Canvas& picture, BuildingSheild_Class& local, Integer Week_Old, Integer Day_Old);
// Draw_FloorHeat: switches the floor-heating panel of `dialog` between its manual and automatic
// modes and, when automatic, computes the period's curves into `local` and draws them on
// AutoTempPicture; the main view's bvarde(3) gives the fixed ground temperature. It writes the
// "Auto" box and the design floor temperature only when they change, so the panel's change
// handling that such a write runs comes back here once and ends.
void Draw_FloorHeat(FormAccess& dialog, Canvas& autoTempPicture, BuildingSheild_Class& local, Integer Week_Old,
                    Integer Day_Old);
// The legend's text of a power in W: "2.3k", "450", "25M".
std::string FKM_Format(double value);

}  // namespace qn7
