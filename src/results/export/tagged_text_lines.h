#pragma once
// The export's tagged text files as lines: Windows-1252 on disk, CR LF (LF read too), UTF-8 in
// memory. Writing goes through a temporary file, so a failed write keeps the old file whole.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace qn7 {

// The file's lines; nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadTaggedTextLines(const std::filesystem::path& path);
AtomicWriteResult WriteTaggedTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace qn7
