#pragma once
// Files and folders by name, as the classic runtime's statements handled them: Dir, FileCopy,
// Kill, Name, MkDir, RmDir, FileLen, FileDateTime, CurDir, ChDir. Paths accept "\" and
// "/" between folders and are matched without regard to case, as on Windows. Errors are
// RuntimeErrors with the classic numbers (53 file not found, 58 file already exists, 70
// permission denied, 75 path/file access error, 76 path not found).
#include <string>
#include <string_view>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

// File attributes of Dir.
constexpr int vbNormal = 0;
constexpr int vbReadOnly = 1;
constexpr int vbHidden = 2;
constexpr int vbSystem = 4;
constexpr int vbVolume = 8;
constexpr int vbDirectory = 16;
constexpr int vbArchive = 32;

// The first name (without its folder) matching `pattern`: a folder part, then a name that may
// hold "*" and "?" (no wildcard: that one name), compared without regard to case; a pattern
// ending in a separator lists the folder. Names come ordered without regard to case, as a
// Windows folder listing gives them. Plain files are always included (hidden ones, whose names
// begin with ".", only with vbHidden); folders only with vbDirectory, and then "." and ".."
// come first when the pattern matches them. "" when nothing matches or the folder is missing.
// An empty pattern lists the current folder, as classic.
std::string Dir(std::string_view pattern, int attributes = vbNormal);
// The next name of the last listing; "" after the last one. 5 when no listing is under way.
std::string Dir();

// Copies a file (replacing the destination, written beside it first and then renamed into
// place). 53 missing source, 76 missing destination folder, 70 when either file is open.
void FileCopy(std::string_view source, std::string_view destination);
// Deletes the files matching the pattern (wildcards allowed, folders never). 53 when none
// matches, 75 when one of them is open.
void Kill(std::string_view pattern);
// Renames or moves a file or folder. 53 missing source, 58 existing target, 75 open source,
// 76 missing target folder. A change of letter case only is allowed.
void Name(std::string_view oldPath, std::string_view newPath);
// 75 when it exists, 76 when its parent folder is missing.
void MkDir(std::string_view path);
// 76 when missing, 75 when not empty.
void RmDir(std::string_view path);

// Size in bytes as stored on disk. 53 when missing.
Long FileLen(std::string_view path);
// Last change, local time. 53 when missing.
Date FileDateTime(std::string_view path);

std::string CurDir();
// 76 when the folder does not exist.
void ChDir(std::string_view path);

}  // namespace qn7
