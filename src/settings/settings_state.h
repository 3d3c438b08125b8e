#pragma once
// The program-wide parts of the settings floor: the settings object, the user's names of result
// items, the start-up state, the language-text switches, the run backups and the state of the
// binary file being read. Owned by the program object and reached through the current context
// (common/program_context.h).
#include <string>

#include "common/owned_part.h"
#include "common/program_context.h"
#include "runtime/types.h"

namespace qn7 {

class ProgramSettings;
class BenämningarClass;
struct SettingsStartupState;
class ProgramBackup_Class;
struct StorageState;
class StdLang_Class;

struct SettingsState {
  SettingsState();
  ~SettingsState();
  SettingsState(const SettingsState&) = delete;
  SettingsState& operator=(const SettingsState&) = delete;

  // Declared before the settings object so that it outlives the language object, which unbinds
  // itself from the names when it ends.
  UncopiedPart<BenämningarClass> customNames;
  UncopiedPart<ProgramSettings> settings;
  UncopiedPart<SettingsStartupState> startup;
  UncopiedPart<ProgramBackup_Class> backup;
  // What the readers of the binary files share while one file is read.
  UncopiedPart<StorageState> storage;
  // The keyed language texts of windows (settings/std_lang_class.h).
  UncopiedPart<StdLang_Class> stdLang;
  // Record the keyed texts that no language file holds.
  bool recordMissingTexts = false;
  // Whether run backups are off, while no backup link answers it.
  bool noBackup = false;
  // Show text numbers instead of texts (the options window switches it on, the main window's
  // language-text command off). Non-zero: every Strings(n) gives "|n|".
  Integer showTextNumbers = 0;
  // The language's word for "year" that unit labels are built with: "Year" until a language file
  // is loaded, then text 736 of that file.
  std::string yearWord = "Year";
};

inline SettingsState& CurrentSettingsState() { return *CurrentContext().settings; }

// The settings object (made on first use; the start-up window initialises it).
ProgramSettings& popt();

}  // namespace qn7
