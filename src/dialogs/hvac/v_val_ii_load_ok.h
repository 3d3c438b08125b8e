#pragma once
// What the OK of V_VAL_II reads of its window before it hands over to the commit: the four
// set-point triples as the OK judges them, the dialog's memories of the set points and of the
// cooling requirement, and the input of the commit.
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/set_point_colours.h"

namespace qn7 {

class FormAccess;
class VValIIDialog;

// The twelve set-point boxes by (user day, day part). The lowest temperature always counts; the
// highest temperature and the cooling set point count where the cooling-demand box of that
// column and day part is ticked, which is also where the OK stores them.
SetPointTriples VValIISetPointTriples(const FormAccess& form);

// TVardeMemory and CoolOnMemory take what the boxes show, so that the OK and the library record
// store what the user sees: the lowest temperatures as typed; the highest temperature and the
// cooling set point of a day part as typed where its cooling-demand box is ticked, else "999"
// (no cooling); the cooling requirement of a user day is its day cooling-demand box.
void VValIIMemoriesFromBoxes(VValIIDialog& dialog);

// The commit's input from the dialog's memories and controls.
ClimateDialogOkInput VValIIOkInput(VValIIDialog& dialog);

}  // namespace qn7
