#pragma once
// Gives the economy's analyses the program's side runs (calc/side_run_hook.h).

namespace qn7 {

void InstallMeasureSideRuns();

}  // namespace qn7
