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

ProgramSettings& popt() { return CurrentSettingsState().settings.get(); }

}  // namespace qn7
