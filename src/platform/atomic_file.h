#pragma once
// Writing a whole file so that a failure never leaves a half-written file behind: the bytes go
// to a temporary file beside the target, are flushed to the disk, and then replace the target in
// one rename. A crash at any moment leaves either the old file or the new one.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace qn7 {

struct AtomicWriteResult {
  std::error_code error;  // empty on success
  std::string message;    // what went wrong, naming the file; empty on success

  bool ok() const noexcept { return !error; }
  explicit operator bool() const noexcept { return ok(); }
};

// Replaces (or creates) `path` with `bytes`. The folder must exist. On failure the old file stays
// as it was, the temporary file is removed and the result tells why. An existing file keeps its
// permission bits; a link is followed, so the file it points to is replaced.
AtomicWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The file a write to `path` replaces: what a link points to, followed through every link, so
// that the link stays a link; `path` itself when it is no link (or a link to nothing).
std::filesystem::path FileBehindLinks(const std::filesystem::path& path);

// True when `path` (followed through links) names an existing file this program may not write,
// such as one the user made read-only. Replacing it by a rename would still succeed, so a writer
// that must respect it asks first. A missing file is not refused.
bool ExistsButMayNotBeWritten(const std::filesystem::path& path);

// True when `candidate` is named like a temporary file that WriteFileAtomically makes for
// `target` (same folder, "<name>.tmp-..."), such as one left behind by a crash mid-write.
bool IsAtomicTempFileOf(const std::filesystem::path& candidate, const std::filesystem::path& target);

// Removes the temporary files of `target` left behind by interrupted writes that are older than
// `minimumAge` (a younger one may belong to another running program that is writing right now).
// Returns how many were removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& target,
                            std::chrono::seconds minimumAge = std::chrono::seconds(60));

}  // namespace qn7
