#pragma once
// Reading a project file of format version 199801 or later into the current project, by the same
// walk the writer takes (project_file_fields.h), with the groups older versions lack skipped and
// given their defaults.
#include "runtime/types.h"

namespace qn7 {

// The project file's number while it is read or written.
inline constexpr int kProjectFileNumber = 3;

// The format versions a project file may carry, in its first field and in the repeated ones.
inline bool IsProjectFileVersion(Single v) { return v >= 199500.0f && v <= 300000.0f; }

// Reads the project file open for binary reading as file number 3, positioned after its first
// field (at it when Pl_ReaderReadsVersion is set), into the current project. V is the file's
// format version; the repeated version fields of the file overwrite it as they are read.
// Result 0: read to its end and in order; 1: stopped by a failure (a wrong section marker, a
// repeated version that is no version, a file cut short, a count beyond its table, a failing
// record); 2: stopped after the version
// notice. What was read stays in the current project: callers read inside OnProjectCopy and
// keep the copy only on 0.
Integer ReadProjectFileBody(Single& V);

// The same on any open file number.
Integer ReadProjectFields(int fileNumber, Single& V);

}  // namespace qn7
