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

// Where the fresh folder is made. A test program makes, links and removes tens of thousands of
// files there (program folders, projects, PDF pages read back): in the machine's memory-backed
// folder, where it has one, instead of on disk, the window tests' kernel time falls by a sixth.
// A temporary folder the user names is taken as named.
inline std::filesystem::path TestFoldersParent(bool inMemory) {
  const char* named = std::getenv("TMPDIR");
  if (inMemory && (named == nullptr || *named == '\0')) {
    constexpr long kTmpfsMagic = 0x01021994;
    struct ::statfs fs {};
    if (::statfs("/dev/shm", &fs) == 0 && static_cast<long>(fs.f_type) == kTmpfsMagic &&
        ::access("/dev/shm", W_OK | X_OK) == 0)
      return "/dev/shm";
  }
  return std::filesystem::temp_directory_path();
}

class IsolatedUserFolders {
 public:
  // Points HOME and the configuration variables into a fresh temporary folder; `inMemory` asks
  // for it in memory where the machine has such a folder (the test programs).
  void Create(bool inMemory = false) {
    std::string pattern = (TestFoldersParent(inMemory) / "qn7-tests-XXXXXX").string();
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
