#pragma once
// The project file writer: the project's fields, in the order project_file_fields.h gives.
#include <string>

namespace qn7 {

// Writes the project's fields from the format version on into the open binary file. A failure
// (a count beyond its table, a write error, a failing or missing record) raises its
// RuntimeError; the file is then incomplete. `target` is the path the file will have (for the
// notes kept in a file beside it).
void WriteProjectFields(int fileNumber, const std::string& target = {});

// Writes the whole project to its target (a backup path, the measures analysis' path or the
// project's own path, storageState()) through a temporary file beside it that replaces the
// target only after a complete write. Returns whether the file was written; otherwise one
// message has said why, the target is as it was and Pl_LoadAborted is -1 (unchanged when the
// target's path was refused before writing).
bool WriteProjectFile();

}  // namespace qn7
