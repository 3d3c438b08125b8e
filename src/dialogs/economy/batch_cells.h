#pragma once
// The co-run dialogs' work on cells that reaches project files: the older dialog notes the area
// of a cell's file; the newer one calculates the cell's file in a project of its own and keeps
// its result; RUN combines the kept results; and the watched folder calculates a dropped file.
// None of them replaces the open project: every file is read into a copy and run as a side run.
#include <array>
#include <filesystem>
#include <string>

#include "economy/batch/co_run_combination.h"
#include "economy/batch/co_run_setup.h"

namespace qn7 {

// OK of the older dialog's file frame: the path into cell (t, a); a path that is not empty gives
// the zone and the cell `fileArea`, the area read from that file (zoneArea(a) too).
void RecordCoRunCellFile(BvInput& bv, CoRunCell cell, const std::string& path, Single fileArea,
                         std::array<Single, 12>& zoneArea);

// OK of the newer dialog's file frame: the path into cell (t, a), then the file calculated (twice,
// then once more) in a copy of its own; the cell's file identity, area and kept result follow
// from it. An empty path keeps no result; a file that cannot be read, lies at another site than
// the program's climate, or whose run fails is reported and keeps no result. True when a result
// was kept.
bool CalculateCoRunCell(BvInput& bv, CoRunCell cell, const std::string& path, CoRunCellStore& store);

// RUN: the kept results combined into store.Combined(); a refusal is shown. True when combined;
// `area` then holds the area the combination covers. The co-run's zone areas follow it.
bool RunCoRunCombination(const BvInput& bv, CoRunCellStore& store, Single& area);

// The watched folder's calculation of one dropped file, in a copy of its own, with the file
// messages kept out of boxes: "Passed" when it ran, else what went wrong.
std::string CalculateWatchedFile(const std::filesystem::path& file);

}  // namespace qn7
