#pragma once
// The settings object holds parts whose classes live in the model (U-value bases, layer lists,
// schedules, the climate library and list) and asks the project whether it changed; the settings
// reach them only through settingsLinks() and settingsPartMakers(), which are filled here at start;
// the stored files get their calculation run (storageLinks()) here too.
namespace qn7 {

struct SettingsLinks;
struct SettingsPartMakers;

void AddModelSettingsParts(SettingsLinks& links, SettingsPartMakers& makers);
// Fills the program-wide tables; before the first settings object is made.
void InstallModelSettingsParts();

}  // namespace qn7
