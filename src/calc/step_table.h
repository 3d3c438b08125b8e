#pragma once
// The step table that the measures-analysis printout lays out its diagram with: 101 increasing
// step values in runTables().Ps_StepValues and their inverse in runTables().Ps_StepIndex.
#include "runtime/types.h"

namespace qn7 {

// The step value after `step`. A size of 0.001 or less (compared as a Single) steps finely:
// 0..6, 8, 10, then by 5 to 30 and by 10 on; any larger size steps coarsely: 0, 1, 2, 5, 10,
// 15, 20, 30, then by 20. Error 6 when the value leaves the Integer range.
Integer NextStep(Integer step, Single size);

// Fills entries 0..100 of Ps_StepValues and, for each value s reached, Ps_StepIndex(s); entries
// of Ps_StepIndex that are no step value keep what they held. `size` is the font size of the
// printout's drawing surface.
void BuildStepTable(Single& size);

}  // namespace qn7
