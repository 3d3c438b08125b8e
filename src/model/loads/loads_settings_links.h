#pragma once
// The settings object's schedule group (GS): made, reset, filed and stored through the settings'
// makers and links.

namespace qn7 {

struct SettingsLinks;
struct SettingsPartMakers;

void AddLoadsSettingsLinks(SettingsLinks& links, SettingsPartMakers& makers);

}  // namespace qn7
