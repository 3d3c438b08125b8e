#pragma once
// A started program for tests and benchmarks of whole runs and of what follows them.
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/init_program.h"
#include "app/program.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/shipped_data_links.h"

namespace qn7::test {

namespace fs = std::filesystem;

// A started program on a copy of the shipped libraries and the generated climates, with the type
// building loaded. The large hourly climate files are left out, or, with `hourlyClimates`, linked
// in read-only use (the site a start-panel project gets reads them).
class StartedProgram {
 public:
  explicit StartedProgram(const char* building, bool hourlyClimates = false) {
    root_ = fs::temp_directory_path() /
            ("qn7_bench_run_driver_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::create_directories(root_);
    const fs::path data = QN7_BUILD_DATA_DIR;
    PlaceShippedData(root_);
    if (hourlyClimates) fs::create_directory_symlink(data / "Climate" / "Sveby16", root_ / "Climate" / "Sveby16");
    ResetAllState();
    popt().Adress().reset(root_.string());
    // The program starts in the folder of its data, which is its program folder: the standard
    // sites' test years are looked for there.
    popt().SROOTDIR = root_.string();
    popt().Language().DefinedLanguage = "English";
    popt().DontUseReg = -1;
    InitProgram();
    popt().NewStart = 0;
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((data / building).string(), 0);
    loaded_ = storageState().Pl_LoadAborted == 0;
  }
  ~StartedProgram() {
    ResetAllState();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  bool loaded() const { return loaded_; }

 private:
  fs::path root_;
  bool loaded_ = false;
};

}  // namespace qn7::test
