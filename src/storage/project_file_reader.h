#pragma once
// Reading the fields of a project file of the current format version, by the same walk the
// writer takes (project_file_fields.h).
#include "common/runtime/types.h"

namespace qn7 {

// Reads the fields after field 1 of a file of the current format version (201705) from the open
// binary file into the current project. Result 0 when every field was read and the file ended
// there; 1 when a section marker differs, the file ends early, a count exceeds its table, a
// record fails, or the version is another one (older files need the version gates of the full
// reader). The caller reads into a fresh project and keeps it only on 0.
Integer ReadCurrentProjectFields(int fileNumber, Single version);

}  // namespace qn7
