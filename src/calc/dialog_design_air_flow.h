#pragma once
// The design supply-air flow that a ventilation dialog offers as its automatic full flow, in
// l/(s m2) of floor: the design heat surplus, less what the envelope loses at the upper indoor
// temperature typed in the dialog (its text box tvarde(1)), carried away by supply air at
// supplyTemp. Without an upper temperature (above 100) or with supply air not below it, the
// user's maximum flow; a negative flow gives 1. Also sets the fan-schedule factors, and for a
// CAV system (choice 1) the hygiene flows of day and night to the fan schedule's averages.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// mode and refTemp are not read. `dialog` is the open dialog; nullptr reads the current form.
// A run-time error (no dialog, a zero floor area, a zero flow under the fan-schedule factors)
// ends the call without a message, returning what it held (0 before the flow was fixed).
Single CalcDesignAirFlowForDialog(Integer mode, Single supplyTemp, Single refTemp, Integer c, Integer dayPart,
                                  FormAccess* dialog = nullptr);

}  // namespace qn7
