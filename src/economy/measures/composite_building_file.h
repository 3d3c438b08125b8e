#pragma once
// The batch list that describes the composed building of a measures analysis: whether the
// analysis takes its parts from a file, which file, and choosing one.
#include <optional>
#include <string>

#include "model/economy/total_analys_class.h"

namespace qn7 {

// The check box "take the co-run data from a file": stored, and whether the file controls show.
bool SetCompositeUseFile(TotalAnalysClass& analys, bool checked);
// The file box after any change of its text: stored as it stands. True when the start commands
// are covered, which is while the composed building is chosen and names no file.
bool SetCompositeFileName(TotalAnalysClass& analys, const std::string& text);

// Lets the user choose a batch list and reads it into the current project's co-run layout. The
// chosen path, its folder then the project folder, once the list was read whole; nothing when
// the choice was cancelled or the list could not be read (reported by the reader).
std::optional<std::string> ChooseCompositeBuildingFile();

}  // namespace qn7
