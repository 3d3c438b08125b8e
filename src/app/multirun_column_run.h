#pragma once
// The calculation of one multi-run column: the column is read into a copy of the open project
// (its own run state, schedules and application values) and that copy is calculated, so the open
// project, its results and its windows stay as they were.
#include <array>
#include <string>

#include "economy/batch/multirun_batch.h"

namespace qn7 {

// The figures of the three output kinds (day, night, total) of the column's run; false when the
// column could not be read (it is then not run) or the run failed.
bool RunMultirunColumnOnSideCase(const MemoryWorksheet& input, const std::string& letters,
                                 std::array<MultirunOutputFigures, 3>& figures);

}  // namespace qn7
