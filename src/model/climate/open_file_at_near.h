#pragma once
// The one place where the program's data files (libraries, catalogues, climate files) are found
// and opened by their kind in the directory table.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// Finds and opens the data file of `FileToRead`:
// - one of the nine kinds "Climate", "HeatPlant", "Energy", "AverageYear", "Ashrae", "Material",
//   "Authority", "People", "Window": the folder and file name the directory table keeps for it.
//   When that file is missing and the folder's first file names a language between square
//   brackets, that language becomes the defined language and the search is made once more;
// - a text holding "KLM": the file of that path;
// - "OneMissingCLM" or "CLM" followed by a site number: the first "<number>*.clm" of the
//   climate folder, whose name goes to ClimateToBeLoad().FileIdText; no file is opened. The
//   "OneMissingCLM" form also sets `Description` to the missing-climate text.
// A file that cannot be found is asked for in the missing-file window; the user's choice is
// written back into the directory table. `Mode` "INPUT" opens for text reading, "BINARY" for
// binary access (upper case not required), under a free number stored in `FileNumber`.
// The start-up window shows the progress.
// Result 1 when the file was opened or its name resolved; 0 when the user skipped it or the kind
// is not known. A folder that cannot be listed raises its error to the caller.
Integer OpenFileAtNear(Integer& FileNumber, const std::string& FileToRead, const std::string& Mode,
                       std::string& Description);

}  // namespace qn7
