#pragma once
// Reading the records of a climate-control system file (".qns") as the climate-control system
// dialog stores them: Integers (2 bytes), Singles (4 bytes), code strings, plain strings, version
// markers (the current writer puts 1.4) and the two fan schedules, without check words. The
// records go into the climate-control working set (ClimateWork()) and into a few stored values
// at once: the night indoor-temperature limits, Bv_Systemval, Bl_UserFlowSel,
// Bv_SupplyAirFlow_Dim and Bv_HygienFlow of both week types.
#include "runtime/types.h"

namespace qn7 {

// Reads from the open binary file, positioned behind its leading code string. With
// `takeWorkHoli` the dialog's weekday/holiday check box (workholi of the open V_VAL_I) takes the
// state stored in the file. A file that ends before its last required record, or whose SFP curve
// kind is no Integer, is refused with a message, and then nothing has changed. The two supply-air rules stored last are optional: a
// file that ends before them leaves them as they were.
bool FillClimateSystemSchedules(int fileNumber, bool takeWorkHoli);

}  // namespace qn7
