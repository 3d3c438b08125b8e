#pragma once
// The backups' action names and the source-power table's texts come from the keyed language
// texts of windows, which live on the settings floor: connected here whenever a program starts.
namespace qn7 {

void InstallWindowLanguageLinks();

}  // namespace qn7
