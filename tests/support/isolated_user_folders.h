#pragma once
// A home, configuration, data, documents and temporary folder of its own for a test or benchmark
// program, so that no run reads or writes the real user's settings, registry store or backups,
// nor a file of fixed name in the machine's temporary folder that another run uses at once.
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qn7::test {

// Where the folder is made: a TMPDIR of the caller's; else the memory file system where it has
// room. The tests make and remove a few hundred thousand files (a data folder copied for each
// started program among them); on a disk's file system the journal and the finding of free
// inodes among the ones just removed cost a tenth of the core tests' processor time. They hold
// some 80 MB at once; a memory file system of less than 1 GB free (a container's 64 MB) is passed
// over.
inline std::filesystem::path ScratchBase() {
  if (const char* set = std::getenv("TMPDIR"); set != nullptr && *set != '\0') return std::filesystem::temp_directory_path();
  constexpr long kMemoryFileSystem = 0x01021994;  // TMPFS_MAGIC
  constexpr unsigned long long kRoom = 1ull << 30;
  struct statfs shm {};
  if (::statfs("/dev/shm", &shm) == 0 && shm.f_type == kMemoryFileSystem &&
      static_cast<unsigned long long>(shm.f_bavail) * static_cast<unsigned long long>(shm.f_bsize) >= kRoom &&
      ::access("/dev/shm", W_OK | X_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

class IsolatedUserFolders {
 public:
  // Points HOME and the configuration variables into a fresh temporary folder.
  void Create() {
    std::string pattern = (ScratchBase() / "qn7-tests-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    const std::filesystem::path home = root_ / "home";
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / ".local/share");
    std::filesystem::create_directories(home / "Documents");
    std::filesystem::create_directories(root_ / "tmp");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("QN7_CONFIG_DIR", (home / ".config/QN7").c_str(), 1);
    ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
  }
  void Remove() {
    if (root_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    root_.clear();
  }

 private:
  std::filesystem::path root_;
};

}  // namespace qn7::test
