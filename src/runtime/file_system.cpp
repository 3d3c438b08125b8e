/*
 * Finds, copies, renames and deletes files and folders by name. Most operations follow one path:
 * the given text is resolved to a real path, the conditions that have their own classic error
 * number are checked, and then the non-throwing std::filesystem call runs, with its error code
 * turned into a number by ErrorFor. Dir with a pattern takes a full snapshot of the matching
 * names, and the plain Dir hands them out one by one from the process-wide state kept in DirState.
 * Kill with wildcards uses the same matching code but leaves that state alone, so it can run in
 * the middle of a Dir loop.
 */
#include "runtime/file_system.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void RaiseFileNumber(int number) { throw RuntimeError(number); }

// The error-code overload does not throw, so a path that cannot be examined counts as absent.
bool FileExistsAt(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// The path of a name, separators converted and matched without regard to case.
fs::path Resolved(std::string_view text) { return ResolvePathNoCase(ToNativePath(text)); }

// A bare name has an empty parent, meaning the current folder, and that never counts as missing.
bool ParentMissing(const fs::path& p) {
  const fs::path parent = p.parent_path();
  return !parent.empty() && !IsDirectory(parent);
}

// The classic number for a failed file-system call.
int ErrorFor(const std::error_code& ec, int whenMissing) {
  // The caller picks the number for a missing entry, because the same system error can mean a
  // missing file (53) or a missing folder (76).
  if (ec == std::errc::no_such_file_or_directory) return whenMissing;
  if (ec == std::errc::not_a_directory) return 76;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system) {
    return 70;
  }
  if (ec == std::errc::no_space_on_device) return 61;
  if (ec == std::errc::file_exists) return 58;
  // Errors without a number of their own, such as a rename of a folder across file systems, end up
  // as 75.
  return 75;
}

// Splits a pattern into its folder and its name part; a pattern that ends in a separator (or
// is empty) lists the whole folder.
void SplitPattern(std::string_view pattern, fs::path& folder, std::string& name) {
  const fs::path native = ToNativePath(pattern);
  const std::string text = native.string();
  if (text.empty() || text.back() == '/' || text.back() == '\\') {
    folder = native;
    name = "*";
    return;
  }
  folder = native.parent_path();
  name = native.filename().string();
}

// The entries "." and ".." are not hidden: the first fails the length test, the second is excluded
// by name.
bool IsHiddenName(const std::string& name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

// `next` is the index of the name to return next. `active` tells a finished or never started
// listing from one that may still be continued.
struct Listing {
  std::vector<std::string> names;
  std::size_t next = 0;
  bool active = false;
};

// The thread check runs on each call, before the shared listing is touched, and not just when the
// static is first built.
Listing& DirState() {
  RequireFileAccess("Dir used");
  static Listing listing;
  return listing;
}

// The names of the entries of `folder` matching `pattern` and the attributes, in Dir's order.
std::vector<std::string> MatchingNames(const fs::path& folder, const std::string& pattern, int attributes,
                                       bool filesOnly) {
  std::vector<std::string> names;
  const fs::path listed = folder.empty() ? fs::path(".") : folder;
  std::error_code ec;
  fs::directory_iterator it(listed, ec);
  // A folder that cannot be opened gives an empty list, not an error.
  if (ec) return names;
  const bool wantDirs = !filesOnly && (attributes & vbDirectory) != 0;
  const bool wantHidden = (attributes & vbHidden) != 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (!MatchesPatternNoCase(name, pattern)) continue;
    std::error_code statEc;
    // If the entry's type cannot be read, `dir` is false and the entry is listed as a file.
    const bool dir = it->is_directory(statEc);
    if (dir && !wantDirs) continue;
    if (IsHiddenName(name) && !wantHidden) continue;
    names.push_back(name);
  }
  // The directory iterator promises no order, so the names are sorted here. The dot entries are
  // put in front afterwards so that sorting cannot move them.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNamesNoCase(a, b) < 0; });
  // A listing of folders begins with the folder itself and its parent, as on Windows (not at
  // the root).
  if (wantDirs) {
    std::error_code absEc;
    // Normalising removes the "." that stands for the current folder; without it "/." would not
    // compare equal to the root path.
    const fs::path abs = fs::absolute(listed, absEc).lexically_normal();
    if (!absEc && abs != abs.root_path()) {
      std::vector<std::string> dots;
      if (MatchesPatternNoCase(".", pattern)) dots.push_back(".");
      if (MatchesPatternNoCase("..", pattern)) dots.push_back("..");
      names.insert(names.begin(), dots.begin(), dots.end());
    }
  }
  return names;
}

