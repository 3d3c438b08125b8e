#pragma once
// The automatic analysis: from the base case, one measure per step, the best candidate by the
// chosen criterion on top of the package of the step before, under fixed places, must-groups,
// combination and exclusion groups, heating last and the profitability limits; then the
// package's totals and summary.
#include "model/economy/total_analys_class.h"
#include "platform/progress.h"
#include "runtime/types.h"

namespace qn7 {

// Runs the automatic analysis of `analys` on copies of the current context's project, which is
// left exactly as it was. The candidates of a step run side by side on `threads` workers (0: one
// per core), with the same results as on one. A stop request (the progress' or AnalysisAbort)
// ends the run after the case under way, leaving the steps recorded so far. A composed building
// is refused with a message. Returns false when the run did not reach its closing.
bool AutoAnalys(TotalAnalysClass& analys, bool CombinedBuilding, unsigned threads = 0,
                Progress& progress = NoProgress());

}  // namespace qn7
