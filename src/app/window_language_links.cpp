#include "app/window_language_links.h"

#include <string>

#include "model/hvac/calculate_max_pff_class.h"
#include "settings/run_backups.h"
#include "settings/std_lang_class.h"

namespace qn7 {

void InstallWindowLanguageLinks() {
  auto firstLarge = [](const std::string& key, const std::string& window) { return StdLang().S_FirstLarge(key, window); };
  runBackupLinks().S_FirstLarge = firstLarge;
  CalculateMaxPFF_Class::SetLanguageLookup(firstLarge);
}

}  // namespace qn7
