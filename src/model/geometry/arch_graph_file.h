#pragma once
// Shape files (.qn7_graph): the architecture block alone, written and read by the main window's
// and the shape editor's commands.
#include <filesystem>

namespace qn7 {

// Writes the current document to a temporary file beside `path` and renames it over `path`; a
// failure is shown and leaves any old file as it was.
bool SaveArchGraphFile(const std::filesystem::path& path);
// Reads the file into a new document and makes it the current one only when the read succeeds;
// otherwise the message is shown and the current document stays. True on success.
bool LoadArchGraphFile(const std::filesystem::path& path);

}  // namespace qn7