// The temporary file lies in the target's own folder, so the later rename stays within one file
// system. For "data.txt" the name looks like ".data.txt.~qn7-0012ab34.tmp"; the leading dot keeps
// it out of ordinary Dir listings.
fs::path TempFileBeside(const fs::path& target) {
  static std::mt19937_64 rng{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%08llx.tmp", static_cast<unsigned long long>(rng() & 0xFFFFFFFFull));
  return target.parent_path() / ("." + target.filename().string() + ".~qn7-" + suffix);
}

}  // namespace

std::string Dir(std::string_view pattern, int attributes) {
  Listing& state = DirState();
  // The old listing is dropped before anything can return early, so after a missing folder or a
  // volume request a plain Dir raises an error and does not continue the previous listing.
  state = Listing{};
  if (attributes == vbVolume) return {};  // no volume labels here
  fs::path folder;
  std::string name;
  SplitPattern(pattern, folder, name);
  // The folder is tried as spelled first; the search without regard to case is only needed when
  // that fails.
  if (!folder.empty() && !IsDirectory(folder)) {
    folder = ResolvePathNoCase(folder);
    if (!IsDirectory(folder)) return {};
  }
  state.names = MatchingNames(folder, name, attributes, false);
  state.active = true;
  return Dir();
}

std::string Dir() {
  Listing& state = DirState();
  if (!state.active) Raise(Err::InvalidCall);
  // The "" that ends a listing also closes it, so one more call raises InvalidCall. A pattern that
  // matched nothing takes this path at once.
  if (state.next >= state.names.size()) {
    state = Listing{};
    return {};
  }
  return state.names[state.next++];
}

void FileCopy(std::string_view source, std::string_view destination) {
  const fs::path from = Resolved(source);
  // A folder given as the source is reported like a missing file, with 53.
  if (!FileExistsAt(from) || IsDirectory(from)) RaiseFileNumber(ParentMissing(from) ? 76 : 53);
  if (IsPathOpen(source) || IsPathOpen(destination)) Raise(Err::PermissionDenied);
  const fs::path to = Resolved(destination);
  if (ParentMissing(to)) Raise(Err::PathNotFound);
  if (IsDirectory(to)) Raise(Err::PathFileAccessError);

  // The new copy is complete before it takes the old one's place.
  const fs::path temp = TempFileBeside(to);
  std::error_code ec;
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::error_code ignore;
    // The half-written copy is removed with a separate error code, so that `ec` still holds the
    // reason for the failure.
    fs::remove(temp, ignore);
    RaiseFileNumber(ErrorFor(ec, 53));
  }
  fs::rename(temp, to, ec);
  if (ec) {
    std::error_code ignore;
    fs::remove(temp, ignore);
    RaiseFileNumber(ErrorFor(ec, 76));
  }
}

void Kill(std::string_view pattern) {
  if (pattern.empty()) Raise(Err::FileNotFound);
  fs::path folder;
  std::string name;
  SplitPattern(pattern, folder, name);
  if (!folder.empty() && !IsDirectory(folder)) {
    folder = ResolvePathNoCase(folder);
    if (!IsDirectory(folder)) Raise(Err::PathNotFound);
  }
  std::vector<fs::path> victims;
  if (HasWildcards(name)) {
    // vbNormal leaves out hidden names, and the last argument leaves out folders whatever the
    // attributes say.
    for (const std::string& n : MatchingNames(folder, name, vbNormal, true)) victims.push_back(folder / n);
  } else {
    const fs::path p = FindFileNoCase(folder, name);
    if (!p.empty() && !IsDirectory(p)) victims.push_back(p);
  }
  if (victims.empty()) Raise(Err::FileNotFound);
  // All matches are checked before the first is deleted, so one open file leaves the whole set in
  // place. A failure in the deleting loop below stops there, with the earlier files already gone.
  for (const fs::path& p : victims) {
    if (IsPathOpen(p.string())) Raise(Err::PathFileAccessError);
  }
  for (const fs::path& p : victims) {
    std::error_code ec;
    fs::remove(p, ec);
    if (ec) RaiseFileNumber(ErrorFor(ec, 53));
  }
}

