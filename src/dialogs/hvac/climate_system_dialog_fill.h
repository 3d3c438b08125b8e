#pragma once
// Brings the controls of the climate-control system dialog (V_VAL_I) into line with the
// climate-control working set (ClimateWork()) after the dialog has taken a system from a file or
// switched its data set: controls shown by system type, the temperature texts and the dialog's
// memories per week type, the system option and the dimensioning powers of the last run.
#include <functional>

namespace qn7 {

class FormAccess;

// Works on the V_VAL_I controls `dialog`. `windowAiring` is the dialog's own window-airing
// procedure (CollaVadring), run last. Sets USERDAY_I to 1, may set the settings'
// ShowNoClimateSystem and, through the information box, the dialog's cooling power limit.
void FillClimateSystemDialog(FormAccess& dialog, const std::function<void()>& windowAiring = {});

}  // namespace qn7
