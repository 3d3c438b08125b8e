#pragma once
// File names as Windows matched them: without regard to case. The program's data folders were
// written on Windows, where "Sveby16\5560.CLM" and "sveby16/5560.clm" are the same file; here
// the names on disk are looked up so that either spelling finds it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qn7 {

// A path text as the program builds it, with "\" or "/" between folders, as a path of this
// system. On Linux every "\" becomes "/".
std::filesystem::path ToNativePath(std::string_view text);

// Two names (UTF-8) equal when compared without case: ASCII letters and the Latin-1 letters
// (å ä ö Å Ä Ö é ...) fold to their capitals.
bool NamesEqualNoCase(std::string_view a, std::string_view b);

// Orders names as a Windows folder listing does: character by character after folding to
// capitals (so "_" sorts after the letters), by the bytes when the folded names are equal.
// Negative, 0 or positive.
int CompareNamesNoCase(std::string_view a, std::string_view b);

// Wildcard match without regard to case: "*" any run of characters (also none), "?" exactly one
// character; "*.*" matches every name, with or without a point.
bool MatchesPatternNoCase(std::string_view name, std::string_view pattern);
// The same match of a name and a pattern folded once (FoldedForMatch), for many matches.
std::u32string FoldedForMatch(std::string_view text);
bool MatchesFoldedPattern(std::u32string_view name, std::u32string_view pattern);

// The path of the entry in `folder` whose name equals `name` without regard to case, or an empty
// path when there is none. An exact match wins; among several case variants the first in byte
// order is taken, so the answer does not depend on the listing order. A folder that does not
// exist as written is itself resolved first.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

// Resolves each component of `path` in turn without regard to case. Components that exist are
// replaced by their spelling on disk; from the first component that exists in no spelling on,
// the rest is kept as given (so a file about to be created lands in the right folder). A path
// that exists as written comes back unchanged.
std::filesystem::path ResolvePathNoCase(const std::filesystem::path& path);
// The same, with what std::filesystem::status says of the path it gives: a path that exists as
// written is looked at once for both.
std::filesystem::path ResolvePathNoCase(const std::filesystem::path& path, std::filesystem::file_status& status);
// What std::filesystem::status says of the path ResolvePathNoCase gives, with the one look.
std::filesystem::file_status StatusNoCase(const std::filesystem::path& path);

// One look at a path, links followed: what std::filesystem::status, file_size (of a regular file;
// 0 for anything else) and last_write_time would each say of it, from a single stat. A stamp of
// whether a file or folder changed takes it instead of the three.
struct PathLook {
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written = std::filesystem::file_time_type::min();
  bool Exists() const { return std::filesystem::exists(std::filesystem::file_status(type)); }
};
PathLook LookAtPath(const std::filesystem::path& path);

}  // namespace qn7
