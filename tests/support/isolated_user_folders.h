#pragma once
// A home, configuration, data, documents and temporary folder of its own for a test or benchmark
// program, so that no run reads or writes the real user's settings, registry store or backups,
// nor a file of fixed name in the machine's temporary folder that another run uses at once.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qn7::test {

class IsolatedUserFolders {
 public:
  // Points HOME and the configuration variables into a fresh temporary folder.
  void Create() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qn7-tests-XXXXXX").string();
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
