#include "calc/step_table.h"

#include "runtime/convert.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Integer arithmetic that overflows as the 16-bit type does.
Integer AddSteps(Integer step, Long by) { return CInt(static_cast<Long>(step) + by); }

}  // namespace

Integer NextStep(Integer step, Single size) {
  Integer s = AddSteps(step, 1);
  if (size <= 0.001f) {
    if (s > 6) s = AddSteps(s, 1);
    if (s > 10) s = AddSteps(s, 3);
    if (s > 30) s = AddSteps(s, 5);
    return s;
  }
  // The sizes up to 0.0014, up to 0.0025 and above all share this spacing.
  if (s == 3) s = 5;
  if (s == 6) s = 10;
  if (s == 11) s = 15;
  if (s == 16) s = 20;
  if (s > 20) s = AddSteps(s, 9);
  if (s > 30) s = AddSteps(s, 10);
  return s;
}

void BuildStepTable(Single& size) {
  RunTables& rt = runTables();
  Integer s = 0;
  for (Integer i = 0; i <= 100; ++i) {
    rt.Ps_StepValues.at(i) = static_cast<Single>(s);
    rt.Ps_StepIndex.at(s) = static_cast<Single>(i);
    s = NextStep(s, size);
  }
}

}  // namespace qn7
