#pragma once
// The result window's batch view after a co-run: reduced main menus, a batch caption, and the
// batch panel's buttons (printouts of the co-run results, settings, a new co-run, about, exit)
// and its return to the normal view.
#include "runtime/types.h"

namespace qn7 {

// The main-window menus the batch view hides, in order.
inline constexpr const char* kBatchHiddenMenus[] = {"MNUFile",     "MNUEdit",     "MNUFile_id", "MNUEDit_m15",
                                                    "MNULoc",      "MNUBuilding", "MNUData",    "MNUHelp_aboat"};

// The main window for co-run results: the figure check kept in `savedFigureCheck` (unless the
// co-run memory is on) and set, the batch menus hidden, CoRunShowing set.
void EnterCoRunView(Integer& savedFigureCheck);
// Back from co-run results: the figure check put back, CoRunShowing cleared, the main window
// rearranged, the menus shown again (MNUEdit stays hidden).
void LeaveCoRunView(Integer savedFigureCheck);
// The first zone project of the co-run table read, registered and calculated as the open project;
// when it cannot be read the names, the recent list and the results stay as they were.
void ReadFirstZoneProject();

// The batch panel's buttons `Knappar`(0..6); other indexes do nothing.
void Knappar_Click(Integer Index);
// Back to the normal view: menus shown again (MNUEdit stays hidden) and the project of the
// co-run table's entry 9 read, registered and calculated when it was read without a fault.
void Cancel_Click(Integer Index);
// A click on a text of the help panel hides the panel.
void HelpText_Click(Integer Index);

// The check state of MNUHelp_ShowResInSiff kept for the return from the batch view; 0 when the window
// is created.
Integer& BatchSavedFigureCheck();

}  // namespace qn7
