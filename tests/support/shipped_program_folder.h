#pragma once
// A program folder of a test's own: the shipped libraries and climate files copied into `root`
// (the hourly Sveby16 data left out: large and unused here), the program started on it in the
// given language, and a shipped type building opened from a copy there.
#include <filesystem>
#include <string>

#include "app/init_program.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/shipped_data_links.h"

namespace qn7::test {

// The shipped libraries and climate files placed in `root`, once.
inline void CopyShippedLibraries(const std::filesystem::path& root) { PlaceShippedData(root); }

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