void Name(std::string_view oldPath, std::string_view newPath) {
  const fs::path from = Resolved(oldPath);
  if (!FileExistsAt(from)) RaiseFileNumber(ParentMissing(from) ? 76 : 53);
  if (IsPathOpen(oldPath)) Raise(Err::PathFileAccessError);
  // The spelling as given is kept because the resolved path takes the letter case of an existing
  // entry. Renaming "DATA.TXT" to "data.txt" resolves to "DATA.TXT", and the new case is then
  // taken from `given`.
  const fs::path given = ToNativePath(newPath);
  fs::path to = ResolvePathNoCase(given);
  if (to.empty()) Raise(Err::PathFileAccessError);
  std::error_code ec;
  if (FileExistsAt(to)) {
    if (!fs::equivalent(from, to, ec)) Raise(Err::FileAlreadyExists);
    // The same file under another spelling: a change of letter case.
    to = to.parent_path() / given.filename();
    if (to == from) return;
  }
  if (ParentMissing(to)) Raise(Err::PathNotFound);
  fs::rename(from, to, ec);
  if (ec == std::errc::cross_device_link && !IsDirectory(from)) {
    // Another file system: copy, then remove the original once the copy is in place.
    ec.clear();
    // Without an overwrite option the copy fails if the target has appeared since the check, and
    // the original is then kept.
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (!ec) fs::remove(from, ec);
  }
  if (ec) RaiseFileNumber(ErrorFor(ec, 53));
}

void MkDir(std::string_view path) {
  const fs::path p = Resolved(path);
  if (p.empty()) Raise(Err::PathNotFound);
  if (FileExistsAt(p)) Raise(Err::PathFileAccessError);
  if (ParentMissing(p)) Raise(Err::PathNotFound);
  std::error_code ec;
  fs::create_directory(p, ec);
  if (ec) RaiseFileNumber(ErrorFor(ec, 76));
}

void RmDir(std::string_view path) {
  const fs::path p = Resolved(path);
  if (p.empty() || !IsDirectory(p)) Raise(Err::PathNotFound);
  std::error_code ec;
  // If the folder cannot be read, is_empty returns false and the error is 75, as for a folder with
  // entries.
  if (!fs::is_empty(p, ec)) Raise(Err::PathFileAccessError);
  fs::remove(p, ec);
  if (ec) RaiseFileNumber(ErrorFor(ec, 76));
}

Long FileLen(std::string_view path) {
  const fs::path p = Resolved(path);
  if (!FileExistsAt(p)) Raise(Err::FileNotFound);
  // A folder has a length of 0 and is not an error.
  if (IsDirectory(p)) return 0;
  std::error_code ec;
  const auto size = fs::file_size(p, ec);
  if (ec) RaiseFileNumber(ErrorFor(ec, 53));
  return static_cast<Long>(size);
}

Date FileDateTime(std::string_view path) {
  const fs::path p = Resolved(path);
  std::error_code ec;
  const auto stamp = fs::last_write_time(p, ec);
  if (ec) RaiseFileNumber(ErrorFor(ec, 53));
  // The file clock's epoch depends on the platform, so the stamp is moved to system time before
  // seconds are counted. Floor rounds times before 1970 down too: half a second before the epoch
  // gives -1, not 0.
  const auto sys = std::chrono::file_clock::to_sys(stamp);
  const auto secs = std::chrono::floor<std::chrono::seconds>(sys).time_since_epoch().count();
  return DateFromUnixSeconds(static_cast<std::int64_t>(secs));
}

std::string CurDir() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

void ChDir(std::string_view path) {
  const fs::path p = Resolved(path);
  if (p.empty() || !IsDirectory(p)) Raise(Err::PathNotFound);
  std::error_code ec;
  // The current folder belongs to the whole process, so this changes how relative paths resolve on
  // all threads.
  fs::current_path(p, ec);
  if (ec) RaiseFileNumber(ErrorFor(ec, 76));
}

}  // namespace qn7
