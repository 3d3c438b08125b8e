/*
 * Splits path texts into folder, name and extension, and asks the file system about files, folders
 * and free space. The splitting functions work on the characters alone and share the private
 * helpers for the last separator and the extension's point, so "\" and "/" count alike on every
 * platform. The functions that look at the disk first turn the text into a native path and match
 * names without regard to case.
 */
#include "common/path_helpers.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "platform/system_values.h"

namespace qn7 {

namespace {

constexpr std::string_view kSeparators = "\\/";

std::size_t LastSeparator(std::string_view path) { return path.find_last_of(kSeparators); }

// Where the file name begins: after the last separator, or at the start.
std::size_t NameStart(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return sep == std::string_view::npos ? 0 : sep + 1;
}

// The position of the point that begins the extension: the last point of the file name.
std::size_t ExtensionPoint(std::string_view path) {
  const std::size_t point = path.rfind('.');
  // A point before the name belongs to a folder: in "C:\a.b\c" the last point is at 4 and the name
  // starts at 7, so there is no extension.
  if (point == std::string_view::npos || point < NameStart(path)) return std::string_view::npos;
  return point;
}

std::filesystem::path Resolved(std::string_view path) { return ResolvePathNoCase(ToNativePath(path)); }

}  // namespace

std::string GetFolderOfPath(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep));
}

std::string GetPathPart(std::string_view path) {
  if (const std::size_t sep = LastSeparator(path); sep != std::string_view::npos) return std::string(path.substr(0, sep));
  // The colon counts only when there is no separator: "C:x.txt" gives "C:" here and "x.txt" from
  // GetFileNamePart, while "C:\x.txt" is split at the backslash, which neither part keeps.
  if (const std::size_t colon = path.find(':'); colon != std::string_view::npos)
    return std::string(path.substr(0, colon + 1));
  return {};
}

std::string GetFileNamePart(std::string_view path) {
  if (const std::size_t sep = LastSeparator(path); sep != std::string_view::npos) return std::string(path.substr(sep + 1));
  if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) return std::string(path.substr(colon + 1));
  return std::string(path);
}

std::string StripExtension(std::string_view name) {
  const std::size_t point = ExtensionPoint(name);
  return std::string(point == std::string_view::npos ? name : name.substr(0, point));
}

std::string ChangeExtension(std::string_view name, std::string_view newExtension) {
  const std::size_t point = ExtensionPoint(name);
  // Point 0 is refused, so ".cfg" gives an empty text; callers must check for that before using
  // the result as a path.
  if (point == std::string_view::npos || point == 0) return {};
  std::string out(name.substr(0, point + 1));
  out += newExtension;
  return out;
}

std::string BaseFileName(std::string_view path) {
  if (path.empty()) return {};
  const std::string stem = StripExtension(path);
  // The stem still has its folders, since only the end was cut: "C:\a.b\c.txt" becomes "C:\a.b\c",
  // then "c".
  return stem.substr(NameStart(stem));
}

std::string FolderOrCurrent(std::string& folder) {
  std::string withSeparator = folder;
  if (withSeparator.empty() || kSeparators.find(withSeparator.back()) == std::string_view::npos) withSeparator += '/';
  if (std::filesystem::is_directory(StatusNoCase(ToNativePath(withSeparator)))) return withSeparator;
  // The caller's text changes only on this path; when the folder exists, just the returned copy
  // gets the separator.
  folder = CurDir();
  return folder;
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  const std::filesystem::file_status status = StatusNoCase(ToNativePath(path));
  // Both tests use the one status already fetched, so they judge the same moment and need no
  // second lookup.
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

double GetDiskFreeBytes(std::string_view path) {
  if (path.empty()) return 0.0;
  const std::optional<DiskSpace> space = DiskSpaceOf(Resolved(path));
  return space ? static_cast<double>(space->freeToCaller) : 0.0;
}

std::filesystem::path TempPathBeside(const std::filesystem::path& target) {
  // Room for the 16 digits and the closing null.
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(TempNameNumber()));
  std::filesystem::path temp = target;
  // += extends the file name itself, where /= would begin a new path component; the file so stays
  // in the target's folder, and the later rename does not cross disks.
  temp += ".tmp-";
  temp += suffix;
  return temp;
}

}  // namespace qn7
