#pragma once
// The stepping analysis: the base case, every measure alone on it, then a package built
// greedily, stage by stage, from the most profitable case of the stage before.
#include "model/economy/total_analys_class.h"
#include "platform/progress.h"
#include "runtime/types.h"

namespace qn7 {

// Runs the stepping analysis of `analys` on copies of the current context's project, which is
// left exactly as it was (its path, its changed state, its results). The cases of a stage run
// side by side on `threads` workers (0: one per core); any number of threads gives the same
// results. Refuses, with a message, an analysis without measures, one of a composed building and
// one whose stages need more entries than the analysis holds. The stop request is not consulted: once started it runs to
// its end. Returns false when it was refused.
bool Analys(TotalAnalysClass& analys, unsigned threads = 0, Progress& progress = NoProgress());

// The most entries a stepping analysis of n measures fills: n (n + 1) / 2.
constexpr int SteppingEntries(int n) { return n * (n + 1) / 2; }

}  // namespace qn7
