#pragma once
// What V_VAL_II reads of its window to judge its set points and to hand over to the commit.
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/set_point_colours.h"

namespace qn7 {

class FormAccess;
class VValIIDialog;

// The twelve set-point boxes by (user day, day part), with the boxes' own Visible flags: a box
// counts where it is shown, as the set-point colouring judges it (the highest temperature and
// the cooling set point are shown while the cooling box of their day part is ticked).
SetPointTriples VValIISetPointTriples(const FormAccess& form);

// The commit's input from the dialog's memories, which follow the boxes (TVardeMemory the
// set-point texts, CoolOnMemory the day cooling-demand boxes), and from its controls.
ClimateDialogOkInput VValIIOkInput(VValIIDialog& dialog);

}  // namespace qn7
