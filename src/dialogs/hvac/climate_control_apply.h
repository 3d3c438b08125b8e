#pragma once
// The OK side of the newer climate-control system dialog (KlimateControl): the apply that
// stores the working set with its design flows and change stamp and then runs the calculation
// twice; and the opening of the load, which fills the working set and the dialog's records.
#include "runtime/types.h"

namespace qn7 {

struct ClimateSystemRecords;
struct ExtraLosses;

// The dialog's load: the working set from the stored values (LoadClimateWork) and all records
// anew (FillSystemRecords); DISP_WD becomes 1.
void LoadClimateControlSystem(ClimateSystemRecords& records);

// Stores the losses of the dialog's frame when given (StoreExtraLosses), then the working set
// with the records and the state of the weekday/holiday box (ApplyClimateWork), names the edit
// "Klimathållningssystem" and runs the calculation twice; DISP_WD becomes 1. An error while
// storing shows its text and puts every stored value, the working set, the schedule group and
// the flow-unit choices back as they were; then no run follows and the result is false.
bool ApplyClimateControlSystem(ClimateSystemRecords& records, Integer workholi, const ExtraLosses* losses = nullptr);

}  // namespace qn7
