#pragma once
// The settings object's envelope sub-objects: the base U-value data (UvalBase) and the
// layer lists (LagerMaterial, LagerMaterial_T), made, reset and filed through the settings'
// makers and links.

namespace qn7 {

struct SettingsLinks;
struct SettingsPartMakers;

void AddEnvelopeSettingsLinks(SettingsLinks& links, SettingsPartMakers& makers);

}  // namespace qn7
