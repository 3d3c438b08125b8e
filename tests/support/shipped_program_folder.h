#pragma once
// A program folder of a test's own: the shipped libraries and climate files copied into `root`
// (the hourly Sveby16 data left out: large and unused here), the program started on it in the
// given language, and a shipped type building opened from a copy there.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/init_program.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7::test {

namespace shipped_libraries_detail {

namespace fs = std::filesystem;

// A file of the shared copy as it was made.
struct SharedFile {
  fs::path path;
  std::uintmax_t size;
  fs::file_time_type written;
  fs::perms mode;
};

// The shipped libraries and climate files copied once a test program into its temporary folder;
// each test's folder links their files. A test that writes a library file writes a new one (the
// program's writers replace a file, and removing one removes the test's link): the shared file
// stays as shipped.
struct SharedCopy {
  fs::path root;
  std::vector<SharedFile> files;
};

inline SharedCopy& Shared() {
  static SharedCopy copy;
  return copy;
}

// The libraries in `from` (the build's data or the shared copy) copied into `root` as `how` says.
inline void CopyLibraries(const fs::path& from, const fs::path& root, fs::copy_options how) {
  for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript", "HeatPlants"})
    fs::copy(from / entry, root / entry, how | fs::copy_options::recursive);
  fs::create_directories(root / "Climate");
  for (const auto& e : fs::directory_iterator(from / "Climate"))
    if (e.path().filename() != "Sveby16") fs::copy(e.path(), root / "Climate" / e.path().filename(), how | fs::copy_options::recursive);
}

// Whether the shared copy is whole, and the file of it a test changed in place (through its link).
struct SharedState {
  bool whole = true;
  std::optional<fs::path> changed;
};

inline SharedState StateOf(const SharedCopy& copy) {
  SharedState state;
  for (const SharedFile& f : copy.files) {
    std::error_code ec;
    const fs::file_status status = fs::status(f.path, ec);
    if (ec || !fs::is_regular_file(status)) {
      state.whole = false;
      continue;
    }
    if (fs::file_size(f.path, ec) != f.size || fs::last_write_time(f.path, ec) != f.written ||
        status.permissions() != f.mode) {
      state.whole = false;
      state.changed = f.path;
      return state;
    }
  }
  return state;
}

inline void MakeShared(SharedCopy& copy) {
  std::string pattern = (fs::temp_directory_path() / "qn7-shipped-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the shipped libraries' folder");
  copy.root = pattern;
  copy.files.clear();
  CopyLibraries(QN7_BUILD_DATA_DIR, copy.root, fs::copy_options::none);
  for (const auto& e : fs::recursive_directory_iterator(copy.root))
    if (e.is_regular_file())
      copy.files.push_back({e.path(), e.file_size(), e.last_write_time(), e.status().permissions()});
}

}  // namespace shipped_libraries_detail

// The shipped libraries and climate files copied into `root`, once: their files linked to the
// test program's one copy of them where `root` is on its file system, the copy being some 130
// files and 8 MB (a quarter of the tests make one). A test that wrote into a shared file in place
// fails the next test that takes them, which gets a fresh copy (as does the one after a test that
// removed the copy).
inline void CopyShippedLibraries(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  namespace d = shipped_libraries_detail;
  d::SharedCopy& shared = d::Shared();
  if (shared.root.empty()) {
    d::MakeShared(shared);
  } else if (const d::SharedState state = d::StateOf(shared); !state.whole) {
    if (state.changed)
      ADD_FAILURE() << "a test wrote into the shipped library file " << *state.changed
                    << " in place, through a folder's link to it; it is copied afresh";
    d::MakeShared(shared);
  }
  try {
    d::CopyLibraries(shared.root, root, fs::copy_options::create_hard_links);
  } catch (const fs::filesystem_error&) {
    // Another file system: copies, over the links made.
    d::CopyLibraries(QN7_BUILD_DATA_DIR, root, fs::copy_options::overwrite_existing);
  }
}

// The program started (again) on the libraries in `root`, in the given language.
inline void StartProgramInFolder(const std::filesystem::path& root, const std::string& language = "svenska") {
  popt().Adress().reset(root.string());
  popt().Language().DefinedLanguage = "Svenska";
  popt().DontUseReg = -1;
  InitProgram();
  popt().NewStart = 0;
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string file = language + ".cod";
  popt().Language().SetLanguage(file);
}

inline void StartProgramInShippedFolder(const std::filesystem::path& root, const std::string& language = "svenska") {
  CopyShippedLibraries(root);
  StartProgramInFolder(root, language);
}

// Opens a copy of the shipped type building `name` (e.g. "Kontor.QN7") made in `root`; true when
// it loaded.
inline bool OpenShippedTypeBuilding(const std::filesystem::path& root, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path project = root / name;
  fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / name, project, fs::copy_options::overwrite_existing);
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(project.string(), 0);
  return storageState().Pl_LoadAborted == 0;
}

}  // namespace qn7::test
