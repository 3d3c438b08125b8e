#pragma once
// Every test program runs with a home, configuration, data and documents folder of its own, so
// that no test reads or writes the real user's settings, registry store or backups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qn7::test {

class IsolatedUserFolders : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qn7-tests-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    const std::filesystem::path home = root_ / "home";
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / ".local/share");
    std::filesystem::create_directories(home / "Documents");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("QN7_CONFIG_DIR", (home / ".config/QN7").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};

inline void InstallIsolatedUserFolders() {
  ::testing::AddGlobalTestEnvironment(new IsolatedUserFolders);
}

}  // namespace qn7::test
