#pragma once
// What the measures analysis window shows of its working copy without any widget: the measure
// list's lines, the time estimate of a run, the cost texts and the re-assessment of a finished run
// against the current profitability limits.
#include <string>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// Measure n's line: "n - Namn", then each group it belongs to, must-group, combination group,
// non-combination group, as " Tillhör Skallgrupp g (name)".
std::string MeasureListEntry(TotalAnalysClass& analys, int n);

struct AnalyseTimeEstimate {
  Integer simulations = 0;
  std::string text;
};
// The estimate for n measures: stepping takes n simulations, all combinations 1 + 2 + ... + Int(n);
// 1.35 s each. Shown in minutes (truncated to a tenth, the locale's decimal sign) above one minute,
// else in whole seconds. The count saturates at the 16-bit limit.
AnalyseTimeEstimate EstimateAnalyseTime(double n, bool stepping);

// The package of the last run cut at the first step whose own rate or accumulated rate falls
// below the current limits (first the ordinary steps, then, with heat measures last, the heat
// steps, moved up behind them). Returns the new count, also stored as AntalImplementeringar and
// AntalÅtgärderValda. Nothing is simulated.
Integer ReassessPackage(TotalAnalysClass& analys);

}  // namespace qn7
