#pragma once
// Path texts taken apart, file existence and free disk space. Paths are texts with "\" or "/"
// between folders (a Windows path read from a stored file keeps its backslashes) and an optional
// drive part ending in ":". Every search is an exact search from the end unless said otherwise.
#include <filesystem>
#include <string>
#include <string_view>

namespace qn7 {

// The text before the last separator; empty when there is none.
std::string GetFolderOfPath(std::string_view path);
// The text before the last separator; without one, the text up to and including the first ":";
// else empty.
std::string GetPathPart(std::string_view path);
// The text after the last separator; without one, the text after the first ":"; else the whole.
std::string GetFileNamePart(std::string_view path);

// The extension is the part after the last "." of the file name: a point in a folder name
// ("C:\a.b\c", "~/.local/x") is no extension's.
// The path without its extension and point; the whole path when the name has no point.
std::string StripExtension(std::string_view name);
// The path up to and including the name's last point, then the new extension (given without
// its point); empty when the name has no point or the point is the first character of the text.
std::string ChangeExtension(std::string_view name, std::string_view newExtension);
// The file name without folder and extension; empty for an empty path.
std::string BaseFileName(std::string_view path);

// The folder with a closing separator ("/" added when it ends in neither) when the folder
// exists; otherwise the current folder, without a closing separator, which is also written back
// into the argument.
std::string FolderOrCurrent(std::string& folder);

// The file exists (a folder does not count). Names are matched without regard to case.
bool FileExists(std::string_view path);

// The bytes free for the calling user on the disk that holds the path; 0 when the system cannot
// tell.
double GetDiskFreeBytes(std::string_view path);

// A new name beside the target ("<name>.tmp-" and 16 random hexadecimal digits) for a file that
// is written whole and then renamed over the target.
std::filesystem::path TempPathBeside(const std::filesystem::path& target);

}  // namespace qn7
