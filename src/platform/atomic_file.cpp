/*
 * Replaces a file by writing the new bytes to a temporary file beside it and renaming that over
 * the target, and clears away temporaries that interrupted writes left. WriteFileAtomically
 * follows links first, then creates, writes, flushes, closes and renames in that order; a failure
 * in one of these skips the rename and leads to the unlink. Writer and cleanup share no state but
 * the marker in the temporary's name, by which IsAtomicTempFileOf recognises what the writer made.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// Changing this marker makes the cleanup overlook temporaries already on disk under the old one.
constexpr std::string_view kTempMarker = ".tmp-";

AtomicWriteResult Failure(int err, const std::string& what, const fs::path& path) {
  AtomicWriteResult r;
  r.error = std::error_code(err, std::generic_category());
  r.message = what + " \"" + path.string() + "\": " + std::strerror(err);
  return r;
}

// A name nobody else picks: process id, a counter and a random part.
std::string UniqueSuffix() {
  // The counter is shared by the threads of the process and keeps their names apart; the generator
  // is per thread, so it needs no lock.
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random{std::random_device{}()};
  return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(random() % 1000000u);
}

bool WriteAll(int fd, std::string_view bytes, int& err) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte 4
    // with 6 left.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse; the rename has happened either way
  ::close(fd);
}

}  // namespace

fs::path FileBehindLinks(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target;
}

bool ExistsButMayNotBeWritten(const fs::path& path) {
  const fs::path file = FileBehindLinks(path);
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  // AT_EACCESS tests the effective user and group, the ones that opening the file would use.
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

AtomicWriteResult WriteFileAtomically(const fs::path& requested, std::string_view bytes) {
  const fs::path path = FileBehindLinks(requested);
  fs::path folder = path.parent_path();
  // A bare "notes.txt" has an empty parent path. The temporary must lie in the target's folder,
  // because a rename cannot cross file systems.
  if (folder.empty()) folder = ".";

  struct stat old {};
  const bool hadOld = ::stat(path.c_str(), &old) == 0;

  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / (path.filename().string() + std::string(kTempMarker) + UniqueSuffix());
    // O_EXCL refuses a name that exists, so no other file is overwritten; only that refusal earns
    // another attempt.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Failure(errno, "Could not create a temporary file for", path);
  }
  if (fd < 0) return Failure(EEXIST, "Could not create a temporary file for", path);

  int err = 0;
  bool good = WriteAll(fd, bytes, err);
  // Keeping the old permissions is a courtesy; a file system without them is still usable.
  if (good && hadOld) (void)::fchmod(fd, old.st_mode & 07777);
  // The flush must come before the rename, or a crash could leave the new name on a file whose
  // bytes never reached the disk.
  if (good && ::fsync(fd) != 0) {
    err = errno;
    good = false;
  }
  // The close runs even after a failure, to release the descriptor, but its error counts only when
  // there is no earlier one to report.
  if (::close(fd) != 0 && good) {
    err = errno;
    good = false;
  }
  if (good && ::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    good = false;
  }
  if (!good) {
    ::unlink(temp.c_str());
    return Failure(err, "Could not write", path);
  }
  SyncFolder(folder);
  return {};
}

bool IsAtomicTempFileOf(const fs::path& candidate, const fs::path& target) {
  const fs::path candidateFolder = candidate.parent_path();
  const fs::path targetFolder = target.parent_path();
  // Folders are compared as spelled, so "a.txt" and "./a.txt" do not match.
  if (candidateFolder != targetFolder) return false;
  const std::string prefix = target.filename().string() + std::string(kTempMarker);
  const std::string name = candidate.filename().string();
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

int RemoveLeftoverTempFiles(const fs::path& target, std::chrono::seconds minimumAge) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const auto& entry : it) {
    // Listing "." yields "./name"; rebuilding the path on the target's own parent lets the folder
    // comparison succeed for a bare file name.
    const fs::path candidate = target.parent_path() / entry.path().filename();
    if (!IsAtomicTempFileOf(candidate, target)) continue;
    if (!entry.is_regular_file(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (ec || now - written < minimumAge) continue;
    if (fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace qn7
