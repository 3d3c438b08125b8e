#pragma once
// Analysis files (".tot"): one analysis' record alone in a file of its own, and the check of a
// part file that a measure needs.
#include <string>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// Writes the analysis' record as the whole file `path` (through a file beside it that replaces
// `path` only once complete). False after a message when it could not be written; a file that
// was there stays as it was.
bool SaveAnalysis(TotalAnalysClass& analys, Integer kind, const std::string& path);
// Reads the record at the start of `path` into the analysis. A missing, cut or damaged file
// gives a message naming it and changes nothing; returns whether it was read.
bool LoadAnalysis(TotalAnalysClass& analys, Integer kind, const std::string& path);

}  // namespace qn7
