#include "settings/settings_state.h"

#include "settings/custom_names.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "settings/std_lang_class.h"
#include "settings/storage_state.h"

namespace qn7 {

SettingsState::SettingsState() = default;
SettingsState::~SettingsState() = default;

namespace {

// Apart, so that the calculation's many calls of popt() save no registers for the first use.
[[gnu::noinline, gnu::cold]] ProgramSettings& MakeSettingsFirst() { return CurrentSettingsState().settings.get(); }

}  // namespace

ProgramSettings& popt() {
  if (ProgramSettings* made = CurrentSettingsState().settings.made()) [[likely]]
    return *made;
  return MakeSettingsFirst();
}

}  // namespace qn7
