#pragma once
// The C library's locale of a user's machine for the length of a scope, as a toolkit's start
// takes it from the environment. The locale is compiled with localedef into a folder of the test
// program's own and found through LOCPATH: a test machine may have no locale but C installed.
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace qn7::test {

// The folder holding `name` ("sv_SE.UTF-8") compiled: the build's, where the build compiled it,
// else made once per test program and removed at its end; empty when localedef or the locale's
// sources are missing.
inline std::filesystem::path CompiledLocaleFolder(const std::string& name) {
#ifdef QN7_TEST_LOCALES_DIR
  {
    const std::filesystem::path built = QN7_TEST_LOCALES_DIR;
    std::error_code ec;
    if (std::filesystem::exists(built / name / "LC_NUMERIC", ec)) return built;
  }
#endif
  static std::mutex mutex;
  static std::unique_ptr<ScratchFolder> folder;
  static std::map<std::string, bool> made;
  std::lock_guard lock(mutex);
  if (!folder) folder = std::make_unique<ScratchFolder>();
  auto found = made.find(name);
  if (found == made.end()) {
    const std::string source = name.substr(0, name.find('.'));
    const std::filesystem::path target = folder->path() / name;
    const std::string command =
        "localedef -i '" + source + "' -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
    // localedef may warn about the sources and still write the locale: its files decide.
    (void)std::system(command.c_str());
    std::error_code ec;
    found = made.emplace(name, std::filesystem::exists(target / "LC_NUMERIC", ec)).first;
  }
  return found->second ? folder->path() : std::filesystem::path();
}

// Every category of the C library at the named locale while the scope lasts; the old locale
// comes back at its end. Active() is false when the locale could not be made.
class ScopedUserLocale {
 public:
  explicit ScopedUserLocale(const std::string& name) : old_(std::setlocale(LC_ALL, nullptr)) {
    if (name == "C") {
      active_ = std::setlocale(LC_ALL, "C") != nullptr;
      return;
    }
    const std::filesystem::path folder = CompiledLocaleFolder(name);
    if (folder.empty()) return;
    path_.emplace("LOCPATH", folder.c_str());
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
  }
  ~ScopedUserLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

  bool Active() const { return active_; }
  // The decimal sign printf and strtod use now.
  static std::string CDecimalSign() { return std::localeconv()->decimal_point; }

 private:
  std::string old_;
  std::optional<ScopedEnv> path_;
  bool active_ = false;
};

// The user locales the tests run the program's writers under: a comma and a point locale.
inline constexpr const char* kUserLocales[] = {"C", "sv_SE.UTF-8", "en_US.UTF-8"};

}  // namespace qn7::test
